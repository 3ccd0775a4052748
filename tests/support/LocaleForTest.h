#pragma once
// The whole process under another locale for one test, as if the user had started it so: the
// system's locales first, then those the build made from glibc's sources (tests/locales), for a
// machine that has none generated. LANGUAGE is cleared, as it would pick the language instead.

#include <QByteArray>

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <locale.h>

#ifndef SORVANE_TEST_LOCALES
#define SORVANE_TEST_LOCALES ""
#endif

// setlocale changes the whole process: it is made and undone on the test's own thread, around a
// test that has no port open, so no thread of ours reads the locale meanwhile.
// NOLINTBEGIN(concurrency-mt-unsafe)
struct LocaleForTest {
    bool active = false;

    explicit LocaleForTest(const QByteArray& name) : m_before(std::setlocale(LC_ALL, nullptr)) {
        m_language = qgetenv("LANGUAGE");
        qunsetenv("LANGUAGE");
        m_hadLocPath = qEnvironmentVariableIsSet("LOCPATH");
        m_locPath = qgetenv("LOCPATH");
        active = std::setlocale(LC_ALL, name.constData()) != nullptr;
        if (!active && *SORVANE_TEST_LOCALES) {
            qputenv("LOCPATH", SORVANE_TEST_LOCALES);
            active = std::setlocale(LC_ALL, name.constData()) != nullptr;
        }
        m_name = name;
    }

    ~LocaleForTest() {
        std::setlocale(LC_ALL, "C"); // leave the test folder's locales before LOCPATH goes
        if (m_hadLocPath)
            qputenv("LOCPATH", m_locPath);
        else
            qunsetenv("LOCPATH");
        if (!m_language.isNull())
            qputenv("LANGUAGE", m_language);
        std::setlocale(LC_ALL, m_before.constData());
    }

    LocaleForTest(const LocaleForTest&) = delete;
    LocaleForTest& operator=(const LocaleForTest&) = delete;

    // The C library's words for `english` in this locale's language, as UTF-8: read from its
    // catalogue directly, under the same language with UTF-8 characters.
    QByteArray Translated(const QByteArray& english) const {
        const QByteArray utf8 = m_name.left(m_name.indexOf('.')) + ".UTF-8";
        locale_t words = ::newlocale(LC_ALL_MASK, utf8.constData(), nullptr);
        if (!words)
            return {};
        const locale_t before = ::uselocale(words);
        const QByteArray text = ::dgettext("libc", english.constData());
        ::uselocale(before);
        ::freelocale(words);
        return text;
    }

private:
    QByteArray m_before;
    QByteArray m_language;
    QByteArray m_locPath;
    bool m_hadLocPath = false;
    QByteArray m_name;
};
// NOLINTEND(concurrency-mt-unsafe)
