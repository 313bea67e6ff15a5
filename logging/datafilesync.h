#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Makes a data file durable line by line without the GUI thread ever waiting for the
// disk: a thread of its own syncs the new file's folder entries once, then the file's
// data after each line (lines written while a sync runs share the next one), so that a
// power cut loses at most the line being written. A stimulus is never held up by a
// slow disk. A failed sync is reported back on the owner's thread.
class DataFileSync : public QObject
{
    Q_OBJECT

public:
    // Follows the open file `handle` (duplicated here: the owner closes its own when it
    // likes) of the file at `path`. Nothing is followed when the handle is not valid.
    DataFileSync(int handle, const QString &path, QObject *parent = nullptr);
    // Waits for the last sync.
    ~DataFileSync() override;

    // The file holds `bytes` now; they are synced as soon as the thread can.
    void written(qint64 bytes);
    // No more lines: the thread makes the last sync, lets the file go and emits
    // finished(). Returns at once.
    void finish();

    // Test and benchmark seam, for every data file: runs on the sync thread before each
    // sync of the file's data, with the number of bytes that sync covers (a slow disk,
    // or a test watching what reaches the disk). None by default.
    static void setBeforeSync(std::function<void(qint64 bytes)> hook);

signals:
    void failed(const QString &reason);
    void finished();

private:
    void run();

    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_handle = -1;
    qint64 m_written = 0;
    qint64 m_synced = 0;
    bool m_finishing = false;
    bool m_reported = false;
    std::thread m_thread;
};
