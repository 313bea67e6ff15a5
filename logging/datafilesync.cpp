/*
 * Moves fdatasync for one open data file onto its own thread. The constructor duplicates the
 * handle and starts run, written() raises the byte count to reach, and finish() or the destructor
 * asks run to end. run syncs the file's folder and that folder's parent once, then keeps syncing
 * until everything written is covered. It queues only the first error back as failed() and emits
 * finished() after closing its handle.
 */
#include "logging/datafilesync.h"

#include "shell/session/foldersync.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::mutex hookMutex;
std::function<void(qint64)> beforeSyncHook;

// The hook is copied under the lock and called outside it, so setBeforeSync never waits on a slow
// hook.
void beforeSync(qint64 bytes)
{
    std::function<void(qint64)> hook;
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        hook = beforeSyncHook;
    }
    if (hook)
        hook(bytes);
}

} // namespace

DataFileSync::DataFileSync(int handle, const QString &path, QObject *parent)
    : QObject(parent), m_path(path)
{
#ifdef Q_OS_UNIX
    // A failed duplication leaves m_handle at -1, and run then syncs nothing.
    if (handle >= 0)
        m_handle = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
#else
    Q_UNUSED(handle)
#endif
    m_thread = std::thread([this] { run(); });
}

DataFileSync::~DataFileSync()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void DataFileSync::setBeforeSync(std::function<void(qint64)> hook)
{
    std::lock_guard<std::mutex> lock(hookMutex);
    beforeSyncHook = std::move(hook);
}

void DataFileSync::written(qint64 bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_written = bytes;
    }
    m_wake.notify_one();
}

void DataFileSync::finish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_one();
}

void DataFileSync::run()
{
#ifdef Q_OS_UNIX
    const auto report = [this](int error) {
        if (error == 0 || m_reported)
            return;
        m_reported = true;
        const QString reason = qt_error_string(error);
        QMetaObject::invokeMethod(
            this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
    };
    if (m_handle >= 0) {
        // The file's entry in the session folder, and the session folder's in the data
        // folder (it may be new as well).
        const QFileInfo file(m_path);
        report(syncFolder(file.absolutePath()));
        report(syncFolder(QFileInfo(file.absolutePath()).absolutePath()));
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_finishing || m_written > m_synced; });
        if (m_handle < 0)
            break;
        if (m_written > m_synced) {
            const qint64 target = m_written;
            lock.unlock();
            beforeSync(target);
            const int error = ::fdatasync(m_handle) == 0 ? 0 : errno;
            report(error);
            lock.lock();
            // Lines written during the sync raise m_written past target, so the loop runs once
            // more and covers all of them in one sync: with target 100 and writes reaching 200
            // meanwhile, the next sync covers 200.
            m_synced = target;
            continue;
        }
        break; // finishing, and everything written is synced
    }
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
    lock.unlock();
#endif
    QMetaObject::invokeMethod(
        this, [this] { emit finished(); }, Qt::QueuedConnection);
}
