#pragma once

#include <QString>

#include <sys/types.h>

// A file's or folder's permission bits (07777), or -1 when it cannot be read.
int fileMode(const QString &path);

// Sets the process's umask for as long as it lives, then puts the old one back.
class ScopedUmask
{
public:
    explicit ScopedUmask(int mask);
    ~ScopedUmask();
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t m_before;
};
