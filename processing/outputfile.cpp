#include "processing/outputfile.h"

#include "processing/processinglog.h"
#include "shell/session/dataaccess.h"
#include "shell/session/foldersync.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

// Room for a few runs of the same second, and stale files of runs that were killed.
constexpr int TemporaryNameTries = 100;

QString temporaryName(const QString &path, int attempt)
{
    return attempt == 0 ? path + QStringLiteral(".part")
                        : path + QStringLiteral(".part-%1").arg(attempt + 1);
}

// Renames `from` to `to`, replacing a file already there in one step.
bool replaceFile(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                    reinterpret_cast<const wchar_t *>(to.utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *error = qt_error_string(int(GetLastError()));
    return false;
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *error = qt_error_string(errno);
    return false;
#endif
}

} // namespace

OutputFile::OutputFile(const QString &path, WriteFault *fault) : m_path(path), m_fault(fault) {}

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::isOpen() const
{
    return m_file && m_file->isOpen() && !m_broken;
}

void OutputFile::fail(const QString &reason)
{
    m_errorString = reason;
}

bool OutputFile::open(bool keepExisting)
{
    discard();
    m_size = 0;
    m_broken = false;
    m_existed = false;
    m_errorString.clear();
    // Unbuffered: each write goes to the system at once, so its result is known there
    // and then, and no buffered rest can fail later unseen.
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        auto file = std::make_unique<QFile>(temporaryName(m_path, attempt));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            // Before a byte of participant data is in it.
            DataAccess::restrict(*file);
            m_file = std::move(file);
            break;
        }
        // Anything but a name already taken (a full disk, a folder that cannot be
        // written) fails every name alike.
        if (!file->exists()) {
            fail(file->errorString());
            return false;
        }
    }
    if (!m_file) {
        fail(QCoreApplication::translate("OutputFile", "No free temporary name"));
        return false;
    }
    const QFileInfo existingInfo(m_path);
    if (keepExisting && existingInfo.exists()) {
        // Only a plain file is taken over, and only as much as it holds now: a device
        // or a pipe under the name would never end.
        QFile existing(m_path);
        if (!existingInfo.isFile()) {
            fail(QCoreApplication::translate("OutputFile", "%1 is not a plain file")
                     .arg(existingInfo.fileName()));
            discard();
            return false;
        }
        if (!existing.open(QIODevice::ReadOnly)) {
            fail(existing.errorString());
            discard();
            return false;
        }
        m_existed = true;
        qint64 remaining = existing.size();
        while (remaining > 0) {
            const QByteArray chunk = existing.read(qMin(remaining, qint64(64 * 1024)));
            if (chunk.isEmpty()) {
                fail(existing.errorString());
                discard();
                return false;
            }
            remaining -= chunk.size();
            if (!write(chunk)) {
                discard();
                return false;
            }
        }
    }
    return true;
}

bool OutputFile::write(const QByteArray &bytes)
{
    if (!isOpen()) {
        if (m_errorString.isEmpty())
            fail(QCoreApplication::translate("OutputFile", "The file is not open"));
        return false;
    }
    qint64 written;
    if (m_fault && m_fault->due()) {
        const qint64 kept = qBound(qint64(0), m_fault->bytesKept, qint64(bytes.size()) - 1);
        written = kept > 0 ? m_file->write(bytes.constData(), kept) : -1;
        fail(qt_error_string(ENOSPC));
    } else {
        errno = 0;
        written = m_file->write(bytes);
        const int error = errno;
        // A write cut short part way (a full disk, a size limit) leaves no error on the
        // file, only in errno.
        if (written != bytes.size())
            fail(m_file->error() != QFileDevice::NoError || error == 0 ? m_file->errorString()
                                                                       : qt_error_string(error));
    }
    if (written == bytes.size()) {
        m_size += written;
        return true;
    }
    if (written > 0 && !m_file->resize(m_size)) {
        qCDebug(lcProcessing) << "OutputFile: cannot cut back a partial write in"
                              << m_file->fileName() << m_file->errorString();
        m_broken = true;
    }
    return false;
}

bool OutputFile::commit()
{
    if (!m_file || m_broken) {
        if (m_errorString.isEmpty())
            fail(QCoreApplication::translate("OutputFile", "The file is not open"));
        discard();
        return false;
    }
    bool synced = m_file->flush();
#ifndef Q_OS_WIN
    // On the disk before it takes the final name: after a power cut the final name
    // holds the whole file or the one before.
    synced = synced && ::fsync(m_file->handle()) == 0;
    if (!synced)
        fail(m_file->error() != QFileDevice::NoError ? m_file->errorString()
                                                     : qt_error_string(errno));
#else
    if (!synced)
        fail(m_file->errorString());
#endif
    m_file->close();
    if (synced && m_file->error() != QFileDevice::NoError) {
        fail(m_file->errorString());
        synced = false;
    }
    if (!synced) {
        discard();
        return false;
    }
    QString error;
    if (!replaceFile(m_file->fileName(), m_path, &error)) {
        fail(error);
        discard();
        return false;
    }
    m_file.reset();
#ifndef Q_OS_WIN
    // The new name on the disk too: after a power cut the folder lists the whole file,
    // not the one it replaced or nothing.
    if (const int error = syncFolder(QFileInfo(m_path).absolutePath())) {
        fail(qt_error_string(error));
        return false;
    }
#endif
    return true;
}

void OutputFile::discard()
{
    if (!m_file)
        return;
    m_file->close();
    m_file->remove();
    m_file.reset();
}

bool OutputFile::writeWhole(const QString &path, const QByteArray &bytes, QString *error,
                            WriteFault *fault)
{
    OutputFile file(path, fault);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
