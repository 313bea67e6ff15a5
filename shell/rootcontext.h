#pragma once

class QQmlContext;

// The engine's root context, set once at start-up. The shell and the screen
// controllers publish their context properties through it.
QQmlContext *rootContext();
void setRootContext(QQmlContext *context);

// Publishes (or, with a null object, withdraws) a context property; does nothing
// before the root context is set, so back-end objects also work without an engine.
class QObject;
class QString;
void setRootContextProperty(const QString &name, QObject *object);
