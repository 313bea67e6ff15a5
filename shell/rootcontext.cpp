/*
 * Keeps the root QML context in a function-local QPointer, so rootContext() gives null before
 * setRootContext and again once that context has been destroyed.
 */
#include "shell/rootcontext.h"

#include <QPointer>
#include <QQmlContext>

namespace {
QPointer<QQmlContext> &contextPointer()
{
    static QPointer<QQmlContext> context;
    return context;
}
} // namespace

QQmlContext *rootContext()
{
    return contextPointer().data();
}

void setRootContext(QQmlContext *context)
{
    contextPointer() = context;
}

void setRootContextProperty(const QString &name, QObject *object)
{
    if (QQmlContext *context = rootContext())
        context->setContextProperty(name, object);
}
