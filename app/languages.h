#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class QJSEngine;
class QQmlEngine;

// What the Settings screen offers: System, English and each shipped language in its
// own name. Choosing one installs it and retranslates every scene at once.
class Languages : public QObject
{
    Q_OBJECT
    // Each entry: {code, name}; the code of "System" is empty.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY currentChanged)
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)

public:
    explicit Languages(QQmlEngine *engine, QObject *parent = nullptr);

    QVariantList choices() const;
    // The code in use, empty for English.
    QString current() const;

    Q_INVOKABLE void use(const QString &language);

    static QObject *singleton(QQmlEngine *engine, QJSEngine *scriptEngine);

signals:
    void currentChanged();

private:
    QQmlEngine *m_engine;
};
