// Every text the program shows or says is marked for translation. Under the pseudo-language
// (i18n/make_pseudo.py: every letter accented, a third longer, in brackets) each text of the
// window, its menus, tooltips, status prompts, boxes, the About box and what the screen reader is
// told shows in the pseudo form: one that shows plain was never marked, and would stay English in
// every language. Data stays as it is: numbers, the column ruler, device names, the name Sorvane.

#include "AccessibilityActive.h"
#include "MessageBoxRecorder.h"
#include "TempConfigHome.h"
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/SorvaneApp.h"
#include "platform/language/language.h"
#include "platform/speech/screen_reader.h"
#include "res/resource.h"
#include "terminal/SorvaneView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#ifndef SORVANE_PSEUDO_CATALOGUE
#define SORVANE_PSEUDO_CATALOGUE ""
#endif

namespace {

using platform::speech::RegistryListener;
using platform::speech::ScreenReader;
using platform::speech::ScreenReaderFacts;

constexpr QChar kPseudoOpen = QChar(0x27e6);

// Words of the program that are no words of a language.
bool IsData(const QString& text) {
    static const QStringList data = {QStringLiteral("Sorvane"), QStringLiteral("loop://")};
    if (data.contains(text) || text.startsWith(QLatin1String("|--------10")))
        return true;
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

class Texts {
public:
    void Add(const QString& where, const QString& text) {
        if (!text.isEmpty() && !text.contains(kPseudoOpen) && !IsData(text))
            m_plain.append(where + QStringLiteral(": \"") + text + u'"');
    }
    // A widget and what a screen reader is told of it.
    void AddWidget(const QString& where, QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            Add(where, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(where, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            Add(where, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                Add(where + QStringLiteral(" item"), combo->itemText(i));
        Add(where + QStringLiteral(" name"), widget->accessibleName());
        Add(where + QStringLiteral(" description"), widget->accessibleDescription());
        Add(where + QStringLiteral(" tooltip"), widget->toolTip());
        Add(where + QStringLiteral(" title"),
            widget->isWindow() ? widget->windowTitle() : QString());
    }
    void AddMenu(QMenu* menu) {
        Add(QStringLiteral("menu"), menu->title());
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            Add(QStringLiteral("menu item"), item->text().section(u'\t', 0, 0));
            Add(QStringLiteral("status prompt"), item->statusTip());
            if (item->toolTip() != item->text().remove(u'&'))
                Add(QStringLiteral("tooltip"), item->toolTip());
        }
    }
    const QStringList& Plain() const { return m_plain; }

private:
    QStringList m_plain;
};

// The notification a window carries for the screen reader (what it is told to say), if any.
QString Said(QWidget* window) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(child);
        if (node && node->role() == QAccessible::Notification)
            return node->text(QAccessible::Name);
    }
    return {};
}

} // namespace

class TestMarked : public QObject {
    Q_OBJECT

private slots:
    void everyTextShowsInTheLanguage();
};

void TestMarked::everyTextShowsInTheLanguage() {
    const QString folder = QFileInfo(QStringLiteral(SORVANE_PSEUDO_CATALOGUE)).absolutePath();
    QVERIFY2(QFileInfo::exists(QStringLiteral(SORVANE_PSEUDO_CATALOGUE)), SORVANE_PSEUDO_CATALOGUE);
    QCOMPARE(platform::language::InstallTranslations({QStringLiteral("qps")}, folder),
             QStringLiteral("qps"));
    // A screen reader that hears no announcements: what it is told shows as a notification.
    const AccessibilityActive accessibility;
    ScreenReaderFacts facts;
    facts.active = true;
    facts.listeners.push_back(RegistryListener{
        {QStringLiteral("focus:"), QStringLiteral("object:text-changed:insert")}, 43});
    ScreenReader::Assume(facts);
    {
        TempConfigHome home;
        MessageBoxRecorder boxes;
        CSorvaneApp app;
        QVERIFY(app.InitInstance({}));
        CMainFrame* frame = app.MainFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        CSorvaneView* view = app.View();
        Texts texts;
        texts.AddWidget(QStringLiteral("window"), frame);
        for (QWidget* widget : frame->findChildren<QWidget*>())
            if (!qobject_cast<QMenu*>(widget))
                texts.AddWidget(widget->objectName().isEmpty()
                                    ? QString::fromLatin1(widget->metaObject()->className())
                                    : widget->objectName(),
                                widget);
        for (QAction* title : frame->menuBar()->actions())
            texts.AddMenu(title->menu());
        texts.Add(QStringLiteral("status bar"), frame->statusBar()->currentMessage());

        // The boxes a user meets first: a send with no port, a rate that is none.
        view->OnSend1();
        view->SetDlgItemText(IDC_EDIT_DEVICE, "loop://");
        auto* baudrate = qobject_cast<QComboBox*>(view->GetDlgItem(IDC_COMBO_BAUDRATE));
        QVERIFY(baudrate);
        baudrate->lineEdit()->selectAll();
        QTest::keyClicks(baudrate->lineEdit(), QStringLiteral("fast"));
        view->OnOpenCom();
        QVERIFY(boxes.Count() >= 2);
        for (const auto& box : boxes.Boxes()) {
            texts.Add(QStringLiteral("box"), QString::fromUtf8(box.text));
            texts.Add(QStringLiteral("box caption"), QString::fromUtf8(box.caption));
        }
        // What the screen reader is told as the port opens and closes.
        baudrate->lineEdit()->selectAll();
        QTest::keyClicks(baudrate->lineEdit(), QStringLiteral("9600"));
        view->OnOpenCom();
        QVERIFY(view->m_hComm.load() != nullptr);
        QTRY_VERIFY(!Said(frame).isEmpty());
        texts.Add(QStringLiteral("said when opened"), Said(frame));
        view->OnCloseCom();
        texts.Add(QStringLiteral("said when closed"), Said(frame));

        CAboutDlg about(frame);
        texts.AddWidget(QStringLiteral("about"), &about);
        for (QWidget* widget : about.findChildren<QWidget*>())
            texts.AddWidget(QStringLiteral("about ") + widget->metaObject()->className(), widget);

        QVERIFY2(texts.Plain().isEmpty(), qPrintable(texts.Plain().join(u'\n')));
        frame->close();
    }
    ScreenReader::Unassume();
    platform::language::InstallTranslations({});
}

QTEST_MAIN(TestMarked)
#include "test_marked.moc"
