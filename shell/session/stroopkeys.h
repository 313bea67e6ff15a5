#pragma once

#include <QString>
#include <QStringList>

// The two keys with which the researcher records Boys and Girls answers. Each language
// has its own pair, so that the key recalls the word the child says (J/M for Junge and
// Mädchen, O/A for niño and niña); Settings may choose another pair for every language.
// Whatever the keys, the data file writes the words "boy" and "girl".
struct StroopKeys
{
    int boy = 0;  // a Qt::Key code
    int girl = 0; // a Qt::Key code

    bool operator==(const StroopKeys &other) const
    {
        return boy == other.boy && girl == other.girl;
    }
    bool operator!=(const StroopKeys &other) const { return !(*this == other); }

    // The pair of an interface language code ("de", "pt_BR", "zh_CN"; empty is English);
    // a language without a pair of its own has English's B/G.
    static StroopKeys forLanguage(const QString &language);
    // The pairs Settings offers, as written in the settings store ("B/G", "Left/Right").
    static QStringList choices();
    // A pair as written by text(); false for anything else.
    static bool fromText(const QString &text, StroopKeys *keys);
    // The keys in force: the chosen pair when it reads, else the language's.
    static StroopKeys inForce(const QString &choice, const QString &language);

    // "J/M", "Left/Right": how the pair is stored and recorded, in any language.
    QString text() const;
    // What a researcher reads on the key: "J", "←".
    static QString keyLabel(int key);
};
