/*
 * Reads back the files a run wrote and places fixture copies for the tests. bytes feeds lines, and
 * lines feeds recordLines and headerLines, which split the file at the "***DATA***" marker line.
 * write and placeFixture create any missing parent folders before writing, and placeSession copies
 * a fixture folder through placeFixture one file at a time. writeRawNames works below Qt, through
 * POSIX calls, so that file names stay exactly the bytes given.
 */
#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    // An unreadable file arrives from bytes as empty; "" splits to [""], and that entry is then
    // dropped, so the result is an empty list.
    QString text = QString::fromUtf8(bytes(path));
    // CRLF is turned into LF first, so a file written with Windows line ends gives no stray '\r'
    // at the end of each line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList result = text.split(QLatin1Char('\n'));
    // Only one trailing empty entry is dropped: "a\n" gives ["a"], while "a\n\n" gives ["a", ""].
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QStringList recordLines(const QString &path)
{
    const QStringList all = lines(path);
    const int marker = all.indexOf(QStringLiteral("***DATA***"));
    // marker + 2 skips the marker line and the column line after it; with the marker at index 9,
    // records start at index 11. mid past the end gives an empty list, and a missing marker gives
    // no records.
    return marker < 0 ? QStringList() : QStringList(all.mid(marker + 2));
}

QStringList headerLines(const QString &path)
{
    const QStringList all = lines(path);
    const int marker = all.indexOf(QStringLiteral("***DATA***"));
    // Without a marker, the whole file counts as header.
    return marker < 0 ? all : QStringList(all.mid(0, marker));
}

bool write(const QString &path, const QByteArray &bytes)
{
    // The mkpath result is not checked; a folder that could not be made shows up as the open
    // failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate keeps no tail of a longer old file, and a short write counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString fixture(const QString &relative)
{
    // The folder is joined by string-literal concatenation, so the macro has to expand to a string
    // literal.
    return QStringLiteral(ZUVUZIZOV_TEST_DATA "/") + relative;
}

QString placeFixture(const QString &folder, const QString &name, const QString &relative)
{
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy does not overwrite an existing target, so any old file is removed first.
    QFile::remove(path);
    if (!QFile::copy(fixture(relative), path))
        qFatal("cannot copy fixture %s", qPrintable(relative));
    return path;
}

QStringList placeSession(const QString &folder, const QString &relative, const QString &session)
{
    QStringList files;
    const QDir source(fixture(relative));
    // Only plain files are taken, not subfolders, in name order; every file is copied, but only
    // the .csv paths are returned.
    for (const QString &name : source.entryList(QDir::Files, QDir::Name)) {
        const QString path = placeFixture(folder, session + QLatin1Char('/') + name,
                                          relative + QLatin1Char('/') + name);
        if (name.endsWith(QLatin1String(".csv")))
            files.append(path);
    }
    return files;
}

bool writeRawNames(const QByteArray &root, const QList<QByteArray> &names, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    for (const QByteArray &name : names) {
        const QByteArray path = root + '/' + name;
        // Every folder along the name, byte for byte.
        for (int slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
            if (::mkdir(path.left(slash).constData(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        // A short write counts as failure, but the descriptor is still closed before returning.
        const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        if (::close(fd) != 0 || !whole)
            return false;
    }
    return true;
#else
    // On non-Unix systems nothing is written and the call reports failure.
    Q_UNUSED(root);
    Q_UNUSED(names);
    Q_UNUSED(bytes);
    return false;
#endif
}

} // namespace DataFile
