/*
 * Holds the one stimulus line not yet written: present() starts it, amendOnset() and respond()
 * refine its onset and response, markOmission() may tag it, and take() turns it into a
 * comma-separated line and resets it, so each presentation yields at most one line.
 */
#include "games/stimulus/stimulusrecord.h"

#include "logging/gameloggerfunctions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

// A default record has written set to true and respondedAt set to -1, which take(), amendOnset()
// and markOmission() rely on.
void StimulusRecord::reset()
{
    *this = StimulusRecord();
}

void StimulusRecord::present(double presentedAt, bool target, int sequenceItem,
                             const QString &identifier)
{
    time = presentedAt;
    isTarget = target;
    item = sequenceItem;
    stimulus = identifier;
    written = false;
}

void StimulusRecord::amendOnset(double shownAt)
{
    if (written)
        return;
    time = shownAt;
    // A response already given is retimed from the corrected onset: moving the onset from 1000 to
    // 1016 with a response at 1500 gives 484.
    if (respondedAt >= 0)
        responseTime = responseMs(time, respondedAt);
}

void StimulusRecord::respond(double at, const QString &responseText, const QString &type)
{
    response = responseText;
    responseType = type;
    respondedAt = at;
    responseTime = responseMs(time, at);
}

void StimulusRecord::markOmission()
{
    if (!written && isTarget && response.isEmpty())
        responseType = QStringLiteral("omission");
}

std::optional<QString> StimulusRecord::take(Layout layout)
{
    std::optional<QString> line;
    if (!written)
        line = toLine(layout);
    reset();
    return line;
}

QString StimulusRecord::toLine(Layout layout) const
{
    QStringList fields{QString::number(std::llround(time)), QString::number(item), stimulus};
    if (layout == Layout::WithTargetColumn)
        fields << boolToString(isTarget);
    fields << response << responseType << QString::number(responseTime);
    return fields.join(QLatin1Char(','));
}

int StimulusRecord::responseMs(double onset, double response)
{
    // A response 0.4 ms after the onset rounds to 0 and is written as 1, keeping 0 free for no
    // response.
    return std::max(1, static_cast<int>(std::lround(response - onset)));
}
