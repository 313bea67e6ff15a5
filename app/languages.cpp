/*
 * Builds the Settings screen's language list and switches the interface language. use() installs
 * the translators, asks the engine to re-evaluate its translated bindings, and signals only when
 * the resolved code differs from before.
 */
#include "app/languages.h"

#include "app/translations.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QVariantMap>

Languages::Languages(QQmlEngine *engine, QObject *parent) : QObject(parent), m_engine(engine) {}

QVariantList Languages::choices() const
{
    // "System" is the only entry in the interface language: it names no language.
    QVariantList list{
        QVariantMap{{QStringLiteral("code"), QString()},
                    {QStringLiteral("name"), QCoreApplication::translate("Languages", "System")}},
        QVariantMap{{QStringLiteral("code"), QStringLiteral("en")},
                    {QStringLiteral("name"), QStringLiteral("English")}}};
    for (const QString &code : Translations::shippedLanguages())
        list.append(QVariantMap{{QStringLiteral("code"), code},
                                {QStringLiteral("name"), Translations::nativeName(code)}});
    return list;
}

QString Languages::current() const
{
    return Translations::current();
}

void Languages::use(const QString &language)
{
    // The resolved code is compared, not the requested one. Choosing "System" when the system
    // already resolves to the current code still retranslates but emits no signal.
    const QString before = Translations::current();
    Translations::install(language);
    if (m_engine)
        m_engine->retranslate();
    if (Translations::current() != before)
        emit currentChanged();
}

QObject *Languages::singleton(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(scriptEngine)
    return new Languages(engine);
}
