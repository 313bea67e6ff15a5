/*
 * Points HOME and the XDG folders into a QTemporaryDir, and picks offscreen, software rendering
 * unless the environment already chose something. It then sets the application identity and
 * creates the writable data folder. It has to run before the application object exists, as
 * ZUVUZIZOV_TEST_MAIN arranges.
 */
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

TestEnvironment::TestEnvironment()
{
    const QString home = m_root.path();
    const QByteArray config = QFile::encodeName(home + QStringLiteral("/config"));
    const QByteArray data = QFile::encodeName(home + QStringLiteral("/data"));
    const QByteArray cache = QFile::encodeName(home + QStringLiteral("/cache"));
    // Only the config folder is made up front; data and cache are left to the code that writes
    // them.
    QDir().mkpath(home + QStringLiteral("/config"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", data);
    qputenv("XDG_CACHE_HOME", cache);
    // A value already set in the environment wins, so a run can still use a visible window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setOrganizationName(QStringLiteral("Vuzizudiv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zuvuzizov"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUVUZIZOV_VERSION));
    // As start-up does before the participant database is opened.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}
