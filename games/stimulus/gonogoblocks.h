#pragma once

#include <QObject>
#include <QString>

// The block flow of Go or No Go: four blocks, the baseline first, each opened by its
// instructions card and a "Get Ready!" card, then a thank-you card. It also holds the
// rule of which animal each block asks for, which the screen and the data file share.
class GoNoGoBlocks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    Q_PROPERTY(int block READ block NOTIFY stepChanged)
    Q_PROPERTY(QString sectionName READ currentSectionName NOTIFY stepChanged)

public:
    enum Step { Idle, Instructions, GetReady, Playing, Thanks };
    Q_ENUM(Step)

    static constexpr int blockCount = 4;

    explicit GoNoGoBlocks(QObject *parent = nullptr);

    // "baseline", "1", "2", "3"; empty outside blocks 0 to 3.
    static QString sectionName(int block);
    // The block a section name stands for, or -1.
    static int blockOf(const QString &section);
    // Whether the dog is the animal to touch in `block`: always in the baseline; then
    // in blocks 1 and 3, or with compatibility mode in block 2 only.
    static bool dogIsTarget(int block, bool compatibilityMode);

    Step step() const { return m_step; }
    int block() const { return m_block; }
    QString currentSectionName() const { return sectionName(m_block); }

    // Opens block 0 with its instructions.
    Q_INVOKABLE void start();
    // A click on the card shown: instructions to "Get Ready!", that to the block
    // (blockStarted), the thank-you card to the end (finished).
    Q_INVOKABLE void cardClicked();
    // The block's pictures are through: the next block's instructions, or thanks after
    // the last (allBlocksDone).
    Q_INVOKABLE void blockEnded();
    // The run is over, whatever the step.
    Q_INVOKABLE void reset();

signals:
    void stepChanged();
    void blockStarted(int block, const QString &sectionName);
    void allBlocksDone();
    void finished();

private:
    void setStep(Step step, int block);

    Step m_step = Idle;
    int m_block = 0;
};
