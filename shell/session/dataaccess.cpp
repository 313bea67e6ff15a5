/*
 * Derives either owner-only or owner-and-group permissions from the groupReadableData setting,
 * read afresh on each call, and applies them to files and to each folder that makeFolder creates.
 * makeFolder walks up from the cleaned absolute path, collecting the levels that do not exist,
 * then creates them shallowest first. On Unix each folder is created with owner-only mode before
 * its exact permissions are set, so it is never open to more than that.
 */
#include "shell/session/dataaccess.h"

#include "shell/session/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace DataAccess {

bool groupReadable()
{
    return Settings().groupReadableData();
}

QFileDevice::Permissions filePermissions()
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (groupReadable())
        permissions |= QFileDevice::ReadGroup;
    return permissions;
}

QFileDevice::Permissions folderPermissions()
{
    QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    if (groupReadable())
        permissions |= QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    return permissions;
}

bool restrict(QFileDevice &file)
{
    return file.setPermissions(filePermissions());
}

bool restrict(const QString &path)
{
    return QFile::setPermissions(path, filePermissions());
}

bool makeFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // The levels to make, deepest last.
    QStringList missing;
    QString level = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A dangling symlink counts as present, so the walk stops there and the link is not replaced.
    while (!QFileInfo::exists(level) && !QFileInfo(level).isSymLink()) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).absolutePath();
        // At the root a level is its own parent, which ends the walk. For example, /a/b with only
        // / present gives missing = [/a, /a/b].
        if (parent == level)
            break;
        level = parent;
    }
    const QFileDevice::Permissions permissions = folderPermissions();
    for (const QString &folder : qAsConst(missing)) {
#ifdef Q_OS_UNIX
        // Private from the first moment; the group's bits, which the umask may take
        // away, are set exactly afterwards.
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 &&
            !QFileInfo(folder).isDir())
            return false;
#else
        if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
            return false;
#endif
        // The result is not checked here; success rests only on the final isDir test of `path`.
        QFile::setPermissions(folder, permissions);
    }
    return QFileInfo(path).isDir();
}

} // namespace DataAccess
