#include "app/translations.h"

#include "shell/session/interfacelanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>

namespace {
// On by default; QT_LOGGING_RULES="zuvuzizov.app.debug=false" silences it.
Q_LOGGING_CATEGORY(lcApp, "zuvuzizov.app")
} // namespace

// The .qm files live in a static library: naming the resource keeps the linker from
// dropping it. (Outside any namespace: the macro declares a global function.)
static void initResource()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(zuvuzizov_translations);
        return true;
    }();
    Q_UNUSED(done)
}

namespace {

const QString ResourceFolder = QStringLiteral(":/translations");
const QString Prefix = QStringLiteral("zuvuzizov_");

// Each translation names its own language, so that a new language brings its name.
const struct
{
    const char *source;
    const char *comment;
} LanguageName = QT_TRANSLATE_NOOP3("Languages", "English",
                                    "The name of the language of this translation, in it");

std::unique_ptr<QTranslator> &programTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// One system language ("pt-BR", "zh-Hans-CN", "es-419", "fr") against the shipped ones.
QString match(const QString &uiLanguage, const QStringList &shipped)
{
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::C)
        return QString();
    const QString name = locale.name(); // "pt_BR", "zh_CN", "es_ES"
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en"))
        return QStringLiteral("en");
    if (shipped.contains(name))
        return name;
    if (shipped.contains(language))
        return language;
    // Another country of a shipped language: Portuguese of Portugal reads the Brazilian
    // texts well, but Chinese in traditional script is a different writing.
    if (language == QLatin1String("zh") && locale.script() != QLocale::SimplifiedHanScript)
        return QString();
    for (const QString &code : shipped) {
        if (code.section(QLatin1Char('_'), 0, 0) == language)
            return code;
    }
    return QString();
}

std::unique_ptr<QTranslator> loaded(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator;
}

} // namespace

namespace Translations {

QStringList shippedLanguages()
{
    initResource();
    QStringList codes;
    const QStringList files =
        QDir(ResourceFolder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        codes.append(file.mid(Prefix.size(), file.size() - Prefix.size() - 3));
    return codes;
}

QString resolve(const QString &language, const QStringList &uiLanguages)
{
    const QStringList shipped = shippedLanguages();
    if (shipped.contains(language))
        return language;
    if (language == QLatin1String("en"))
        return QString();
    // Empty, or a language no longer shipped: the system decides.
    for (const QString &uiLanguage : uiLanguages) {
        const QString code = match(uiLanguage, shipped);
        if (code == QLatin1String("en"))
            return QString();
        if (!code.isEmpty())
            return code;
    }
    return QString();
}

QString install(const QString &language)
{
    const QString code = resolve(language, QLocale::system().uiLanguages());
    for (auto *translator : {&programTranslator(), &qtTranslator()}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    QLocale::setDefault(localeFor(code, QLocale::system()));
    InterfaceLanguage::setCurrent(code);
    qCDebug(lcApp).noquote() << "Interface language:"
                             << (code.isEmpty() ? QStringLiteral("en") : code);
    if (code.isEmpty())
        return code;

    programTranslator() = loaded(Prefix + code, ResourceFolder);
    if (programTranslator())
        QCoreApplication::installTranslator(programTranslator().get());
    else
        qWarning() << "Translations: cannot load" << Prefix + code;
    // "qt_" gathers Qt's modules (base, declarative, controls, multimedia); some
    // languages ship only the base module.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    qtTranslator() = loaded(QStringLiteral("qt_") + code, qtFolder);
    if (!qtTranslator())
        qtTranslator() = loaded(QStringLiteral("qtbase_") + code, qtFolder);
    if (qtTranslator())
        QCoreApplication::installTranslator(qtTranslator().get());
    return code;
}

QLocale localeFor(const QString &code, const QLocale &system)
{
    const QLocale wanted(code.isEmpty() ? QStringLiteral("en_US") : code);
    if (system.language() == wanted.language() && system.script() == wanted.script())
        return system;
    return wanted;
}

QString current()
{
    return InterfaceLanguage::current();
}

QString nativeName(const QString &code)
{
    QTranslator translator;
    if (translator.load(Prefix + code, ResourceFolder)) {
        const QString name =
            translator.translate("Languages", LanguageName.source, LanguageName.comment);
        if (!name.isEmpty())
            return name;
    }
    const QString name = QLocale(code).nativeLanguageName();
    return name.isEmpty() ? code : name;
}

} // namespace Translations
