#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextStream>

#include <functional>

class QFile;
class Session;

// Writes one game data file per run: the common header, the data marker, the game's
// own lines and the completion line. Every line is flushed as it is written so a
// crash or power cut loses at most the line being written.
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

    virtual void writeHeader() = 0;
    virtual void logGameComplete(bool completed) = 0;
    virtual void logPresentStimulus(qint64 gameTime, bool isTarget, int sequenceNum,
                                    const QString &identifier) = 0;
    virtual void logResponse(qint64 gameTime, int key) = 0;
    virtual void logStartSection(const QString &sectionName) = 0;

    // The wall clock that names the file and stamps the header; replaceable in tests.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    QString gameName() const { return m_gameName; }
    bool isOpened() const { return m_opened; }
    // Path of the file of the current (or last) run; empty when none was made.
    QString filePath() const { return m_filePath; }

protected:
    // Writes one complete line and hands it to the file system at once.
    void writeLine(const QString &line);
    // Writes "Game Complete," and the flag while a file is attached.
    void writeGameComplete(bool completed);
    bool hasFile() const;
    const Session *session() const { return m_session; }

    QTextStream m_stream;

private:
    QString m_gameName;
    bool m_opened = false;
    const Session *m_session = nullptr;
    QFile *m_file = nullptr;
    QString m_filePath;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTime;
};
