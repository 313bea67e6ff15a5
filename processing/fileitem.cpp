/*
 * Builds one row of the folder list from a file's name. The game, participant number and test time
 * are parsed from the name once, in the constructor. The shown date is formatted again on each
 * data() call in the current default locale. A name that does not split into four words leaves all
 * three empty.
 */
#include "processing/fileitem.h"

#include <QDateTime>
#include <QLocale>

FileItem::FileItem(const QFileInfo &info, QObject *parent)
    : ListItem(parent), m_fileName(info.fileName()), m_filePath(info.absoluteFilePath())
{
    // Everything from the first dot on is ignored, so "a b c d.csv" and "a b c d.tar.gz" both give
    // four words.
    const QString base = m_fileName.left(m_fileName.indexOf(QLatin1Char('.')));
    const QStringList parts = base.split(QLatin1Char(' '));
    if (parts.size() != 4)
        return;
    m_gameName = parts.at(0);
    const QStringList idParts = parts.last().split(QLatin1Char('-'));
    // The number follows the only dash of the last word. A last word with no dash or several
    // dashes, or digits that fail to parse, leaves 0.
    if (idParts.size() == 2)
        m_userId = idParts.at(1).toInt(nullptr, 10);
    // The names carry AM/PM in English or in the words of the locale they were made in.
    const QString stamp = parts.at(1) + QLatin1Char(' ') + parts.at(2);
    const QString nameFormat = QStringLiteral("yyyy-MM-dd h-mm-ss-AP");
    // The stamp is tried in the C locale first and then in the system locale; when both fail, the
    // time stays invalid and the date shows empty.
    QDateTime time = QLocale::c().toDateTime(stamp, nameFormat);
    if (!time.isValid())
        time = QLocale::system().toDateTime(stamp, nameFormat);
    m_testTime = time;
}

QString FileItem::testDate() const
{
    return shownTime(m_testTime, QLocale());
}

QString FileItem::shownTime(const QDateTime &time, const QLocale &locale)
{
    if (!time.isValid())
        return QString();
    // The locale's own short forms, with the year in full: "07/03/2014 14:15",
    // "3/7/2014 2:15 PM", "2014/3/7 下午2:15".
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // Example: a short format "M/d/yy" becomes "M/d/yyyy", while one that already has "yyyy" is
    // left alone.
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(time,
                           dateFormat + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

QVariant FileItem::data(int role) const
{
    switch (role) {
    case FileNameRole:
        return m_fileName;
    case FilePathRole:
        return m_filePath;
    case GameNameRole:
        return m_gameName;
    case UserIdRole:
        return m_userId;
    case TestDateRole:
        return testDate();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> FileItem::roleNames() const
{
    return {{FileNameRole, "fileName"},
            {FilePathRole, "filePath"},
            {GameNameRole, "gameName"},
            {UserIdRole, "userId"},
            {TestDateRole, "testDate"}};
}
