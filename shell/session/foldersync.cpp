/*
 * On Unix, opens the folder as a directory and fsyncs it, taking errno before close so the
 * returned code is that of the failing step.
 */
#include "shell/session/foldersync.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

int syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int handle =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return errno;
    const int result = ::fsync(handle) == 0 ? 0 : errno;
    ::close(handle);
    return result;
#else
    Q_UNUSED(folder)
    return 0;
#endif
}
