#include "platform/language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform::language {

namespace {

// The translators installed now; removed before a new choice is installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

QString Env(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// "de_DE.UTF-8@euro" as "de_DE"; empty when the name is not a language at all. After the
// language: a country (DE), a region by its UN number (es_419, Latin America) or a script
// (zh_Hans).
QString LanguageName(const QString& entry) {
    static const QRegularExpression name(
        QStringLiteral("^([a-z]{2,3})(_(?:[A-Z]{2}|[0-9]{3}|[A-Z][a-z]{3}))?(?:[.@].*)?$"));
    const QRegularExpressionMatch match = name.match(entry);
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
}

// The catalogues that serve a language written by its script rather than its country.
QString CatalogueForScript(const QString& language) {
    if (language == QLatin1String("zh_Hans"))
        return QStringLiteral("zh_CN");
    if (language == QLatin1String("zh_Hant"))
        return QStringLiteral("zh_TW");
    return {};
}

bool HasCatalogue(const QString& folder, const QString& language) {
    return !language.isEmpty() &&
           QFile::exists(QStringLiteral("%1/sorvane_%2.qm").arg(folder, language));
}

// Loads a catalogue and installs it; a missing or damaged one is passed over.
bool Install(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || translator->isEmpty())
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    Installed().push_back(std::move(translator));
    return true;
}

bool& RightToLeftInstalled() {
    static bool rightToLeft = false; // set with the catalogues, on the user interface thread
    return rightToLeft;
}

void RemoveInstalled() {
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
}

} // namespace

QStringList RequestedLanguages() {
    QString messages = Env("LC_ALL");
    if (messages.isEmpty())
        messages = Env("LC_MESSAGES");
    if (messages.isEmpty())
        messages = Env("LANG");
    // As the C library: under the C locale the messages are English, whatever LANGUAGE says.
    if (messages.isEmpty() || messages == QLatin1String("C") ||
        messages == QLatin1String("POSIX") || messages.startsWith(QLatin1String("C.")))
        return {};
    const QString list = Env("LANGUAGE");
    const QStringList entries = list.isEmpty() ? QStringList{messages} : list.split(u':');
    QStringList languages;
    for (const QString& entry : entries)
        if (const QString language = LanguageName(entry); !language.isEmpty())
            languages.append(language);
    return languages;
}

QStringList AvailableLanguages() {
    QStringList languages{QStringLiteral("en")};
    const QStringList files =
        QDir(QLatin1String(kCatalogueFolder))
            .entryList({QStringLiteral("sorvane_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString language = file.mid(8, file.size() - 8 - 3);
        if (language != QLatin1String("en"))
            languages.append(language);
    }
    return languages;
}

QString InstallTranslations(const QStringList& requested, const QString& folder) {
    RemoveInstalled();
    if (!QCoreApplication::instance())
        return {};
    // English first, so that any language installed after it is asked before it.
    Install(QStringLiteral("sorvane_en"), folder);
    QString chosen;
    QString englishAsked; // "en_GB" where it came before any language that has a catalogue
    for (const QString& language : requested) {
        const QString base = language.section(u'_', 0, 0);
        if (base == QLatin1String("en")) {
            englishAsked = language;
            break; // English asked for before any other
        }
        // The country's own, the script's, then the language's; a catalogue that is missing or
        // damaged is passed over for the next one asked for.
        for (const QString& candidate : {language, CatalogueForScript(language), base}) {
            if (HasCatalogue(folder, candidate) &&
                Install(QStringLiteral("sorvane_") + candidate, folder)) {
                chosen = candidate;
                break;
            }
        }
        if (!chosen.isEmpty())
            break;
    }
    Qt::LayoutDirection direction = Qt::LeftToRight;
    if (!chosen.isEmpty()) {
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Qt's texts in the same language, where Debian's catalogues have them.
        if (!Install(QStringLiteral("qtbase_") + chosen, qtFolder))
            Install(QStringLiteral("qtbase_") + chosen.section(u'_', 0, 0), qtFolder);
        direction = QLocale(chosen).textDirection();
    }
    // Qt's own choices that follow the locale (its dialogs' names of days and months, the
    // direction of a text box) follow the language chosen here, not LANG where LANGUAGE chose
    // another; where nothing was chosen, the system's.
    if (!chosen.isEmpty())
        QLocale::setDefault(QLocale(chosen));
    else if (!englishAsked.isEmpty())
        QLocale::setDefault(QLocale(englishAsked));
    else
        QLocale::setDefault(QLocale::system());
    RightToLeftInstalled() = direction == Qt::RightToLeft;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(direction);
    return chosen;
}

QString Tr(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

QString Tr(const char* source, int count) {
    return QCoreApplication::translate(kContext, source, nullptr, count);
}

QString Isolated(const QString& value) {
    // Only where directions can mix: a left-to-right sentence around a left-to-right or neutral
    // value reads right as it is, and stays the same bytes for whoever reads it (a log, a test).
    const bool rightToLeftValue = std::any_of(value.begin(), value.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL ||
               direction == QChar::DirRLE || direction == QChar::DirRLO ||
               direction == QChar::DirRLI;
    });
    if (!RightToLeftInstalled() && !rightToLeftValue)
        return value;
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE: the value's own first letter sets its
    // direction, and digits alone read left to right.
    return QChar(0x2068) + value + QChar(0x2069);
}

} // namespace platform::language
