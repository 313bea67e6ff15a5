/*
 * Maps each monkey size to the frame size and image URL of its sprite sheet, and notifies QML when
 * the size or status changes.
 */
#include "games/towers/monkey.h"

namespace {

struct Sheet
{
    QSize frame;
    const char *picture;
};

const Sheet *sheet(Monkey::MonkeySize size)
{
    static const Sheet sheets[] = {
        {{92, 124}, "qrc:/monkeytowers/images/monkey_sprite_small.png"},
        {{142, 189}, "qrc:/monkeytowers/images/monkey_sprite_medium.png"},
        {{165, 225}, "qrc:/monkeytowers/images/monkey_sprite_large.png"},
    };
    const int index = static_cast<int>(size);
    // A size outside the three sheets gives null, which frameSize turns into 0x0 and spriteURL
    // turns into an empty URL.
    return index >= 0 && index < 3 ? &sheets[index] : nullptr;
}

} // namespace

Monkey::Monkey(QObject *parent) : QObject(parent) {}

Monkey::Monkey(MonkeySize size, QObject *parent) : QObject(parent), m_size(size) {}

QSize Monkey::frameSize(MonkeySize size)
{
    const Sheet *s = sheet(size);
    return s ? s->frame : QSize(0, 0);
}

QUrl Monkey::spriteURL() const
{
    const Sheet *s = sheet(m_size);
    return s ? QUrl(QString::fromLatin1(s->picture)) : QUrl();
}

void Monkey::setSize(MonkeySize size)
{
    if (m_size == size)
        return;
    m_size = size;
    // A size change also signals width, height and sprite URL, so bindings on any of them read
    // their values again.
    emit sizeChanged();
    emit widthChanged();
    emit heightChanged();
    emit spriteURLChanged();
}

void Monkey::setStatus(MonkeyStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}
