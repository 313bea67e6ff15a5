#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QUrl>

// One squirrel of Sleepy Squirrels: its colour, picture and size on screen. The screen
// sets the height; the width follows the picture's own proportions.
class Squirrel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(QPoint handPos READ handPos NOTIFY handPosChanged)
    Q_PROPERTY(double width READ width NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(SquirrelColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QUrl spriteURL READ spriteURL NOTIFY spriteURLChanged)
    Q_PROPERTY(SquirrelStatus status READ status WRITE setStatus NOTIFY statusChanged)

public:
    enum SquirrelStatus { OnVine = 0, OnTree = 1, OnTreeCelebrating = 2 };
    Q_ENUM(SquirrelStatus)
    enum SquirrelColor { RedSquirrel = 0, YellowSquirrel = 1, BlueSquirrel = 2 };
    Q_ENUM(SquirrelColor)

    explicit Squirrel(QObject *parent = nullptr);
    Squirrel(SquirrelColor color, QObject *parent);

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);
    // The picture's own size until the screen sets a height.
    double width() const;
    double height() const;
    // Stored rounded to whole pixels; the width follows at the picture's proportions.
    void setHeight(double height);
    // Where the squirrel's hand is, from its top-left corner: the point that hangs on the
    // vine.
    QPoint handPos() const;
    SquirrelColor color() const { return m_color; }
    void setColor(SquirrelColor color);
    QUrl spriteURL() const;
    SquirrelStatus status() const { return m_status; }
    void setStatus(SquirrelStatus status);

    // The picture's size; -1 x -1 for a colour that has no picture.
    static QSize nativeSize(SquirrelColor color);

signals:
    void xChanged();
    void yChanged();
    void heightChanged();
    void widthChanged();
    void spriteURLChanged();
    void statusChanged();
    void handPosChanged();
    void colorChanged();

private:
    SquirrelStatus m_status = OnTree;
    double m_x = 0;
    double m_y = 0;
    double m_height = 0;
    SquirrelColor m_color = RedSquirrel;
};
