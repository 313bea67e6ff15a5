/*
 * Keeps the program's options in the platform's per-user QSettings store behind typed getters and
 * setters, each of which passes a key named like its property to getValue() or setValue().
 * getValue() first checks any stored value against storedValueUsable(). An unusable value is
 * removed, its key is added to a process-wide list and resetKeysChanged is emitted; the read then
 * falls back to the default table that the first constructed Settings fills. setValue() writes
 * only when the value differs from what getValue() returns, and notifyProperty() then emits the
 * notify signal of the property named like the key.
 */
#include "shell/session/settings.h"

#include "shell/session/stroopkeys.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.session.debug=false" silences it.
Q_LOGGING_CATEGORY(lcSession, "zuvuzizov.session")
} // namespace

namespace {

// One table for the whole process, filled by the first Settings object.
QHash<QString, QVariant> &defaultValues()
{
    // Shared by every Settings object, and empty until fillDefaults() runs in the first
    // constructor.
    static QHash<QString, QVariant> table;
    return table;
}

void fillDefaults()
{
    QHash<QString, QVariant> &table = defaultValues();
    // Filled once: later constructors find the table non-empty and leave it as it is.
    if (!table.isEmpty())
        return;
    table.insert(QStringLiteral("isInterval"), 1);
    table.insert(QStringLiteral("presInterval"), 1400);
    table.insert(QStringLiteral("build"), 243);
    table.insert(QStringLiteral("fullscreenGames"), true);
    table.insert(QStringLiteral("compatibilityMode"), false);
    // Without a trailing separator, so that every path joined to it and every path
    // shown from it has single separators.
    table.insert(
        QStringLiteral("dataFolder"),
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                        QStringLiteral("/Zuvuzizov")));
    table.insert(QStringLiteral("cptCondition"), QStringLiteral("AudioVisual"));
    table.insert(QStringLiteral("writeReports"), false);
    table.insert(QStringLiteral("writeTrialTables"), false);
    table.insert(QStringLiteral("language"), QString());
    table.insert(QStringLiteral("groupReadableData"), false);
    table.insert(QStringLiteral("stroopKeys"), QString());
}

bool isBool(const QVariant &value)
{
    if (value.userType() == QMetaType::Bool)
        return true;
    // Besides a real Bool, only the text "true", "false", "1" or "0" counts; "2", "yes" or a
    // stored Int 1 are refused.
    const QString text = value.toString();
    return value.userType() == QMetaType::QString &&
           (text == QLatin1String("true") || text == QLatin1String("false") ||
            text == QLatin1String("1") || text == QLatin1String("0"));
}

bool isIntIn(const QVariant &value, qint64 lowest, qint64 highest)
{
    // Doubles and other types are refused before parsing, so a stored 1400.5 never becomes 1400.
    if (value.userType() != QMetaType::Int && value.userType() != QMetaType::LongLong &&
        value.userType() != QMetaType::QString)
        return false;
    bool ok = false;
    // Parsed from the text form: "1400" gives 1400, inside 1..60000 for presInterval; "abc" or
    // "1.5" fails on ok, and "-1" fails on the range.
    const qint64 number = value.toString().toLongLong(&ok);
    return ok && number >= lowest && number <= highest;
}

bool isText(const QVariant &value)
{
    return value.userType() == QMetaType::QString;
}

// What a stored value may be. The store is a file the user (or anything else) can edit:
// a value of another type or out of range would otherwise be read as something else
// ("2" as true, "-1" as a build number in every data file header).
bool storedValueUsable(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("isInterval") || key == QLatin1String("presInterval"))
        return isIntIn(value, 1, 60000);
    if (key == QLatin1String("build"))
        return isIntIn(value, 1, 999999999);
    if (key == QLatin1String("fullscreenGames") || key == QLatin1String("compatibilityMode") ||
        key == QLatin1String("writeReports") || key == QLatin1String("writeTrialTables") ||
        key == QLatin1String("groupReadableData"))
        return isBool(value);
    if (key == QLatin1String("cptCondition"))
        return isText(value) && (value.toString() == QLatin1String("AudioVisual") ||
                                 value.toString() == QLatin1String("Visual") ||
                                 value.toString() == QLatin1String("Auditory"));
    if (key == QLatin1String("language")) {
        // Empty, or two or three lowercase letters with an optional underscore and two uppercase
        // ones: "es" and "pt_BR" pass, "en-US" and "PT" do not. Static, so the pattern is compiled
        // once.
        static const QRegularExpression code(QStringLiteral("^([a-z]{2,3}(_[A-Z]{2})?)?$"));
        return isText(value) && code.match(value.toString()).hasMatch();
    }
    if (key == QLatin1String("stroopKeys"))
        return isText(value) &&
               (value.toString().isEmpty() || StroopKeys::choices().contains(value.toString()));
    // An empty folder is kept: the session start says it cannot be used.
    if (key == QLatin1String("dataFolder"))
        return isText(value) && !value.toString().contains(QChar(0));
    // A key without a rule here, including any key no property uses, is taken as stored.
    return true;
}

// Keys whose stored values were unusable and have been removed, for the whole process.
QStringList &resetKeyList()
{
    // Shared by every Settings object, so each one reports the same resetKeys for the rest of the
    // process.
    static QStringList keys;
    return keys;
}

// An empty text stays empty: cleaning would make it ".", the working folder.
QString cleanFolder(const QString &folder)
{
    // For example "/home/a//data/" becomes "/home/a/data".
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

} // namespace

Settings::Settings(QObject *parent) : QSettings(parent)
{
    // Runs before any read, so getValue() has its fallbacks from the first call on.
    fillDefaults();
}

int Settings::isInterval()
{
    return getValue(QStringLiteral("isInterval")).toInt();
}
void Settings::setIsInterval(int value)
{
    setValue(QStringLiteral("isInterval"), value);
}
int Settings::presInterval()
{
    return getValue(QStringLiteral("presInterval")).toInt();
}
void Settings::setPresInterval(int value)
{
    setValue(QStringLiteral("presInterval"), value);
}
int Settings::build()
{
    return getValue(QStringLiteral("build")).toInt();
}
void Settings::setBuild(int value)
{
    setValue(QStringLiteral("build"), value);
}
bool Settings::fullscreenGames()
{
    return getValue(QStringLiteral("fullscreenGames")).toBool();
}
void Settings::setFullscreenGames(bool value)
{
    setValue(QStringLiteral("fullscreenGames"), value);
}
bool Settings::compatibilityMode()
{
    return getValue(QStringLiteral("compatibilityMode")).toBool();
}
void Settings::setCompatibilityMode(bool value)
{
    setValue(QStringLiteral("compatibilityMode"), value);
}
// A folder stored by an earlier version may end in a separator or hold doubled ones.
QString Settings::dataFolder()
{
    return cleanFolder(getValue(QStringLiteral("dataFolder")).toString());
}
void Settings::setDataFolder(const QString &value)
{
    // Stored cleaned, so the comparison in setValue() treats "a/b/" and "a/b" as the same folder.
    setValue(QStringLiteral("dataFolder"), cleanFolder(value));
}
QString Settings::cptCondition()
{
    return getValue(QStringLiteral("cptCondition")).toString();
}
void Settings::setCptCondition(const QString &value)
{
    setValue(QStringLiteral("cptCondition"), value);
}
bool Settings::writeReports()
{
    return getValue(QStringLiteral("writeReports")).toBool();
}
void Settings::setWriteReports(bool value)
{
    setValue(QStringLiteral("writeReports"), value);
}
bool Settings::writeTrialTables()
{
    return getValue(QStringLiteral("writeTrialTables")).toBool();
}
void Settings::setWriteTrialTables(bool value)
{
    setValue(QStringLiteral("writeTrialTables"), value);
}
QString Settings::language()
{
    return getValue(QStringLiteral("language")).toString();
}
void Settings::setLanguage(const QString &value)
{
    setValue(QStringLiteral("language"), value);
}
bool Settings::groupReadableData()
{
    return getValue(QStringLiteral("groupReadableData")).toBool();
}
void Settings::setGroupReadableData(bool value)
{
    setValue(QStringLiteral("groupReadableData"), value);
}

QStringList Settings::resetKeys() const
{
    return resetKeyList();
}

QString Settings::stroopKeys()
{
    return getValue(QStringLiteral("stroopKeys")).toString();
}
void Settings::setStroopKeys(const QString &value)
{
    setValue(QStringLiteral("stroopKeys"), value);
}

QVariantList Settings::stroopKeyChoices() const
{
    QVariantList list;
    // Every offered pair reads with fromText(), giving entries such as {"J/M", "J / M"} and
    // {"Left/Right", "← / →"}.
    for (const QString &choice : StroopKeys::choices()) {
        StroopKeys keys;
        StroopKeys::fromText(choice, &keys);
        list.append(QVariantMap{{QStringLiteral("value"), choice},
                                {QStringLiteral("label"), StroopKeys::keyLabel(keys.boy) +
                                                              QStringLiteral(" / ") +
                                                              StroopKeys::keyLabel(keys.girl)}});
    }
    return list;
}

QVariant Settings::getValue(const QString &key)
{
    // contains() looks only at the store, so a key that was never written is not checked and goes
    // straight to its default.
    if (contains(key) && !storedValueUsable(key, QSettings::value(key))) {
        qCWarning(lcSession) << "Settings: the stored value of" << key
                             << "cannot be used; back to its default:" << QSettings::value(key);
        remove(key);
        // The key is listed once however often it is reset, though the signal fires on each reset.
        if (!resetKeyList().contains(key))
            resetKeyList().append(key);
        emit resetKeysChanged();
    }
    // A key with neither a stored value nor an entry in the table gives an invalid QVariant.
    const QVariant result = QSettings::value(key, defaultValues().value(key));
    qCDebug(lcSession) << "Settings::getValue()" << key << result;
    return result;
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    qCDebug(lcSession) << "Settings::setValue()" << key << value;
    // Compared with the effective value, default included: on a fresh store setPresInterval(1400)
    // writes and emits nothing. The read may itself remove a bad stored value first.
    if (getValue(key) == value)
        return;
    QSettings::setValue(key, value);
    notifyProperty(key);
}

void Settings::clearValue(const QString &key)
{
    // Removed and signalled even when nothing was stored, so bindings read the default again.
    remove(key);
    notifyProperty(key);
}

void Settings::notifyProperty(const QString &key)
{
    const QMetaObject *meta = metaObject();
    // The key must equal a Q_PROPERTY name; a key without such a property still changes the store
    // but emits nothing.
    const int index = meta->indexOfProperty(key.toLatin1().constData());
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (property.hasNotifySignal())
        property.notifySignal().invoke(this);
}
