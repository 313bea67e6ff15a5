#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>

// A row of a list model: an identifier, its values by role and the role names.
class ListItem : public QObject
{
    Q_OBJECT

public:
    explicit ListItem(QObject *parent = nullptr) : QObject(parent) {}

    virtual QString id() const = 0;
    virtual QVariant data(int role) const = 0;
    virtual QHash<int, QByteArray> roleNames() const = 0;

signals:
    void dataChanged();
};
