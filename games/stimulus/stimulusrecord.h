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
    double time = 0; // game time of the onset, ms with its fraction
    bool isTarget = false;
    int item = 0;
    QString response;
    QString responseType;
    int responseTime = 0;
    double respondedAt = -1; // game time of the recorded response; -1 when none
    QString stimulus;

    void reset();

    // Takes over a new presentation. The response fields are left alone; the loggers
    // take() the previous record first, which resets them.
    void present(double presentedAt, bool target, int sequenceItem, const QString &identifier);
    // The unwritten onset is really at `shownAt` (the frame that showed it).
    void amendOnset(double shownAt);

    // Records a response at game time `at`, no earlier than the onset.
    void respond(double at, const QString &responseText, const QString &type);

    // An unwritten target nobody responded to becomes an omission.
    void markOmission();

    // The line for an unwritten record, or nothing. Either way the record is reset, so
    // a response given while nothing was pending never reaches the next record.
    std::optional<QString> take(Layout layout);

    QString toLine(Layout layout) const;

    // Whole milliseconds from an onset to a response after it: at least 1, since 0
    // stands for no response.
    static int responseMs(double onset, double response);
};
