#pragma once

#include <QString>
#include <QtGlobal>

// One record line of the Farm Animals and Go or No Go games:
// GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime
struct DataRecord
{
    qint64 gameTime = 0;
    int item = 0;
    QString stimulus;
    bool isTarget = false;
    bool responded = false;
    QString responseType;
    int responseTime = 0;
};

// Parses one seven-column record line; throws Errors::DataError for a line without
// seven fields or with an unreadable GameTime, Item or (after a response) ResponseTime.
DataRecord parseDataRecord(const QString &line);
