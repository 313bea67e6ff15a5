#pragma once

#include <QObject>

class GameLogger;

// Base of every controller the shell attaches to a screen. The derived controller
// creates its logger as its own child in its constructor; the shell only reads it.
class ScreenController : public QObject
{
    Q_OBJECT

public:
    explicit ScreenController(QObject *parent = nullptr) : QObject(parent) {}

    GameLogger *logger = nullptr;
};
