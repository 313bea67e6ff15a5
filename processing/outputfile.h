#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

// A test seam shared by the files of one run: the `nth` write from now on (1 for the
// next) puts only `bytesKept` bytes into its file and then fails, as a disk that fills
// up would.
struct WriteFault
{
    int writesUntilFailure = 0;
    qint64 bytesKept = 0;

    // True when this write is the one to fail.
    bool due() { return writesUntilFailure > 0 && --writesUntilFailure == 0; }
};

// A file of a run's output (a summary, a per-trial table, a report), written under a
// temporary name beside its final one, "<final name>.part". It takes its final name in
// commit(), and only when every byte reached the disk: whatever stops a run midway
// (a full disk, a crash, kill -9, a stop) leaves no partial file under a final name.
class OutputFile
{
public:
    explicit OutputFile(const QString &path, WriteFault *fault = nullptr);
    // An uncommitted file's temporary file goes.
    ~OutputFile();

    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // The final path.
    QString path() const { return m_path; }
    // Creates the temporary file. With `keepExisting`, a file already under the final
    // name is copied in first, so that what follows is appended to it (runs of the same
    // second share their summary files); existed() then says so.
    bool open(bool keepExisting = false);
    bool isOpen() const;
    bool existed() const { return m_existed; }
    // Bytes in the file so far.
    qint64 size() const { return m_size; }

    // Writes all of `bytes` or nothing: a write that fails part way is cut back to
    // where the file ended. After a cut that fails, every later write fails too.
    bool write(const QByteArray &bytes);

    // Closes the temporary file, makes sure it reached the disk and gives it the final
    // name, replacing any file there. False, with the temporary file removed, when any
    // of that failed or an earlier write left the file broken.
    bool commit();
    // Removes the temporary file; the final name is left as it was.
    void discard();

    // Why the last operation failed, as the system says it.
    QString errorString() const { return m_errorString; }

    // Writes `bytes` whole as the file at `path`, through a temporary file.
    static bool writeWhole(const QString &path, const QByteArray &bytes, QString *error,
                           WriteFault *fault = nullptr);

private:
    void fail(const QString &reason);

    QString m_path;
    WriteFault *m_fault = nullptr;
    std::unique_ptr<QFile> m_file;
    qint64 m_size = 0;
    bool m_existed = false;
    bool m_broken = false;
    QString m_errorString;
};
