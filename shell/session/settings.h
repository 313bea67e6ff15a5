#pragma once

#include <QSettings>
#include <QVariant>
#include <QVariantList>

// Persistent options in the platform's per-user settings store. Every read falls
// back to a built-in default, and a write that equals the current value (default
// included) touches nothing, so a fresh installation never writes unasked.
class Settings : public QSettings
{
    Q_OBJECT
    Q_PROPERTY(int isInterval READ isInterval WRITE setIsInterval NOTIFY isIntervalChanged)
    Q_PROPERTY(int presInterval READ presInterval WRITE setPresInterval NOTIFY presIntervalChanged)
    Q_PROPERTY(int build READ build WRITE setBuild NOTIFY buildChanged)
    Q_PROPERTY(bool fullscreenGames READ fullscreenGames WRITE setFullscreenGames NOTIFY
                   fullscreenGamesChanged)
    Q_PROPERTY(bool compatibilityMode READ compatibilityMode WRITE setCompatibilityMode NOTIFY
                   compatibilityModeChanged)
    Q_PROPERTY(QString dataFolder READ dataFolder WRITE setDataFolder NOTIFY dataFolderChanged)
    Q_PROPERTY(
        QString cptCondition READ cptCondition WRITE setCptCondition NOTIFY cptConditionChanged)
    // The optional outputs of Process Data, as last chosen on its screen.
    Q_PROPERTY(bool writeReports READ writeReports WRITE setWriteReports NOTIFY writeReportsChanged)
    Q_PROPERTY(bool writeTrialTables READ writeTrialTables WRITE setWriteTrialTables NOTIFY
                   writeTrialTablesChanged)
    // The interface language as a code such as "es" or "pt_BR"; empty follows the system.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    // Stored values found unusable (wrong type, out of range) this run: each was removed,
    // so its default holds, and the Settings screen names them.
    Q_PROPERTY(QStringList resetKeys READ resetKeys NOTIFY resetKeysChanged)
    // Whether the researcher's group may read the participant data the program writes
    // (a study drive shared by a team); off, only the researcher can.
    Q_PROPERTY(bool groupReadableData READ groupReadableData WRITE setGroupReadableData NOTIFY
                   groupReadableDataChanged)
    // The Boys and Girls keys as a pair such as "J/M"; empty follows the language.
    Q_PROPERTY(QString stroopKeys READ stroopKeys WRITE setStroopKeys NOTIFY stroopKeysChanged)

public:
    enum StimulusLocation {
        Center = 0,
        TopLeftCorner = 1,
        TopRightCorner = 2,
        BottomRightCorner = 3,
        BottomLeftCorner = 4
    };
    Q_ENUM(StimulusLocation)

    explicit Settings(QObject *parent = nullptr);

    int isInterval();
    void setIsInterval(int value);
    int presInterval();
    void setPresInterval(int value);
    int build();
    void setBuild(int value);
    bool fullscreenGames();
    void setFullscreenGames(bool value);
    bool compatibilityMode();
    void setCompatibilityMode(bool value);
    QString dataFolder();
    void setDataFolder(const QString &value);
    QString cptCondition();
    void setCptCondition(const QString &value);
    bool writeReports();
    void setWriteReports(bool value);
    bool writeTrialTables();
    void setWriteTrialTables(bool value);
    QString language();
    void setLanguage(const QString &value);
    bool groupReadableData();
    void setGroupReadableData(bool value);

    QStringList resetKeys() const;
    QString stroopKeys();
    void setStroopKeys(const QString &value);

    QVariant getValue(const QString &key);
    void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void clearValue(const QString &key);
    // The Boys and Girls key pairs a researcher may choose, each {value, label}: the
    // value as stroopKeys stores it, the label as the keys read ("← / →").
    Q_INVOKABLE QVariantList stroopKeyChoices() const;

signals:
    void isIntervalChanged();
    void presIntervalChanged();
    void dataFolderChanged();
    void cptConditionChanged();
    void buildChanged();
    void fullscreenGamesChanged();
    void compatibilityModeChanged();
    void writeReportsChanged();
    void writeTrialTablesChanged();
    void languageChanged();
    void resetKeysChanged();
    void groupReadableDataChanged();
    void stroopKeysChanged();

private:
    void notifyProperty(const QString &key);
};
