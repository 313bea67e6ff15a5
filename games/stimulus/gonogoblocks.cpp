/*
 * Runs Go or No Go as a small state machine of step and block, moved on by card clicks and block
 * ends from the screen. Every change goes through setStep, which emits stepChanged only when the
 * step or the block differs.
 */
#include "games/stimulus/gonogoblocks.h"

GoNoGoBlocks::GoNoGoBlocks(QObject *parent) : QObject(parent) {}

QString GoNoGoBlocks::sectionName(int block)
{
    switch (block) {
    case 0:
        return QStringLiteral("baseline");
    case 1:
    case 2:
    case 3:
        return QString::number(block);
    default:
        return QString();
    }
}

int GoNoGoBlocks::blockOf(const QString &section)
{
    // An empty name also gives -1, since all four block names are non-empty.
    for (int block = 0; block < blockCount; ++block) {
        if (section == sectionName(block))
            return block;
    }
    return -1;
}

bool GoNoGoBlocks::dogIsTarget(int block, bool compatibilityMode)
{
    // Without compatibility mode, blocks 0, 1 and 3 ask for the dog; with it, blocks 0 and 2.
    return compatibilityMode ? block == 0 || block == 2 : block != 2;
}

void GoNoGoBlocks::start()
{
    setStep(Instructions, 0);
}

void GoNoGoBlocks::cardClicked()
{
    switch (m_step) {
    case Instructions:
        setStep(GetReady, m_block);
        break;
    case GetReady:
        // Told before the step changes, so the block's pictures are set before it runs.
        emit blockStarted(m_block, sectionName(m_block));
        setStep(Playing, m_block);
        break;
    case Thanks:
        // The step is already Idle when finished is emitted.
        setStep(Idle, 0);
        emit finished();
        break;
    case Idle:
    case Playing:
        break;
    }
}

void GoNoGoBlocks::blockEnded()
{
    if (m_step != Playing)
        return;
    if (m_block < blockCount - 1) {
        setStep(Instructions, m_block + 1);
    } else {
        // After block 3 this signal goes out while the step is still Playing.
        emit allBlocksDone();
        setStep(Thanks, m_block);
    }
}

void GoNoGoBlocks::reset()
{
    setStep(Idle, 0);
}

void GoNoGoBlocks::setStep(Step step, int block)
{
    if (m_step == step && m_block == block)
        return;
    m_step = step;
    m_block = block;
    emit stepChanged();
}
