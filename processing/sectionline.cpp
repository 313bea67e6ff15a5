/*
 * Recognises section lines and takes the name after their comma.
 */
#include "processing/sectionline.h"

#include "processing/errors.h"

#include <QVector>

bool isSectionLine(const QString &line)
{
    return line.startsWith(QLatin1String("Section"));
}

QString parseSectionName(const QString &line)
{
    // splitRef avoids copying the parts; only the name is copied.
    const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
    if (parts.size() != 2)
        throw Errors::DataError;
    return parts.at(1).toString();
}
