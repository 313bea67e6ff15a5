#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DataFile {

QByteArray bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList lines(const QString &path)
{
    QString text = QString::fromUtf8(bytes(path));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList result = text.split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QStringList recordLines(const QString &path)
{
    const QStringList all = lines(path);
    const int marker = all.indexOf(QStringLiteral("***DATA***"));
    return marker < 0 ? QStringList() : QStringList(all.mid(marker + 2));
}

QStringList headerLines(const QString &path)
{
    const QStringList all = lines(path);
    const int marker = all.indexOf(QStringLiteral("***DATA***"));
    return marker < 0 ? all : QStringList(all.mid(0, marker));
}

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString fixture(const QString &relative)
{
    return QStringLiteral(ZUVUZIZOV_TEST_DATA "/") + relative;
}

QString placeFixture(const QString &folder, const QString &name, const QString &relative)
{
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (!QFile::copy(fixture(relative), path))
        qFatal("cannot copy fixture %s", qPrintable(relative));
    return path;
}

} // namespace DataFile
