#pragma once

#include <QString>
#include <QStringList>

// Writes every picture of the resource tree below `resourcesDir` and returns
// the written paths relative to it, in writing order.
QStringList writePictures(const QString &resourcesDir);

// One image with every written picture, for a person to look the set over.
bool writeContactSheet(const QString &resourcesDir, const QStringList &files, const QString &sheetPath);
