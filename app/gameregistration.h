#pragma once

#include "shell/screencontrollertypes.h"

#include <QString>
#include <QVector>

struct GameDescriptor;

// What the application adds to processing's descriptor of a game (processing/
// gameregistry.h): its scene, the controller the shell attaches to it, and its row in
// the game list. A new game adds one registration here and one descriptor there; the
// registry test checks that the two agree.
struct GameRegistration
{
    QString id;
    // Made for the scene "games/<id>.qml"; publishes itself as "<id>Controller".
    ScreenControllerType controller;
    // The game list's row: name and description (translated in the context
    // "GameList") and icon.
    const char *listName;
    const char *description;
    QString icon;

    // The scene, relative to the main scene's folder.
    QString scene() const { return QStringLiteral("games/") + id + QStringLiteral(".qml"); }
    // Processing's descriptor of the game; none when the two registries disagree.
    const GameDescriptor *processing() const;
};

// Every game, in the order of the game list.
const QVector<GameRegistration> &gameRegistrations();
