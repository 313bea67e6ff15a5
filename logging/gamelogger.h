#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class DataFileSync;
class QIODevice;
class Session;

// Writes one game data file per run: the common header, the game's own header lines,
// the data marker, the column line, the game's records and one closing line. Every
// line goes to the file system as it is written, so a crash or power cut loses at most
// the line being written. Each game derives one logger and supplies its column line,
// any extra header lines and the event hooks it uses.
class GameLogger : public QObject
{
    Q_OBJECT

public:
    explicit GameLogger(const QString &gameName, QObject *parent = nullptr);
    ~GameLogger() override;

    bool initialize(const Session *session);
    bool writeCommonHeader();
    void writeDataMarker();
    void writeSection(const QString &sectionName);
    void close();

    // The frame of a run: common header, extraHeaderLines(), data marker, columnLine().
    virtual void writeHeader();
    // Writes the closing "Game Complete" line; games holding a pending record write it
    // first. A run gets one closing line: later calls write nothing.
    virtual void logGameComplete(bool completed);
    // Event hooks; a game that does not use one inherits doing nothing. Game times are
    // milliseconds with their fraction; files hold them rounded to whole ones.
    virtual void logPresentStimulus(double gameTime, bool isTarget, int sequenceNum,
                                    const QString &identifier);
    // The stimulus logged last reached the screen at `gameTime` (its frame swap).
    virtual void amendOnset(double gameTime);
    virtual void logResponse(double gameTime, int key);
    virtual void logStartSection(const QString &sectionName);

    // The wall clock that names the file and stamps the header; replaceable in tests.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Makes the device a run writes to, given the new file's path (the device is
    // opened here, never overwriting a file); replaceable in tests to inject failures.
    using DeviceFactory = std::function<QIODevice *(const QString &path)>;
    void setDeviceFactory(DeviceFactory factory) { m_deviceFactory = std::move(factory); }
    static QIODevice *newDataFile(const QString &path);

    QString gameName() const { return m_gameName; }
    bool isOpened() const { return m_opened; }
    // Path of the file of the current (or last) run; empty when none was made.
    QString filePath() const { return m_filePath; }
    // True once a line of the current (or last) run could not be written whole.
    bool writeFailed() const { return m_writeFailed; }
    // Why the current (or last) run's file could not be made or written, as the system
    // or the header check put it; empty when nothing went wrong.
    QString problem() const { return m_problem; }

    // The data file name for a run started at `time`: "<game> <yyyy-MM-dd h-mm-ss-AP>
    // UID-<id>.csv", always with the C locale's digits and AM/PM.
    static QString fileName(const QString &gameName, const QDateTime &time, int userId);

protected:
    // Header lines after the common ones, each "Key,value".
    virtual QStringList extraHeaderLines() const { return {}; }
    virtual QString columnLine() const = 0;

    // Writes one complete line and hands it to the file system at once.
    void writeLine(const QString &line);
    // Writes "Game Complete," and the flag, once per run, while a file is attached.
    void writeGameComplete(bool completed);
    bool hasFile() const;
    const Session *session() const { return m_session; }

private:
    QString m_gameName;
    bool m_opened = false;
    bool m_completeWritten = false;
    bool m_writeFailed = false;
    const Session *m_session = nullptr;
    QIODevice *m_file = nullptr;
    // Syncs the current run's lines off this thread; a child of the logger.
    DataFileSync *m_sync = nullptr;
    qint64 m_bytesWritten = 0;
    QString m_filePath;
    QString m_problem;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTime;
    DeviceFactory m_deviceFactory = &GameLogger::newDataFile;
};
