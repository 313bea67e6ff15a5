#pragma once

#include "games/stimulus/stimulusgamelogger.h"

#include <QHash>

// Boys and Girls: the researcher records what the child said with B ("boy") or G
// ("girl"). In the baseline the child names the picture; in every other section the
// child must say the opposite. The last key before the next picture is the one written,
// so a slip can be corrected during the gap.
class StroopGameLogger : public StimulusGameLogger
{
    Q_OBJECT

public:
    explicit StroopGameLogger(const QString &gameName, QObject *parent = nullptr);

    // The word a key code stands for; empty for a key not in the table.
    QString word(int key) const { return m_keyWords.value(key); }

protected:
    void respond(StimulusRecord &record, double gameTime, int key) override;

private:
    QHash<int, QString> m_keyWords;
};
