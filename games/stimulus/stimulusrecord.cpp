#include "games/stimulus/stimulusrecord.h"

#include "logging/gameloggerfunctions.h"

#include <QStringList>

void StimulusRecord::reset()
{
    *this = StimulusRecord();
}

void StimulusRecord::present(qint64 presentedAt, bool target, int sequenceItem,
                             const QString &identifier)
{
    time = presentedAt;
    isTarget = target;
    item = sequenceItem;
    stimulus = identifier;
    written = false;
}

void StimulusRecord::respond(qint64 respondedAt, const QString &responseText, const QString &type)
{
    response = responseText;
    responseType = type;
    responseTime = elapsed(time, respondedAt);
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
    QStringList fields{QString::number(time), QString::number(item), stimulus};
    if (layout == Layout::WithTargetColumn)
        fields << boolToString(isTarget);
    fields << response << responseType << QString::number(responseTime);
    return fields.join(QLatin1Char(','));
}

int StimulusRecord::elapsed(qint64 from, qint64 to)
{
    return static_cast<int>(static_cast<quint32>(to) - static_cast<quint32>(from));
}
