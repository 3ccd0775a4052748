// Form 101: the view's construction, the layout in pixels, the tab order, the data exchange and
// the format buttons, on the real widgets.
#include "EnglishCatalogue.h"
#include "MessageBoxRecorder.h"

#include "platform/ui/widgets.h"
#include "res/resource.h"
#include "res/sorvane_form.h"
#include "terminal/SorvaneView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The id of the form control that holds (or is) a widget, or -1.
int ControlId(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (widget->objectName().startsWith("control"))
            return widget->objectName().mid(7).toInt();
    return -1;
}

} // namespace

class TestForm : public QObject {
    Q_OBJECT
private slots:
    void newViewHasNothingOpenOrRunning();
    void formSizeInPixels();
    void controlRectangles_data();
    void controlRectangles();
    void englishWordsKeepTheFormAsWritten_data();
    void englishWordsKeepTheFormAsWritten();
    void columnRuler();
    void tabOrderFollowsTheTemplate();
    void tabSkipsDisabledControls();
    void arrowKeysStayInTheGroup();

    void integerText_data();
    void integerText();
    void refusedIntervalStopsTheRead();
    void writingLeavesAnUnchangedBoxAlone();
    void checkValuesOutsideRangeWriteAsZero();

    void formatButtons_data();
    void formatButtons();
    void choiceLists();
    void typingIntoAComboShowsWhatApplies_data();
    void typingIntoAComboShowsWhatApplies();
};

void TestForm::newViewHasNothingOpenOrRunning() {
    CSorvaneView view;
    QCOMPARE(view.m_hComm.load(), nullptr);
    QCOMPARE(view.m_nActiveSend.load(), 0);
    QCOMPARE(view.m_bCapture, 0);
    QVERIFY(view.m_strCapturePath.isEmpty());
    QCOMPARE(view.m_nRepeatNum.load(), 1);
    QCOMPARE(view.m_nInterval.load(), 0);
    QVERIFY(view.m_strDevice.isEmpty());
    QCOMPARE(view.m_hSendRequestEvent, nullptr);
    QVERIFY(!view.m_cbBaudrate.IsAttached()); // bound by the first exchange
    view.CFormView::OnInitialUpdate();
    QVERIFY(view.m_cbBaudrate.IsAttached());
    QCOMPARE(view.GetDlgItemText(IDC_EDIT_REPEAT), QByteArray("1"));
}

void TestForm::formSizeInPixels() {
    CSorvaneView view;
    QCOMPARE(view.size(), QSize(664, 548));
}

void TestForm::controlRectangles_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("pixels");
    // x * 2, y * 15 / 8 rounded half away from zero.
    QTest::newRow("receive box") << IDC_EDIT_RECEIVE << QRect(10, 47, 410, 206);
    QTest::newRow("Open Com") << IDC_BUTTON_OPEN << QRect(430, 263, 110, 26);
    QTest::newRow("line 7 Send") << IDC_BUTTON_SEND7 << QRect(590, 488, 70, 28);
    QTest::newRow("Add CR/LF") << IDC_CHECK_CRLF << QRect(556, 525, 104, 19);
}

void TestForm::controlRectangles() {
    QFETCH(int, id);
    QFETCH(QRect, pixels);
    CSorvaneView view;
    QCOMPARE(view.GetDlgItem(id)->geometry(), pixels);
}

void TestForm::englishWordsKeepTheFormAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("pixels");
    // The labels and buttons a longer language may widen: in English each has its template's
    // rectangle (x * 2, y * 15 / 8).
    QTest::newRow("Baudrate") << "Baudrate" << QRect(450, 47, 66, 15);
    QTest::newRow("Data Bits") << "Data Bits" << QRect(450, 84, 74, 15);
    QTest::newRow("Stop Bits") << "Stop Bits" << QRect(450, 122, 74, 15);
    QTest::newRow("Parity") << "Parity" << QRect(450, 159, 50, 15);
    QTest::newRow("Device") << "Device" << QRect(450, 197, 50, 15);
    QTest::newRow("Rx Format") << "Rx Format" << QRect(250, 263, 74, 15);
    QTest::newRow("Received Data") << "[ Received Data ]" << QRect(150, 9, 144, 15);
    QTest::newRow("Send Counter") << "Send Counter" << QRect(150, 525, 98, 15);
    QTest::newRow("Interval") << "Interval" << QRect(390, 525, 66, 15);
    QTest::newRow("ms") << "ms" << QRect(510, 525, 20, 15);
    QTest::newRow("Clear") << "Clear" << QRect(140, 263, 90, 19);
}

void TestForm::englishWordsKeepTheFormAsWritten() {
    QFETCH(QString, text);
    QFETCH(QRect, pixels);
    CSorvaneView view;
    view.OnInitialUpdate();
    QWidget* found = nullptr;
    for (QWidget* control : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* label = qobject_cast<QLabel*>(control);
        auto* button = qobject_cast<QAbstractButton*>(control);
        if ((label && label->text() == text) || (button && button->text() == text))
            found = control;
    }
    QVERIFY(found);
    QCOMPARE(found->geometry(), pixels);
    view.DestroyWindow();
}

void TestForm::columnRuler() {
    CSorvaneView view;
    bool found = false;
    for (QLabel* label : view.findChildren<QLabel*>())
        found |= label->text() == "|--------10--------20--------30--------40--------50";
    QVERIFY(found);
    QCOMPARE(QByteArray(kColumnRuler).size(), 51);
}

void TestForm::tabOrderFollowsTheTemplate() {
    CSorvaneView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.GetDlgItem(IDC_EDIT_RECEIVE)->setFocus();
    QList<int> order{ControlId(QApplication::focusWidget())};
    for (int i = 0; i < 35; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(ControlId(QApplication::focusWidget()));
    }
    QList<int> expected{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1011};
    for (int line = 1; line <= kSendLines; ++line)
        expected << SendEditId(line) << FormatButtonId(line) << SendButtonId(line);
    expected << 1034 << 1035 << 1036 << 1047;
    QCOMPARE(order, expected);
    // Shift+Tab goes back, out of the multi-line box too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // wraps to 1000
    QCOMPARE(ControlId(QApplication::focusWidget()), 1000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(ControlId(QApplication::focusWidget()), 1047);
}

void TestForm::tabSkipsDisabledControls() {
    CSorvaneView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.EnableDlgItem(IDC_BUTTON_CLOSE, false);
    view.GetDlgItem(IDC_COMBO_RXFORMAT)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(ControlId(QApplication::focusWidget()), IDC_CHECK_RTS);
}

void TestForm::arrowKeysStayInTheGroup() {
    CSorvaneView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // "Rx Format" starts the group 1007, 1008, 1010, 1011; "[ Send Data ]" starts the next one.
    view.GetDlgItem(IDC_CHECK_RTS)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(ControlId(QApplication::focusWidget()), IDC_CHECK_DTR);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(ControlId(QApplication::focusWidget()), IDC_COMBO_RXFORMAT); // wraps in the group
    view.GetDlgItem(IDC_CHECK_RTS)->setFocus();
    view.EnableDlgItem(IDC_BUTTON_CLOSE, false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(ControlId(QApplication::focusWidget()), IDC_COMBO_RXFORMAT); // skips the disabled
}

void TestForm::integerText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");
    QTest::newRow("blanks around") << " 25 " << true << 25;
    QTest::newRow("tab before") << "\t7" << true << 7;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("negative") << "-5" << true << -5;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("beyond 32 bits") << "99999999999" << true << 2147483647;
    QTest::newRow("below 32 bits") << "-99999999999" << true << int(-2147483647 - 1);
    QTest::newRow("unit after") << "25ms" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("minus zero") << "-0" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("two numbers") << "1 2" << false << 0;
    // Only the first 31 characters are read: what follows them is never seen.
    QTest::newRow("junk after 31 characters") << QString(30, ' ') + "7abc" << true << 7;
    QTest::newRow("digits cut at 31 characters") << QString(29, ' ') + "12345" << true << 12;
    QTest::newRow("number past 31 characters") << QString(31, ' ') + "5" << false << 0;
}

void TestForm::integerText() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    MessageBoxRecorder boxes;
    CSorvaneView view;
    view.show();
    view.CFormView::OnInitialUpdate();
    view.m_nRepeatNum = 1234;
    view.SetDlgItemText(IDC_EDIT_REPEAT, text.toLatin1());
    QCOMPARE(view.UpdateData(TRUE), accepted ? TRUE : FALSE);
    if (accepted) {
        QCOMPARE(view.m_nRepeatNum.load(), value);
        QCOMPARE(boxes.Count(), 0);
        return;
    }
    QCOMPARE(view.m_nRepeatNum.load(), 1234);
    QCOMPARE(boxes.Count(), 1);
    QCOMPARE(boxes.LastText(), QByteArray("Please enter an integer."));
    QCOMPARE(boxes.Boxes().last().caption, QByteArray("Sorvane"));
    QCOMPARE(boxes.Boxes().last().type, MB_ICONEXCLAMATION | MB_OK);
    auto* edit = qobject_cast<QLineEdit*>(view.GetDlgItem(IDC_EDIT_REPEAT));
    QCOMPARE(edit->selectedText(), text);
}

void TestForm::refusedIntervalStopsTheRead() {
    MessageBoxRecorder boxes;
    CSorvaneView view;
    view.CFormView::OnInitialUpdate();
    view.m_nInterval = 40;
    view.m_nRepeatNum = 3;
    view.SetDlgItemText(IDC_EDIT_INTERVAL, "abc");
    view.SetDlgItemText(IDC_EDIT_REPEAT, "9");
    view.SetDlgItemText(IDC_EDIT_DEVICE, "ttyUSB3");
    view.SetDlgItemText(IDC_EDIT_SEND7, "last line");
    static_cast<QCheckBox*>(view.GetDlgItem(IDC_CHECK_CRLF))->setChecked(true);
    static_cast<QCheckBox*>(view.GetDlgItem(IDC_CHECK_RTS))->setChecked(true);
    static_cast<QCheckBox*>(view.GetDlgItem(IDC_CHECK_DTR))->setChecked(true);

    QCOMPARE(view.UpdateData(TRUE), FALSE);
    // Everything before the interval is read ...
    QCOMPARE(view.m_bAddCRLF, 1);
    QCOMPARE(view.m_bRTS, 1);
    QCOMPARE(view.m_bDTR, 1);
    QCOMPARE(view.m_strDevice, QByteArray("ttyUSB3"));
    QCOMPARE(view.m_strSendData7, QByteArray("last line"));
    // ... the interval and the repeat count after it are not.
    QCOMPARE(view.m_nInterval.load(), 40);
    QCOMPARE(view.m_nRepeatNum.load(), 3);
    QCOMPARE(boxes.Count(), 1);
}

void TestForm::writingLeavesAnUnchangedBoxAlone() {
    CSorvaneView view;
    view.CFormView::OnInitialUpdate();
    auto* device = qobject_cast<QLineEdit*>(view.GetDlgItem(IDC_EDIT_DEVICE));
    auto* interval = qobject_cast<QLineEdit*>(view.GetDlgItem(IDC_EDIT_INTERVAL));
    view.m_strDevice = "COM4";
    view.UpdateData(FALSE);
    device->setCursorPosition(2);
    QSignalSpy deviceChanges(device, &QLineEdit::textChanged);
    QSignalSpy intervalChanges(interval, &QLineEdit::textChanged);
    view.UpdateData(FALSE);
    QCOMPARE(deviceChanges.count(), 0);
    QCOMPARE(intervalChanges.count(), 0);
    QCOMPARE(device->cursorPosition(), 2);
    view.m_strDevice = "COM5";
    view.UpdateData(FALSE);
    QCOMPARE(deviceChanges.count(), 1);
}

void TestForm::checkValuesOutsideRangeWriteAsZero() {
    CSorvaneView view;
    view.CFormView::OnInitialUpdate();
    view.m_bRTS = 7;
    view.m_bDTR = 2;
    view.UpdateData(FALSE);
    QCOMPARE(view.m_bRTS, 0);
    QCOMPARE(static_cast<QCheckBox*>(view.GetDlgItem(IDC_CHECK_RTS))->checkState(), Qt::Unchecked);
    QCOMPARE(static_cast<QCheckBox*>(view.GetDlgItem(IDC_CHECK_DTR))->checkState(),
             Qt::PartiallyChecked);
}

void TestForm::formatButtons_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("hex");
    QTest::addColumn<QString>("toggled");
    QTest::newRow("ASCII") << "ASCII" << 0 << "HEX";
    QTest::newRow("HEX") << "HEX" << 1 << "ASCII";
    QTest::newRow("anything else") << "ascii" << 1 << "ASCII";
    QTest::newRow("longer") << "ASCII!" << 1 << "ASCII";
}

void TestForm::formatButtons() {
    QFETCH(QString, caption);
    QFETCH(int, hex);
    QFETCH(QString, toggled);
    CSorvaneView view;
    QCOMPARE(view.GetDlgItemText(IDC_BUTTON_FORMAT3), QByteArray("ASCII"));
    view.SetDlgItemText(IDC_BUTTON_FORMAT3, caption.toLatin1());
    QCOMPARE(view.IsHexFormat(IDC_BUTTON_FORMAT3), hex);
    view.ToggleFormat(IDC_BUTTON_FORMAT3);
    QCOMPARE(view.GetDlgItemText(IDC_BUTTON_FORMAT3), toggled.toLatin1());
}

void TestForm::choiceLists() {
    CSorvaneView view;
    view.CFormView::OnInitialUpdate();
    view.FillChoiceLists();
    // The first eight at the places stored files know them by; the faster ones after them.
    const QList<std::intptr_t> bauds{2400,    4800,    9600,    14400,  19200,  38400,
                                     57600,   115200,  230400,  460800, 921600, 1000000,
                                     1500000, 2000000, 3000000, 4000000};
    QCOMPARE(view.m_cbBaudrate.GetCount(), bauds.size());
    for (int i = 0; i < bauds.size(); ++i) {
        QCOMPARE(view.m_cbBaudrate.GetItemData(i), bauds[i]);
        view.m_cbBaudrate.SetCurSel(i);
        QCOMPARE(view.m_cbBaudrate.GetWindowText(), QByteArray::number(qlonglong(bauds[i])));
    }
    QCOMPARE(view.m_cbDataBits.GetItemData(0), 7);
    QCOMPARE(view.m_cbStopBits.GetItemData(1), std::intptr_t(TWOSTOPBITS));
    QCOMPARE(view.m_cbParity.GetItemData(2), std::intptr_t(EVENPARITY));
    QCOMPARE(view.m_cbRxFormat.GetCount(), 2);
    QCOMPARE(view.m_cbParity.GetItemData(3), std::intptr_t(CB_ERR));
    QCOMPARE(view.m_cbParity.SetCurSel(5), CB_ERR);
    QCOMPARE(view.m_cbParity.GetCurSel(), CB_ERR);
}

void TestForm::typingIntoAComboShowsWhatApplies_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("replace"); // select the whole field first, or type at its end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<int>("applied");      // the selection while the field still has the focus
    QTest::addColumn<QByteArray>("shown"); // the field once the focus has left it
    QTest::addColumn<int>("notices");      // changes told to the form (each one saves)
    // A stray letter typed and deleted again left "ASCII" shown while hex applied.
    QTest::newRow("rx format, a letter typed and deleted")
        << IDC_COMBO_RXFORMAT << 0 << false << "x" << 1 << 0 << QByteArray("ASCII") << 0;
    QTest::newRow("rx format, a letter typed and left")
        << IDC_COMBO_RXFORMAT << 0 << false << "x" << 0 << 0 << QByteArray("ASCII") << 0;
    QTest::newRow("rx format, the field emptied")
        << IDC_COMBO_RXFORMAT << 1 << true << "" << 1 << 1 << QByteArray("HEX") << 0;
    QTest::newRow("rx format, another item typed in lower case")
        << IDC_COMBO_RXFORMAT << 0 << true << "hex" << 0 << 1 << QByteArray("HEX") << 1;
    // A line box's field is what applies: text that names no item leaves no selection and stays
    // (Open Com takes it as the rate, or refuses it by name), never the earlier choice. Each
    // key tells the form, as the Device box does.
    QTest::newRow("baud rate, another item typed")
        << IDC_COMBO_BAUDRATE << 2 << true << "19200" << 0 << 4 << QByteArray("19200") << 5;
    QTest::newRow("baud rate, a speed the list does not have")
        << IDC_COMBO_BAUDRATE << 2 << true << "250000" << 0 << -1 << QByteArray("250000") << 6;
    QTest::newRow("data bits, a letter")
        << IDC_COMBO_DATABITS << 1 << true << "x" << 0 << -1 << QByteArray("x") << 1;
    QTest::newRow("stop bits, a letter after the item")
        << IDC_COMBO_STOPBITS << 0 << false << "x" << 0 << -1 << QByteArray("1x") << 1;
    QTest::newRow("parity, the field emptied")
        << IDC_COMBO_PARITY << 1 << true << "" << 1 << -1 << QByteArray() << 1;
    QTest::newRow("parity, another item typed in lower case")
        << IDC_COMBO_PARITY << 0 << true << "even" << 0 << 2 << QByteArray("Even") << 4;
}

// What the field shows once it is left is what applies (and is saved): the selection, or in a
// line box the typed text itself; text that names an item selects it, as picking it does.
void TestForm::typingIntoAComboShowsWhatApplies() {
    QFETCH(int, id);
    QFETCH(int, start);
    QFETCH(bool, replace);
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(int, applied);
    QFETCH(QByteArray, shown);
    QFETCH(int, notices);
    CSorvaneView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.CFormView::OnInitialUpdate();
    view.FillChoiceLists();
    auto* combo = view.findChild<platform::ui::ComboBoxControl*>(QString("control%1").arg(id));
    QVERIFY(combo);
    combo->SetCurSel(start);
    QSignalSpy changes(combo, &platform::ui::ComboBoxControl::SelChange);
    QSignalSpy edits(combo, &platform::ui::ComboBoxControl::EditChange);
    combo->setFocus();
    QTRY_VERIFY(combo->lineEdit()->hasFocus());
    if (replace)
        combo->lineEdit()->selectAll();
    else
        combo->lineEdit()->end(false);
    QTest::keyClicks(combo->lineEdit(), typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(combo->GetCurSel(), applied);
    QCOMPARE(changes.count() + edits.count(), notices);

    view.GetDlgItem(IDC_EDIT_DEVICE)->setFocus();
    QTRY_VERIFY(!combo->lineEdit()->hasFocus());
    QCOMPARE(combo->GetCurSel(), applied);
    QCOMPARE(combo->currentText().toUtf8(), shown);
    if (applied >= 0)
        QCOMPARE(combo->currentIndex(), applied);
    QCOMPARE(changes.count() + edits.count(), notices); // leaving the field changes nothing
}

QTEST_MAIN(TestForm)
#include "test_form.moc"
