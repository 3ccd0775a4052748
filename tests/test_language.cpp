// The user's language: which catalogue the environment chooses, what a bad one gives, the plural
// forms, stored values that stay the same in every language, the form mirrored for a
// right-to-left language with its data left to right, and every text of the window whole in its
// control in every catalogue (run at scale 1 and 2 by ctest).

#include "MessageBoxRecorder.h"
#include "StoreHome.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/SorvaneApp.h"
#include "platform/language/language.h"
#include "platform/ui/language_style.h"
#include "platform/ui/port_completion.h"
#include "platform/ui/widgets.h"
#include "res/resource.h"
#include "res/strings.h"
#include "terminal/SorvaneView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

using platform::language::InstallTranslations;
using platform::language::Tr;

using Environment = QMap<QByteArray, QByteArray>;

namespace {

// The environment variables that choose a language, set for one test and put back after it.
class LanguageEnvironment {
public:
    explicit LanguageEnvironment(const QMap<QByteArray, QByteArray>& values) {
        for (const char* name : kNames) {
            m_before.insert(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
            if (values.contains(name))
                qputenv(name, values.value(name));
            else
                qunsetenv(name);
        }
    }
    ~LanguageEnvironment() {
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
            if (const std::optional<QByteArray>& before = it.value(); before.has_value())
                qputenv(it.key().constData(), before.value());
            else
                qunsetenv(it.key().constData());
        }
    }
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QMap<QByteArray, std::optional<QByteArray>> m_before;
};

// One language installed for the life of the object; English again after it.
struct LanguageForTest {
    QString installed;
    explicit LanguageForTest(const QString& language)
        : installed(InstallTranslations({language})) {}
    ~LanguageForTest() { InstallTranslations({}); }
    LanguageForTest(const LanguageForTest&) = delete;
    LanguageForTest& operator=(const LanguageForTest&) = delete;
};

QStringList Translations() {
    QStringList languages = platform::language::AvailableLanguages();
    return languages;
}

// The room a control gives its text, and the text as shown: a cut text is wider than its room.
struct Fit {
    QString where;
    QString text;
    int needed = 0;
    int room = 0;
    bool inInk = false; // needed and room are the dark pixels drawn with and without room
};

// The dark pixels `label` draws at `size`: a copy of it drawn alone, anchored at its start and top.
int InkOf(const QLabel* label, QSize size) {
    QLabel copy;
    copy.setAttribute(Qt::WA_DontShowOnScreen);
    copy.setFont(label->font());
    copy.setTextFormat(label->textFormat());
    copy.setWordWrap(label->wordWrap());
    copy.setLayoutDirection(label->layoutDirection());
    copy.setAlignment(Qt::AlignLeading | Qt::AlignTop);
    copy.setText(label->text());
    copy.resize(size);
    const qreal ratio = label->devicePixelRatioF();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    copy.render(&image, {}, {}, QWidget::DrawChildren);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

int TextWidth(const QWidget* widget, const QString& text) {
    // A mnemonic's ampersand is not drawn.
    QString shown = text;
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return widget->fontMetrics().horizontalAdvance(shown);
}

// The width a push button draws its caption in, inside its frame and margins.
int ButtonRoom(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

Fit FitOf(QWidget* control) {
    Fit fit;
    fit.where = control->objectName().isEmpty()
                    ? QString::fromLatin1(control->metaObject()->className())
                    : control->objectName();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // Judged as drawn: what the label shows in its own room against what it shows with
        // room to spare below and beside (every font its letters take counted, a fallback font
        // for another script being taller than the form's). A cut text shows less.
        fit.text = label->text();
        fit.room = InkOf(label, label->size());
        fit.needed = InkOf(label, label->size() + QSize(label->wordWrap() ? 0 : 400, 60));
        fit.inInk = true;
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        fit.text = check->text();
        fit.needed = TextWidth(check, fit.text);
        const QRect room =
            check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        fit.room = room.width();

    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        fit.text = button->text();
        fit.needed = TextWidth(button, fit.text);
        fit.room = ButtonRoom(button);

    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        fit.text = group->title();
        fit.needed = TextWidth(group, fit.text) + 2 * group->fontMetrics().averageCharWidth();
        fit.room = group->width();
    }
    return fit;
}

QList<Fit> ComboFits(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    QList<Fit> fits;
    for (int i = 0; i < combo->count(); ++i)
        fits.append({combo->objectName() + QStringLiteral(" item %1").arg(i), combo->itemText(i),
                     TextWidth(combo, combo->itemText(i)), field.width()});
    return fits;
}

// Everything the main window shows in words, measured against its room.
QList<Fit> WindowFits(CMainFrame* frame, CSorvaneView* view) {
    QList<Fit> fits;
    for (QWidget* control : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* combo = qobject_cast<QComboBox*>(control))
            fits += ComboFits(combo);
        else if (const Fit fit = FitOf(control); !fit.text.isEmpty())
            fits.append(fit);
    }
    // The send buttons' other caption and the format buttons' other format.
    for (const char* caption : {QT_TRANSLATE_NOOP("Sorvane", "Stop"), "HEX"}) {
        auto* button = qobject_cast<QPushButton*>(view->GetDlgItem(IDC_BUTTON_SEND1));
        fits.append({QStringLiteral("send or format button"), Tr(caption),
                     TextWidth(button, Tr(caption)), ButtonRoom(button)});
    }
    // The menu bar's titles side by side across the window.
    int titles = 0;
    QMenuBar* bar = frame->menuBar();
    for (QAction* action : bar->actions())
        titles += bar->actionGeometry(action).width();
    fits.append({QStringLiteral("menu bar"), QStringLiteral("(all titles)"), titles, bar->width()});
    // The status bar: the longest prompt beside the lock-key panes, and each pane's word.
    QStatusBar* status = frame->statusBar();
    int panes = 0;
    for (QLabel* pane :
         status->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^indicator")))) {
        panes += pane->width() + status->layout()->spacing();
        for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
            if (pane->objectName() == QStringLiteral("indicator%1").arg(id))
                fits.append({pane->objectName(), ShownResString(id),
                             TextWidth(pane, ShownResString(id)), pane->minimumWidth()});
    }
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->statusTip().isEmpty())
                fits.append({QStringLiteral("status prompt of ") + item->text(), item->statusTip(),
                             TextWidth(status, item->statusTip()), status->width() - panes - 8});
    return fits;
}

// Two of the form's controls that share pixels (a group box and what stands in it apart), or "".
QString Overlap(QWidget* form) {
    const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* one : controls)
        for (QWidget* other : controls) {
            if (one >= other || !one->geometry().intersects(other->geometry()))
                continue;
            if ((qobject_cast<QGroupBox*>(one) && one->geometry().contains(other->geometry())) ||
                (qobject_cast<QGroupBox*>(other) && other->geometry().contains(one->geometry())))
                continue;
            const auto name = [](QWidget* control) {
                const QString text = FitOf(control).text;
                return control->objectName() + QStringLiteral(" \"") + text + u'"';
            };
            return name(one) + QStringLiteral(" overlaps ") + name(other);
        }
    return {};
}

QString Cut(const QList<Fit>& fits) {
    for (const Fit& fit : fits) {
        if (fit.inInk && fit.needed > fit.room)
            return QStringLiteral("%1: \"%2\" is cut: %3 dark pixels of %4 show")
                .arg(fit.where, fit.text)
                .arg(fit.room)
                .arg(fit.needed);
        if (fit.needed > fit.room)
            return QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                .arg(fit.where, fit.text)
                .arg(fit.needed)
                .arg(fit.room);
    }
    return {};
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void requestedAsTheCLibraryReadsIt_data();
    void requestedAsTheCLibraryReadsIt();
    void chosenCatalogue_data();
    void chosenCatalogue();
    void badCatalogueIsPassedOver_data();
    void badCatalogueIsPassedOver();
    void qtsDefaultLocaleIsTheChosenLanguage_data();
    void qtsDefaultLocaleIsTheChosenLanguage();
    void pluralFormsOfTheLanguage_data();
    void pluralFormsOfTheLanguage();
    void storedValuesAreTheSameInEveryLanguage_data();
    void storedValuesAreTheSameInEveryLanguage();
    void integerPromptInTheLanguage_data();
    void integerPromptInTheLanguage();
    void rightToLeftMirrorsTheFormButNotTheData();
    void wordsAreTranslatedDataIsNot();
    void qtsOwnTextsInTheSameLanguage();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
};

void TestLanguage::requestedAsTheCLibraryReadsIt_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("requested");
    using E = Environment;
    QTest::newRow("LANG") << E{{"LANG", "de_DE.UTF-8"}} << QStringList{"de_DE"};
    QTest::newRow("LC_MESSAGES over LANG")
        << E{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}} << QStringList{"tr_TR"};
    QTest::newRow("LC_ALL over both")
        << E{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}
        << QStringList{"ja_JP"};
    QTest::newRow("LANGUAGE's list") << E{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt_BR:pt:en"}}
                                     << QStringList{"pt_BR", "pt", "en"};
    QTest::newRow("LANGUAGE under C") << E{{"LANG", "C"}, {"LANGUAGE", "de"}} << QStringList{};
    QTest::newRow("LANGUAGE under C.UTF-8")
        << E{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "fr"}} << QStringList{};
    QTest::newRow("nothing set") << E{} << QStringList{};
    QTest::newRow("modifier") << E{{"LANG", "sr_RS.UTF-8@latin"}} << QStringList{"sr_RS"};
    QTest::newRow("malformed LANG") << E{{"LANG", "../../etc/passwd"}} << QStringList{};
    QTest::newRow("malformed LANGUAGE entries")
        << E{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ":x-y:DE:fr_fr:it"}} << QStringList{"it"};
    QTest::newRow("a region by its number, a script")
        << E{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es_419:zh_Hans:sr_Latn@latin"}}
        << QStringList{"es_419", "zh_Hans", "sr_Latn"};
}

void TestLanguage::requestedAsTheCLibraryReadsIt() {
    QFETCH(Environment, environment);
    QFETCH(QStringList, requested);
    const LanguageEnvironment set(environment);
    QCOMPARE(platform::language::RequestedLanguages(), requested);
}

void TestLanguage::chosenCatalogue_data() {
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("openComReads");
    QTest::newRow("German") << QStringList{"de_DE"} << "de" << "COM öffnen";
    QTest::newRow("Brazil's Portuguese") << QStringList{"pt_BR"} << "pt_BR" << "Abrir COM";
    QTest::newRow("Portugal's: no catalogue") << QStringList{"pt_PT"} << "" << "Open Com";
    QTest::newRow("Taiwan's Chinese") << QStringList{"zh_TW"} << "zh_TW" << "開啟 COM 埠";
    QTest::newRow("Hong Kong's Chinese is never the simplified, nor Taiwan's")
        << QStringList{"zh_HK", "fr"} << "fr" << "Ouvrir COM";
    QTest::newRow("Canadian French falls back to French") << QStringList{"fr_CA"} << "fr"
                                                          << "Ouvrir COM";
    QTest::newRow("English before German") << QStringList{"en_GB", "de"} << "" << "Open Com";
    QTest::newRow("an unknown language, then German") << QStringList{"xx", "de"} << "de"
                                                      << "COM öffnen";
    QTest::newRow("nothing") << QStringList{} << "" << "Open Com";
    QTest::newRow("Latin America's Spanish falls back to Spanish")
        << QStringList{"es_419"} << "es" << "Abrir COM";
    QTest::newRow("Chinese in simplified script") << QStringList{"zh_Hans"} << "zh_CN"
                                                  << "打开串口";
    QTest::newRow("Chinese in traditional script is never the simplified")
        << QStringList{"zh_Hant", "fr"} << "zh_TW" << "開啟 COM 埠";
}

void TestLanguage::chosenCatalogue() {
    QFETCH(QStringList, requested);
    QFETCH(QString, chosen);
    QFETCH(QString, openComReads);
    if (!chosen.isEmpty() && !Translations().contains(chosen))
        QSKIP("no catalogue for this language yet");
    const LanguageForTest language(requested.value(0));
    QCOMPARE(InstallTranslations(requested), chosen);
    QCOMPARE(Tr("Open Com"), openComReads);
}

void TestLanguage::badCatalogueIsPassedOver_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a catalogue") << QByteArray("<TS version=\"2.1\"></TS>\n");
    QTest::newRow("a catalogue's head, cut") << QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95", 8);
}

void TestLanguage::badCatalogueIsPassedOver() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("sorvane_de.qm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(InstallTranslations({QStringLiteral("de")}, folder.path()), QString());
    QCOMPARE(Tr("Open Com"), QStringLiteral("Open Com"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // Passed over for the next language asked for, as a missing one is.
    QVERIFY(QFile::copy(QStringLiteral(":/i18n/sorvane_fr.qm"),
                        folder.filePath(QStringLiteral("sorvane_fr.qm"))));
    QCOMPARE(InstallTranslations({QStringLiteral("de"), QStringLiteral("fr")}, folder.path()),
             QStringLiteral("fr"));
    QCOMPARE(Tr("Open Com"), QStringLiteral("Ouvrir COM"));
    InstallTranslations({});
}

void TestLanguage::qtsDefaultLocaleIsTheChosenLanguage_data() {
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << QStringList{"de"} << "de_DE";
    QTest::newRow("Brazil's Portuguese") << QStringList{"pt_BR"} << "pt_BR";
    QTest::newRow("English asked for before German") << QStringList{"en_GB", "de"} << "en_GB";
    QTest::newRow("nothing asked for: the system's") << QStringList{} << QLocale::system().name();
}

void TestLanguage::qtsDefaultLocaleIsTheChosenLanguage() {
    QFETCH(QStringList, requested);
    QFETCH(QString, locale);
    // Whatever the system's locale (LANG), as when LANGUAGE asks for another language.
    InstallTranslations(requested);
    QCOMPARE(QLocale().name(), locale);
    InstallTranslations({});
    QCOMPARE(QLocale().name(), QLocale::system().name());
}

void TestLanguage::pluralFormsOfTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("English") << "en" << QList<int>{0, 1, 2, 21}
                             << QStringList{"Send run ended: sent 0 times.",
                                            "Send run ended: sent 1 time.",
                                            "Send run ended: sent 2 times.",
                                            "Send run ended: sent 21 times."};
    // Three forms: one (1, 21), few (2-4, 22), many (0, 5-20, 11).
    QTest::newRow("Russian") << "ru" << QList<int>{1, 2, 5, 11, 21, 22}
                             << QStringList{"Серия посылок завершена: послано 1 раз.",
                                            "Серия посылок завершена: послано 2 раза.",
                                            "Серия посылок завершена: послано 5 раз.",
                                            "Серия посылок завершена: послано 11 раз.",
                                            "Серия посылок завершена: послано 21 раз.",
                                            "Серия посылок завершена: послано 22 раза."};
    // Six forms: zero, one, two, few (3-10), many (11-99), other (100).
    QTest::newRow("Arabic") << "ar" << QList<int>{0, 1, 2, 3, 11, 100}
                            << QStringList{"انتهت جولة الإرسال: عدد مرات الإرسال 0.",
                                           "انتهت جولة الإرسال: تم الإرسال 1 مرة.",
                                           "انتهت جولة الإرسال: عدد مرات الإرسال 2.",
                                           "انتهت جولة الإرسال: تم الإرسال 3 مرات.",
                                           "انتهت جولة الإرسال: تم الإرسال 11 مرة.",
                                           "انتهت جولة الإرسال: تم الإرسال 100 مرة."};
}

void TestLanguage::pluralFormsOfTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, sentences);
    const LanguageForTest installed(language);
    for (qsizetype i = 0; i < counts.size(); ++i)
        QCOMPARE(Tr(kSpokenRunEnded, counts[i]), sentences[i]);
}

void TestLanguage::storedValuesAreTheSameInEveryLanguage_data() {
    QTest::addColumn<QString>("savedUnder");
    for (const QString& language : Translations())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguage::storedValuesAreTheSameInEveryLanguage() {
    // The form set through its controls under one language, saved, then loaded and saved again
    // under every other: the file does not change by a byte.
    QFETCH(QString, savedUnder);
    StoreHome store;
    MessageBoxRecorder boxes;
    QByteArray saved;
    {
        const LanguageForTest language(savedUnder);
        CSorvaneView view;
        view.OnInitialUpdate();
        // As the user picks: Even parity, hex received, a line in hex.
        for (const auto& [id, index] : {std::pair{IDC_COMBO_PARITY, 2}, {IDC_COMBO_RXFORMAT, 1}}) {
            auto* combo = qobject_cast<QComboBox*>(view.GetDlgItem(id));
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
        qobject_cast<QLineEdit*>(view.GetDlgItem(IDC_EDIT_SEND2))->setText(QStringLiteral("hello"));
        qobject_cast<QPushButton*>(view.GetDlgItem(IDC_BUTTON_FORMAT2))->click();
        view.DestroyWindow();
        QFile file(store.home.SettingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        saved = file.readAll();
    }
    QVERIFY(saved.contains("Parity=2"));
    QVERIFY(saved.contains("ReceiveFormat=1"));
    const QStringList others = Translations() << QString(); // and no catalogue at all
    for (const QString& other : others) {
        const LanguageForTest language(other);
        CSorvaneView view;
        view.OnInitialUpdate();
        QCOMPARE(view.m_cbParity.GetCurSel(), 2);
        QCOMPARE(view.IsHexFormat(IDC_BUTTON_FORMAT2), 1);
        view.DestroyWindow();
        QFile file(store.home.SettingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
    }
}

void TestLanguage::integerPromptInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("German") << "de" << "Bitte geben Sie eine ganze Zahl ein.";
    QTest::newRow("Japanese") << "ja" << "整数を入力してください。";
    QTest::newRow("Arabic") << "ar" << "يرجى إدخال عدد صحيح.";
}

// The framework's own prompt, shown in every language, reads in the user's.
void TestLanguage::integerPromptInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, prompt);
    const LanguageForTest chosen(language);
    QCOMPARE(chosen.installed, language);
    MessageBoxRecorder boxes;
    CSorvaneView view;
    view.OnInitialUpdate();
    view.SetDlgItemText(IDC_EDIT_REPEAT, "many");
    QCOMPARE(view.UpdateData(TRUE), FALSE);
    QCOMPARE(QString::fromUtf8(boxes.LastText()), prompt);
}

void TestLanguage::rightToLeftMirrorsTheFormButNotTheData() {
    if (!Translations().contains(QStringLiteral("ar")))
        QSKIP("no right-to-left catalogue yet");
    const LanguageForTest language(QStringLiteral("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    MessageBoxRecorder boxes;
    CSorvaneView view;
    view.OnInitialUpdate();
    // The Baudrate label reads before its box, so it stands to the box's right.
    QWidget* baudrate = view.GetDlgItem(IDC_COMBO_BAUDRATE);
    const auto labels = view.findChildren<QLabel*>();
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [baudrate](QLabel* each) { return each->buddy() == baudrate; });
    QVERIFY(label != labels.end());
    QVERIFY((*label)->geometry().left() >= baudrate->geometry().right());
    // The received box stands on the right, where the template's left is.
    QCOMPARE(view.GetDlgItem(IDC_EDIT_RECEIVE)->geometry().right(), view.width() - 10 - 1);
    // Bytes read left to right: the received box, the send lines, the device.
    for (int id : {IDC_EDIT_RECEIVE, IDC_EDIT_SEND1, IDC_EDIT_SEND7, IDC_EDIT_DEVICE})
        QCOMPARE(view.GetDlgItem(id)->layoutDirection(), Qt::LeftToRight);
    // So does the column ruler over the received box, which counts its columns.
    const auto ruler = std::find_if(labels.begin(), labels.end(), [](QLabel* each) {
        return each->text() == QLatin1String("|--------10--------20--------30--------40--------50");
    });
    QVERIFY(ruler != labels.end());
    QCOMPARE((*ruler)->layoutDirection(), Qt::LeftToRight);
    QCOMPARE((*ruler)->geometry().left(), view.GetDlgItem(IDC_EDIT_RECEIVE)->geometry().left());
    // The arrows go where they point on the mirrored form: DTR stands left of RTS.
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(view.GetDlgItem(IDC_CHECK_DTR)->geometry().right() <
            view.GetDlgItem(IDC_CHECK_RTS)->geometry().left());
    view.GetDlgItem(IDC_CHECK_RTS)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), view.GetDlgItem(IDC_CHECK_DTR));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), view.GetDlgItem(IDC_CHECK_RTS));
    // The Device box's completion lists device names, which read left to right as the box does.
    auto* device = qobject_cast<QLineEdit*>(view.GetDlgItem(IDC_EDIT_DEVICE));
    platform::ui::AttachPortCompletion(device); // as the program does to its view
    QVERIFY(device && device->completer());
    QCOMPARE(device->completer()->popup()->layoutDirection(), Qt::LeftToRight);
    // The About box reads from the right: its icon on the right, its button on the left.
    CAboutDlg about(&view);
    QWidget* icon = about.findChild<QLabel*>(QStringLiteral("icon"));
    QWidget* ok = about.findChild<QPushButton*>();
    QVERIFY(icon && ok);
    QVERIFY(icon->geometry().left() > about.width() / 2);
    QVERIFY(ok->geometry().right() < about.width() / 2);
    // Mnemonics are not underlined, so a word's letters stay joined; the ampersand still works.
    platform::ui::UseStyleForTheLanguage(); // as the program starts
    QCOMPARE(view.style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &view), 0);
    // A box's button carries its word alone, centred, clear of its borders: no icon beside it.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Sorvane"), QStringLiteral("COM1"),
                    QMessageBox::Ok, &view);
    QVERIFY(box.button(QMessageBox::Ok)->icon().isNull());
    view.DestroyWindow();
}

void TestLanguage::wordsAreTranslatedDataIsNot() {
    const LanguageForTest language(QStringLiteral("de"));
    MessageBoxRecorder boxes;
    CSorvaneView view;
    view.OnInitialUpdate();
    auto* button = qobject_cast<QPushButton*>(view.GetDlgItem(IDC_BUTTON_SEND1));
    auto* count = qobject_cast<QLabel*>(view.GetDlgItem(IDC_STATIC_COUNT));
    QVERIFY(button && count);
    // A caption of the program's shows in German and reads back in English.
    view.SetDlgItemText(IDC_BUTTON_SEND1, platform::language::Marked{"Stop"});
    QTRY_COMPARE(button->text(), QStringLiteral("Stopp"));
    QCOMPARE(view.GetDlgItemText(IDC_BUTTON_SEND1), CString("Stop"));
    // Data shows as it is, even where it reads like a word the catalogue has.
    view.SetDlgItemText(IDC_BUTTON_SEND1, CString("Stop"));
    QTRY_COMPARE(button->text(), QStringLiteral("Stop"));
    view.SetDlgItemText(IDC_STATIC_COUNT, CString("Send"));
    QTRY_COMPARE(count->text(), QStringLiteral("Send"));
    // A list's choices: the parities are words, the rates data.
    auto* parity = qobject_cast<QComboBox*>(view.GetDlgItem(IDC_COMBO_PARITY));
    auto* rate = qobject_cast<QComboBox*>(view.GetDlgItem(IDC_COMBO_BAUDRATE));
    QVERIFY(parity && rate);
    QCOMPARE(parity->itemText(0), QStringLiteral("Keine"));
    QCOMPARE(rate->itemText(2), QStringLiteral("9600"));
    view.DestroyWindow();
}

void TestLanguage::qtsOwnTextsInTheSameLanguage() {
    // An edit box's own menu, from Debian's Qt catalogue for the language.
    const LanguageForTest installed(QStringLiteral("de"));
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->text().section(u'\t', 0, 0));
    QVERIFY2(texts.contains(QStringLiteral("&Kopieren")), qPrintable(texts.join(u'|')));
}

void TestLanguage::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Translations())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguage::everyTextFitsItsControl() {
    QFETCH(QString, language);
    // Measured in glyphs of the language's script, never in a missing font's boxes.
    const QMap<QString, QFontDatabase::WritingSystem> scripts = {
        {"zh_CN", QFontDatabase::SimplifiedChinese},
        {"zh_TW", QFontDatabase::TraditionalChinese},
        {"ja", QFontDatabase::Japanese},
        {"ko", QFontDatabase::Korean},
        {"ar", QFontDatabase::Arabic},
        {"he", QFontDatabase::Hebrew},
        {"hi", QFontDatabase::Devanagari},
        {"th", QFontDatabase::Thai},
        {"el", QFontDatabase::Greek}};
    if (scripts.contains(language)) {
        const QStringList families = QFontDatabase::families(scripts.value(language));
        QVERIFY2(!families.isEmpty(),
                 "no font for this language's script (fonts-wqy-microhei has Chinese, Japanese and "
                 "Korean, fonts-noto-core Devanagari and Thai)");
        // Where the run names the CJK font to measure in, the form's words are drawn in it.
        const QString cjk = qEnvironmentVariable("SORVANE_CJK_FONT");
        if (!cjk.isEmpty() && QStringList{"zh_CN", "zh_TW", "ja", "ko"}.contains(language)) {
            QFont form(QStringLiteral("DejaVu Sans Mono"));
            form.setPixelSize(13);
            QTextLayout layout(QStringLiteral("数据位 資料位元 データ長 데이터 비트"), form);
            layout.beginLayout();
            layout.createLine().setLineWidth(10000);
            layout.endLayout();
            QStringList drawnIn;
            for (const QGlyphRun& run : layout.glyphRuns())
                drawnIn.append(run.rawFont().familyName());
            QVERIFY2(!drawnIn.isEmpty() &&
                         std::all_of(drawnIn.begin(), drawnIn.end(),
                                     [&cjk](const QString& family) {
                                         return family.startsWith(cjk) ||
                                                family == QLatin1String("DejaVu Sans Mono");
                                     }) &&
                         drawnIn.join(u',').contains(cjk),
                     qPrintable(drawnIn.join(u',')));
        }
    }
    const LanguageForTest installed(language);
    TempConfigHome home;
    MessageBoxRecorder boxes;
    CSorvaneApp app;
    QVERIFY(app.InitInstance({}));
    CMainFrame* frame = app.MainFrame();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // At scale 2 the text is drawn twice as large in device pixels, and judged so.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(frame->devicePixelRatio(), 2.0);
    // No control takes another's place, however much room its words took.
    const QString overlap = Overlap(app.View());
    QVERIFY2(overlap.isEmpty(), qPrintable(language + QStringLiteral(": ") + overlap));
    const QList<Fit> fits = WindowFits(frame, app.View());
    QVERIFY(fits.size() > 40);
    const QString cut = Cut(fits);
    QVERIFY2(cut.isEmpty(), qPrintable(language + QStringLiteral(": ") + cut));
    CAboutDlg about(frame);
    QList<Fit> aboutFits;
    for (QWidget* control : about.findChildren<QWidget*>())
        if (const Fit fit = FitOf(control); !fit.text.isEmpty())
            aboutFits.append(fit);
    const QString aboutCut = Cut(aboutFits);
    QVERIFY2(aboutCut.isEmpty(), qPrintable(language + QStringLiteral(": ") + aboutCut));
    frame->close();
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
