/*
 * A GameLogger for tests that appends a text entry to `calls` for each overridden call, then in
 * most cases writes through the base class, so the data file has a real game's frame. Stimuli are
 * recorded but not written. Responses write "time,key" lines under the "Time,Key" column line, and
 * sections go through writeSection.
 */
#pragma once

#include "logging/gamelogger.h"

#include <QStringList>

// A game logger that writes the common frame like a real game and records every call
// the shell makes, so tests can check both the file and the calling order.
class RecordingLogger : public GameLogger
{
    Q_OBJECT

public:
    explicit RecordingLogger(const QString &gameName = QStringLiteral("boxes"),
                             QObject *parent = nullptr)
        : GameLogger(gameName, parent)
    {
    }

    // One entry per call, in call order, for example "logResponse -1" or "logGameComplete true".
    QStringList calls;

    void writeHeader() override
    {
        calls << QStringLiteral("writeHeader");
        GameLogger::writeHeader();
    }
    void logGameComplete(bool completed) override
    {
        calls << QStringLiteral("logGameComplete %1").arg(completed ? "true" : "false");
        GameLogger::logGameComplete(completed);
    }
    void logPresentStimulus(double gameTime, bool isTarget, int sequenceNum,
                            const QString &identifier) override
    {
        calls << QStringLiteral("logPresentStimulus %1 %2 %3")
                     .arg(isTarget ? "true" : "false")
                     .arg(sequenceNum)
                     .arg(identifier);
        // The base logger is not called here, so a stimulus adds no line to the file.
        lastTime = gameTime;
    }
    void logResponse(double gameTime, int key) override
    {
        calls << QStringLiteral("logResponse %1").arg(key);
        lastTime = gameTime;
        // The qint64 cast truncates the time: 1234.9 writes "1234,<key>".
        writeLine(QStringLiteral("%1,%2").arg(qint64(gameTime)).arg(key));
    }
    void logStartSection(const QString &sectionName) override
    {
        calls << QStringLiteral("logStartSection ") + sectionName;
        writeSection(sectionName);
    }

    // -1 until a stimulus or response has been logged.
    qint64 lastTime = -1;

protected:
    QString columnLine() const override { return QStringLiteral("Time,Key"); }
};
