#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface language: the program's own translation and Qt's (standard buttons,
// file dialogs, command-line help), installed on the application object. Data files,
// their names and the summaries never pass through these translators.
namespace Translations {

// Codes of the shipped translations ("de", "pt_BR", ...), sorted.
QStringList shippedLanguages();

// The shipped language to use for `language`: the code itself when shipped, "en" as
// English, otherwise (empty, or a language no longer shipped) the first of the system's
// languages (QLocale::system().uiLanguages()) that is shipped or English. The result
// is a shipped code, or empty for English, the language of the sources.
QString resolve(const QString &language, const QStringList &uiLanguages);

// Replaces the translators installed by an earlier call with those of `language`
// (empty: the system's languages) and returns the code used, empty for English.
// Qt's own translation is added when the system has it; without it Qt's texts stay
// English and nothing fails.
QString install(const QString &language);

// The locale that writes dates, times and numbers on the screens for the interface
// language `code` (empty for English): the system's own when it speaks that language in
// the same script (its country's conventions), otherwise the language's main country.
// install() makes it the default QLocale. Data files never use it.
QLocale localeFor(const QString &code, const QLocale &system);

// The code installed by the last install(), empty for English.
QString current();

// The language's name in that language ("Español", "简体中文").
QString nativeName(const QString &code);

} // namespace Translations
