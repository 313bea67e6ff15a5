/*
 * Converts a Boys and Girls key pair between Qt key codes and stored text such as "J/M", where a
 * letter is named by itself and only the two arrows have names. fromText() accepts just two
 * distinct known keys, inForce() falls back on the language's pair when the chosen text does not
 * read, and keyLabel() shows the arrows as symbols.
 */
#include "shell/session/stroopkeys.h"

#include <QHash>

namespace {

// Key names as stored; letters are their own names.
const QHash<int, QString> &namedKeys()
{
    static const QHash<int, QString> names{{Qt::Key_Left, QStringLiteral("Left")},
                                           {Qt::Key_Right, QStringLiteral("Right")}};
    return names;
}

QString keyName(int key)
{
    // Qt::Key_A to Qt::Key_Z share their codes with the uppercase letters, so the code is the
    // character; any other unnamed key gives an empty name.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key));
    return namedKeys().value(key);
}

int keyFromName(const QString &name)
{
    if (name.size() == 1 && name.at(0) >= QLatin1Char('A') && name.at(0) <= QLatin1Char('Z'))
        return name.at(0).unicode();
    // 0 for anything else, lowercase letters included, and fromText() takes 0 as unreadable.
    return namedKeys().key(name, 0);
}

} // namespace

StroopKeys StroopKeys::forLanguage(const QString &language)
{
    // "pt_BR" gives "pt"; an empty code stays empty and gets B/G.
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    // German Junge/Mädchen, French garçon/fille, Spanish niño/niña, Portuguese
    // menino/menina (the words differ only in their last letter); Chinese has no
    // letters to recall, so the arrows: left for the boy, right for the girl.
    if (base == QLatin1String("de"))
        return {Qt::Key_J, Qt::Key_M};
    if (base == QLatin1String("fr"))
        return {Qt::Key_G, Qt::Key_F};
    if (base == QLatin1String("es") || base == QLatin1String("pt"))
        return {Qt::Key_O, Qt::Key_A};
    if (base == QLatin1String("zh"))
        return {Qt::Key_Left, Qt::Key_Right};
    return {Qt::Key_B, Qt::Key_G};
}

QStringList StroopKeys::choices()
{
    return {QStringLiteral("B/G"), QStringLiteral("J/M"), QStringLiteral("G/F"),
            QStringLiteral("O/A"), QStringLiteral("Left/Right")};
}

bool StroopKeys::fromText(const QString &text, StroopKeys *keys)
{
    const QStringList names = text.split(QLatin1Char('/'));
    // "B/G" splits in two; "B", "" or "B/G/A" do not and are refused.
    if (names.size() != 2)
        return false;
    const StroopKeys read{keyFromName(names.at(0)), keyFromName(names.at(1))};
    // A repeated key such as "G/G" could not tell the two answers apart. On failure *keys keeps
    // what it held.
    if (read.boy == 0 || read.girl == 0 || read.boy == read.girl)
        return false;
    *keys = read;
    return true;
}

StroopKeys StroopKeys::inForce(const QString &choice, const QString &language)
{
    StroopKeys keys;
    // An empty choice splits into one part, so it follows the language.
    if (fromText(choice, &keys))
        return keys;
    return forLanguage(language);
}

QString StroopKeys::text() const
{
    return keyName(boy) + QLatin1Char('/') + keyName(girl);
}

QString StroopKeys::keyLabel(int key)
{
    if (key == Qt::Key_Left)
        return QStringLiteral("\u2190");
    if (key == Qt::Key_Right)
        return QStringLiteral("\u2192");
    return keyName(key);
}
