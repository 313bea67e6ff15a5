#pragma once

#include "games/stimulus/stroopgamelogger.h"
#include "shell/screencontroller.h"

#include <QList>

// Boys and Girls: hands the screen its fixed sequences (0 the boy, 1 the girl) and the
// researcher's two keys, and owns the game's logger.
class StroopController : public GameController<StroopGameLogger>
{
    Q_OBJECT
    Q_PROPERTY(int boyKey READ boyKey NOTIFY keysChanged)
    Q_PROPERTY(int girlKey READ girlKey NOTIFY keysChanged)
    // As printed on the keys: "B", "J", "←".
    Q_PROPERTY(QString boyKeyLabel READ boyKeyLabel NOTIFY keysChanged)
    Q_PROPERTY(QString girlKeyLabel READ girlKeyLabel NOTIFY keysChanged)

public:
    explicit StroopController(QObject *parent = nullptr);

    int boyKey() const { return gameLogger()->keys().boy; }
    int girlKey() const { return gameLogger()->keys().girl; }
    QString boyKeyLabel() const { return StroopKeys::keyLabel(boyKey()); }
    QString girlKeyLabel() const { return StroopKeys::keyLabel(girlKey()); }

    // Takes the keys now in force (the Settings choice, else the interface language's);
    // the screen asks before showing them and before each run.
    Q_INVOKABLE void refreshKeys();

    Q_INVOKABLE QList<int> getGameSequence() const;
    Q_INVOKABLE QList<int> getPracticeSequence() const;

signals:
    void keysChanged();
};
