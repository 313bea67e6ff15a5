#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QObject;
struct QMetaObject;
class ScreenController;

// One row of the screen table the application hands the shell: a screen whose identifier ends with
// `suffix` gets a controller of class `metaObject`, made by `create` with the shell as parent.
struct ScreenControllerType
{
    QString suffix;
    const QMetaObject *metaObject = nullptr;
    std::function<ScreenController *(QObject *parent)> create;
};

template<typename Controller> ScreenControllerType screenControllerType(const QString &suffix)
{
    return {suffix, &Controller::staticMetaObject, [](QObject *parent) -> ScreenController * {
                return new Controller(parent);
            }};
}
