#pragma once
// The user's language: which catalogue renders the program's texts, and the rendering itself.
//
// Principles of operation: the English texts in the code are the source texts. Each is marked
// where it is written (QT_TRANSLATE_NOOP with the one context kContext, or QT_TRANSLATE_N_NOOP
// for a sentence with a count), so the catalogues can be refreshed from the sources, and it is
// rendered where it is shown (Tr), never where it is stored: a stored value and every comparison
// the program makes stay in English, whatever the language. The language is chosen once, at
// start-up, as the C library chooses the language of its own messages: LANGUAGE's list when the
// locale's messages are not the C locale's, else LC_ALL, LC_MESSAGES, LANG; each name falls back
// from language_COUNTRY (or _REGION, es_419, or _Script, zh_Hans for zh_CN) to language (pt_BR
// to pt, never zh_TW to zh_CN); English when nothing fits or a name is malformed. The English
// catalogue under every language holds the forms of English counts ("1 time"). Qt's own texts
// (an edit box's menu, a dialog's buttons) come from Qt's catalogues for the same language, Qt's
// default locale is the language chosen, and a right-to-left language turns the layout around.
// A catalogue that is missing, empty or damaged is passed over for the next one asked for, and
// at the end of the list for English: never a failure.

#include "platform/language/marks.h"

#include <QString>
#include <QStringList>

namespace platform::language {

// The context every marked text is in.
inline constexpr const char* kContext = "Sorvane";

// A marked text of the program's, as a control is given it: the control shows its translation
// and reads back the English source. Anything given as a plain string is data (a count, a rate,
// a device's name, what the user typed) and is shown as it is, never looked up.
struct Marked {
    const char* source;
};

// The languages the user asks for, most wanted first, as the C library reads the environment:
// empty under the C locale or when nothing is set.
QStringList RequestedLanguages();

// Where the catalogues are: ":/i18n/sorvane_<language>.qm" (the resources carry them).
inline constexpr const char* kCatalogueFolder = ":/i18n";

// Installs the English catalogue and the first of `requested` that has a catalogue, with Qt's own
// for it, and sets the layout direction; undoes any earlier call first. Returns the language
// installed ("de", "pt_BR"), or "" for English. Needs the application object.
// `folder` holds the catalogues (tests give another).
QString InstallTranslations(const QStringList& requested,
                            const QString& folder = QLatin1String(kCatalogueFolder));
inline QString InstallTranslations() {
    return InstallTranslations(RequestedLanguages());
}

// The languages there is a catalogue for, English first.
QStringList AvailableLanguages();

// `source` (a marked text, UTF-8) in the installed language; `count` fills "%n" in a sentence
// marked with a count.
QString Tr(const char* source);
QString Tr(const char* source, int count);

// A value to put into a sentence (what the user typed, a device's name, a number), isolated so
// it keeps its own direction inside a sentence of the other: "250000" reads left to right in an
// Arabic sentence, and an Arabic word stays whole in an English one. Where neither the language
// nor the value is right to left, the value as it is: nothing can mix.
QString Isolated(const QString& value);

} // namespace platform::language
