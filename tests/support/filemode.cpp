/*
 * Reads a path's permission bits through stat, and swaps the process umask for one scope,
 * restoring the value umask returned.
 */
#include "filemode.h"

#include <QFile>

#include <sys/stat.h>

int fileMode(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                     : -1;
}

ScopedUmask::ScopedUmask(int mask) : m_before(::umask(mode_t(mask))) {}

ScopedUmask::~ScopedUmask()
{
    ::umask(m_before);
}
