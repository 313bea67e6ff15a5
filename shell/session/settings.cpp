#include "shell/session/settings.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QStandardPaths>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.session.debug=false" silences it.
Q_LOGGING_CATEGORY(lcSession, "zuvuzizov.session")
} // namespace

namespace {

// One table for the whole process, filled by the first Settings object.
QHash<QString, QVariant> &defaultValues()
{
    static QHash<QString, QVariant> table;
    return table;
}

void fillDefaults()
{
    QHash<QString, QVariant> &table = defaultValues();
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
}

// An empty text stays empty: cleaning would make it ".", the working folder.
QString cleanFolder(const QString &folder)
{
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

} // namespace

Settings::Settings(QObject *parent) : QSettings(parent)
{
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

QVariant Settings::getValue(const QString &key)
{
    const QVariant result = QSettings::value(key, defaultValues().value(key));
    qCDebug(lcSession) << "Settings::getValue()" << key << result;
    return result;
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    qCDebug(lcSession) << "Settings::setValue()" << key << value;
    if (getValue(key) == value)
        return;
    QSettings::setValue(key, value);
    notifyProperty(key);
}

void Settings::clearValue(const QString &key)
{
    remove(key);
    notifyProperty(key);
}

void Settings::notifyProperty(const QString &key)
{
    const QMetaObject *meta = metaObject();
    const int index = meta->indexOfProperty(key.toLatin1().constData());
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (property.hasNotifySignal())
        property.notifySignal().invoke(this);
}
