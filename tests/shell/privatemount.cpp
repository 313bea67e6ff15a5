/*
 * Gives tests small tmpfs file systems they can fill or make read-only without touching the
 * system's own mounts. mountTmpfs and unavailableReason first go through enterPrivateNamespace,
 * which moves the process into a mount namespace of its own and keeps the outcome as a reason
 * string, empty on success. unavailableReason tries a real 64 KiB mount on a probe folder, so a
 * test can skip early. A test then calls mountTmpfs, fill or remountReadOnly, and finally unmount.
 * On other systems mounting and remounting fail with a Linux-only reason.
 */
#include "privatemount.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#endif

namespace PrivateMount {

namespace {
QString systemError()
{
#ifdef Q_OS_LINUX
    // Reads errno, so it must run straight after the failing call, before anything else can change
    // it.
    return QString::fromLocal8Bit(std::strerror(errno));
#else
    return QStringLiteral("not supported on this system");
#endif
}

// The namespace is made once; later calls report how that went.
QString enterPrivateNamespace()
{
#ifdef Q_OS_LINUX
    // A function-local static is initialised once, thread-safely, so unshare runs at most once per
    // process and every later caller gets the same string.
    static const QString reason = [] {
        if (unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of its own: ") + systemError();
        // Mounts made here must not propagate back to the system's namespace.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts cannot be made private: ") + systemError();
        return QString();
    }();
    return reason;
#else
    return QStringLiteral("private mounts exist on Linux only");
#endif
}
} // namespace

QString unavailableReason()
{
    const QString reason = enterPrivateNamespace();
    if (!reason.isEmpty())
        return reason;
    const QString probe = QDir::temp().filePath(QStringLiteral("zuvuzizov-mount-probe"));
    QDir().mkpath(probe);
    QString error;
    // 64 KiB is enough to show that a mount works; the probe is unmounted and removed whether or
    // not the mount succeeded.
    const bool mounted = mountTmpfs(probe, 64, &error);
    unmount(probe);
    QDir().rmdir(probe);
    return mounted ? QString() : QStringLiteral("a tmpfs cannot be mounted: ") + error;
}

bool mountTmpfs(const QString &path, int kibibytes, QString *error)
{
#ifdef Q_OS_LINUX
    if (!enterPrivateNamespace().isEmpty()) {
        *error = enterPrivateNamespace();
        return false;
    }
    // For 64 this builds the option string size=64k.
    const QByteArray options = QByteArrayLiteral("size=") + QByteArray::number(kibibytes) + 'k';
    if (mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) != 0) {
        *error = systemError();
        return false;
    }
    return true;
#else
    Q_UNUSED(path)
    Q_UNUSED(kibibytes)
    *error = enterPrivateNamespace();
    return false;
#endif
}

bool remountReadOnly(const QString &path, QString *error)
{
#ifdef Q_OS_LINUX
    if (mount("none", QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
              nullptr) != 0) {
        *error = systemError();
        return false;
    }
    return true;
#else
    Q_UNUSED(path)
    *error = enterPrivateNamespace();
    return false;
#endif
}

bool fill(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Up to 1 << 20 blocks of 4096 bytes, 4 GiB, are tried, and the first short or failed write
    // counts as full. Running through every block counts as never full, and so does a file that
    // cannot be opened. Unbuffered makes each write reach the file system at once.
    for (int i = 0; i < 1 << 20; ++i) {
        if (filler.write(block) != block.size())
            return true;
    }
    return false;
}

void unmount(const QString &path)
{
#ifdef Q_OS_LINUX
    // MNT_DETACH detaches at once even while files below are still open; the result is not
    // checked.
    umount2(QFile::encodeName(path).constData(), MNT_DETACH);
#else
    Q_UNUSED(path)
#endif
}

} // namespace PrivateMount
