#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

// One monkey of Monkey Towers: its size, its sprite sheet and what it is doing. The
// screen places the monkey's item itself; the monkey tells it the frame size of its
// sprite sheet (sitting, hanging, then the celebration frames, side by side).
class Monkey : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double width READ width NOTIFY widthChanged)
    Q_PROPERTY(double height READ height NOTIFY heightChanged)
    Q_PROPERTY(MonkeySize size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QUrl spriteURL READ spriteURL NOTIFY spriteURLChanged)
    Q_PROPERTY(MonkeyStatus status READ status WRITE setStatus NOTIFY statusChanged)

public:
    enum MonkeyStatus { OnVine = 0, OnTree = 1, OnTreeCelebrating = 2 };
    Q_ENUM(MonkeyStatus)
    // A larger value is a larger monkey.
    enum MonkeySize { SmallMonkey = 0, MediumMonkey = 1, LargeMonkey = 2 };
    Q_ENUM(MonkeySize)

    explicit Monkey(QObject *parent = nullptr);
    Monkey(MonkeySize size, QObject *parent);

    double width() const { return frameSize(m_size).width(); }
    double height() const { return frameSize(m_size).height(); }
    MonkeySize size() const { return m_size; }
    void setSize(MonkeySize size);
    QUrl spriteURL() const;
    MonkeyStatus status() const { return m_status; }
    void setStatus(MonkeyStatus status);

    // One frame of the size's sprite sheet; empty for a size that has none.
    static QSize frameSize(MonkeySize size);

signals:
    void heightChanged();
    void widthChanged();
    void spriteURLChanged();
    void statusChanged();
    void sizeChanged();

private:
    MonkeyStatus m_status = OnTree;
    MonkeySize m_size = SmallMonkey;
};
