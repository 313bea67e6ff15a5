/*
 * Registers the shell's QML types under EBComponents 1.0, with LocalFile as a singleton made by
 * LocalFile::singleton, and then the stimulus types.
 */
#include "shell/qmltypes.h"

#include "games/stimulus/stimulusqmltypes.h"
#include "shell/localfile.h"
#include "shell/settings.h"
#include "shell/shellinterface.h"

#include <QFontDatabase>
#include <QtQml>

void registerStartupQmlTypes()
{
    qmlRegisterType<Settings>("EBComponents", 1, 0, "Settings");
    qmlRegisterType<ShellInterface>("EBComponents", 1, 0, "ShellInterface");
    qmlRegisterSingletonType<LocalFile>("EBComponents", 1, 0, "LocalFile", &LocalFile::singleton);
    // FolderModel joins here with the Process Data screen.

    registerStimulusQmlTypes();
}

void loadApplicationFonts()
{
    // Adds the font from the resource system; the returned font id is not kept.
    QFontDatabase::addApplicationFont(QStringLiteral(":/COOPBL.TTF"));
}
