#pragma once

#include <QString>

#include <optional>

// The one stimulus a stimulus-game logger has not written yet. A record line is only
// complete once the next stimulus appears (or the section or game ends), because a
// response may still arrive during the gap after the picture; the loggers of the three
// stimulus games share this record and its rules.
class StimulusRecord
{
public:
    // Column layouts of the record line.
    enum class Layout {
        // GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime
        WithTargetColumn,
        // GameTime,Item,Stimulus,Response,ResponseType,ResponseTime
        WithoutTargetColumn,
    };

    bool written = true;
    qint64 time = 0;
    bool isTarget = false;
    int item = 0;
    QString response;
    QString responseType;
    int responseTime = 0;
    QString stimulus;

    void reset();

    // Takes over a new presentation. The response fields are left alone; the loggers
    // take() the previous record first, which resets them.
    void present(qint64 presentedAt, bool target, int sequenceItem, const QString &identifier);

    // Records a response at game time `respondedAt`.
    void respond(qint64 respondedAt, const QString &responseText, const QString &type);

    // An unwritten target nobody responded to becomes an omission.
    void markOmission();

    // The line for an unwritten record, or nothing. Either way the record is reset, so
    // a response given while nothing was pending never reaches the next record.
    std::optional<QString> take(Layout layout);

    QString toLine(Layout layout) const;

    // Milliseconds between two game-time stamps, taken on their low 32 bits.
    static int elapsed(qint64 from, qint64 to);
};
