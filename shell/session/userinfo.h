#pragma once

#include <QDate>
#include <QString>

// One participant's record as it goes into a session and every game data file header.
struct UserInfo
{
    int userId = 0;
    QDate birthDate;
    QString gender;
    QString handedness;
    QString flags;
};
