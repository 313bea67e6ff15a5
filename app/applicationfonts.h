#pragma once

#include <QObject>

class QJSEngine;
class QQmlEngine;

// The fonts the games and their dialogs draw with. The first screen uses none of them,
// so the main window adds them when it opens any other screen, not at start-up.
class ApplicationFonts : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static QObject *singleton(QQmlEngine *engine, QJSEngine *scriptEngine);

    // Adds the bundled fonts once; later calls do nothing.
    Q_INVOKABLE void load();
};
