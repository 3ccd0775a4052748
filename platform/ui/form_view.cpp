#include "platform/ui/form_view.h"

#include "platform/ui/accessible.h"
#include "platform/ui/widgets.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace platform::ui;

namespace {

// The fixed-pitch font drawn in the form's 8 x 15 pixel character cell.
QFont FormFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    return font;
}

// A drop-down combo's closed height; the template gives the height of its dropped list.
constexpr int kComboClosedHeight = 12;

// What a grown control leaves free: to the form's edge (dialog units), to another control beside
// it and above or below it (pixels): a label's words stay clear of the field they name.
constexpr int kFormMargin = 2;
constexpr QSize kControlGap(6, 2);

QWidget* CreateControl(const ControlTemplate& item, QWidget* parent) {
    // The English text as the template has it; what the user reads is its translation.
    const QString text = QString::fromUtf8(item.text ? item.text : "");
    switch (item.kind) {
    case ControlKind::Static: {
        // The template's words are the program's; a data text (the column ruler) is not.
        auto* label = new LabelControl(text, !(item.style & kDataText), parent);
        Qt::Alignment horizontal = (item.style & kCenter)  ? Qt::AlignHCenter
                                   : (item.style & kRight) ? Qt::AlignRight
                                                           : Qt::AlignLeft;
        label->setAlignment(horizontal | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(ShownText(text), parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setFrame(item.style & kBorder);
        if (item.style & kCenter)
            edit->setAlignment(Qt::AlignHCenter);
        return edit;
    }
    case ControlKind::MultiLineEdit: {
        auto* edit = new MultiLineEdit(parent);
        if (!(item.style & kBorder))
            edit->setFrameShape(QFrame::NoFrame);
        return edit;
    }
    case ControlKind::ComboBox:
        return new ComboBoxControl(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(ShownText(text), parent);
    case ControlKind::PushButton: {
        auto* button = new PushButtonControl(text, true, parent);
        button->setAutoDefault(false); // Enter does nothing on the form
        return button;
    }
    case ControlKind::Progress: {
        auto* bar = new ProgressControl(parent);
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        bar->setValue(0);
        return bar;
    }
    }
    return nullptr;
}

} // namespace

namespace platform::ui {

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    long long product = static_cast<long long>(number) * numerator;
    long long half = std::llabs(denominator) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int DluToPixelsX(int units) {
    return MulDiv(units, 8, 4);
}
int DluToPixelsY(int units) {
    return MulDiv(units, 15, 8);
}

} // namespace platform::ui

CFormView::CFormView(const DialogTemplate& form, CString appTitle, QWidget* parent)
    : QWidget(parent), m_appTitle(std::move(appTitle)), m_uiCall(this) {
    setFont(FormFont());
    setFixedSize(DluToPixelsX(form.cx), DluToPixelsY(form.cy));
    InstallFormAccessibility();
    BuildControls(form);
    NameControls(form.names);
}

CFormView::~CFormView() {
    m_uiCall.Cancel();
}

void CFormView::BuildControls(const DialogTemplate& form) {
    int group = 0;
    QList<RoomItem>& room = m_room;
    for (const ControlTemplate& item : form.controls) {
        QWidget* control = CreateControl(item, this);
        if (item.style & kGroup)
            ++group;
        m_order.append(control);
        m_groupOf.insert(control, group);
        if (qobject_cast<QAbstractButton*>(control))
            control->installEventFilter(this);
        const int height = item.kind == ControlKind::ComboBox ? kComboClosedHeight : item.cy;
        const QRect rect(DluToPixelsX(item.x), DluToPixelsY(item.y), DluToPixelsX(item.cx),
                         DluToPixelsY(height));
        control->setGeometry(rect);
        const bool words =
            !(item.style & kDataText) &&
            (item.kind == ControlKind::Static || item.kind == ControlKind::CheckBox ||
             item.kind == ControlKind::PushButton || item.kind == ControlKind::ComboBox);
        room.append({control, rect, item.kind == ControlKind::GroupBox, words});
        if (item.kind == ControlKind::Edit || item.kind == ControlKind::MultiLineEdit ||
            (item.style & kDataText))
            control->setLayoutDirection(Qt::LeftToRight);
        if (!(item.style & kTabStop)) {
            control->setFocusPolicy(Qt::NoFocus);
        } else {
            if (control->focusPolicy() == Qt::NoFocus)
                control->setFocusPolicy(Qt::StrongFocus);
            ReportFocusFirst(control);
        }
        if (item.id >= 0) {
            control->setObjectName(QStringLiteral("control%1").arg(item.id));
            m_controls.insert(item.id, control);
        }
    }
    GiveRoomToWords();
}

void CFormView::GiveRoomToWords() {
    // The words of the user's language take the free space they need; English fits as written.
    GiveRoom(m_room, rect(), DluToPixelsX(kFormMargin), kControlGap);
    // A right-to-left language reads the form from the right: the template mirrored, each label
    // on the right of its field. What the device sends and what the user types to send are
    // bytes, not words: they read left to right in every language (above).
    Place(m_room, width(), layoutDirection() == Qt::RightToLeft);
}

void CFormView::NameControls(std::span<const ControlName> names) {
    for (const ControlName& entry : names) {
        QWidget* control = GetDlgItem(entry.id);
        if (!control)
            continue;
        const QString name = QString::fromUtf8(entry.name);
        if (auto* button = dynamic_cast<PushButtonControl*>(control))
            button->SetAccessibleNamePattern(name, entry.line);
        else if (auto* label = dynamic_cast<LabelControl*>(control))
            label->SetAccessibleNamePattern(name, entry.line);
        else
            control->setAccessibleName(AccessibleNameFor(name, {}, entry.line));
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->lineEdit()->setAccessibleName(control->accessibleName()); // it takes the focus
        if (entry.label)
            for (QWidget* other : std::as_const(m_order))
                if (auto* label = dynamic_cast<LabelControl*>(other);
                    label && label->Text() == QString::fromUtf8(entry.label))
                    label->setBuddy(control);
    }
}

bool CFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Left and right go where the arrow points on the form as shown: on a mirrored form the
    // next control in the tab order stands to the left.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const int forward = mirrored ? Qt::Key_Left : Qt::Key_Right;
    const int back = mirrored ? Qt::Key_Right : Qt::Key_Left;
    const int step = (key == Qt::Key_Down || key == forward) ? 1
                     : (key == Qt::Key_Up || key == back)    ? -1
                                                             : 0;
    auto* from = qobject_cast<QWidget*>(watched);
    if (step == 0 || !from || static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);
    const int group = m_groupOf.value(from);
    const qsizetype count = m_order.size();
    const qsizetype start = m_order.indexOf(from);
    for (qsizetype i = 1; i < count; ++i) {
        QWidget* next = m_order[(start + step * i + count * count) % count];
        if (m_groupOf.value(next) != group)
            continue;
        if (next->isEnabled() && next->focusPolicy() != Qt::NoFocus) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return true;
}

void CFormView::ConnectMessageMap(std::span<const MessageMapEntry> map) {
    m_messageMap = map;
    for (const MessageMapEntry& entry : map) {
        QWidget* control = GetDlgItem(int(entry.id));
        if (!control || !entry.handler)
            continue;
        auto handler = entry.handler;
        auto dispatch = [this, handler] {
            if (!InExchange())
                handler(this);
        };
        switch (entry.event) {
        case Notify::Clicked:
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                connect(button, &QAbstractButton::clicked, this, dispatch);
            break;
        case Notify::Change:
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                connect(edit, &QLineEdit::textChanged, this, dispatch);
            else if (auto* box = qobject_cast<MultiLineEdit*>(control))
                connect(box, &MultiLineEdit::TextChanged, this, dispatch);
            break;
        case Notify::SelChange:
            if (auto* combo = qobject_cast<ComboBoxControl*>(control))
                connect(combo, &ComboBoxControl::SelChange, this, dispatch);
            break;
        case Notify::EditChange:
            if (auto* combo = qobject_cast<ComboBoxControl*>(control))
                connect(combo, &ComboBoxControl::EditChange, this, dispatch);
            break;
        default:
            break;
        }
    }
}

const MessageMapEntry* CFormView::FindEntry(UINT id, Notify event) const {
    for (const MessageMapEntry& entry : m_messageMap)
        if (entry.id == id && entry.event == event)
            return &entry;
    return nullptr;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
}

void CFormView::DestroyWindow() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    OnDestroy();
}

BOOL CFormView::UpdateData(BOOL saveAndValidate) {
    ++m_exchangeDepth;
    CDataExchange exchange(this, saveAndValidate);
    BOOL ok = TRUE;
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailed&) {
        ok = FALSE;
    }
    --m_exchangeDepth;
    return ok;
}

void CFormView::SetDlgItemText(int id, const CString& text) {
    if (QWidget* control = GetDlgItem(id))
        SetControlText(control, text);
}

void CFormView::SetDlgItemText(int id, platform::language::Marked caption) {
    if (QWidget* control = GetDlgItem(id))
        SetControlCaption(control, caption);
}

CString CFormView::GetDlgItemText(int id) const {
    QWidget* control = GetDlgItem(id);
    return control ? GetControlText(control) : CString();
}

void CFormView::SetDlgItemInt(int id, int value) {
    SetDlgItemText(id, CString::number(value));
}

void CFormView::EnableDlgItem(int id, bool enable) {
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enable);
}

int CFormView::MessageBox(const CString& text, UINT type) {
    return ShowMessageBox(this, text, m_appTitle, type);
}

bool CFormView::SendMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const MessageMapEntry* entry = FindEntry(message, Notify::Message);
    LRESULT answer = 0;
    bool ran = m_uiCall.Invoke([&] {
        if (entry && entry->message)
            answer = entry->message(this, wParam, lParam);
    });
    if (result)
        *result = answer;
    return ran;
}

bool CFormView::OnCmdMsg(UINT id) {
    const MessageMapEntry* entry = FindEntry(id, Notify::Command);
    if (!entry)
        return false;
    entry->handler(this);
    return true;
}

bool CFormView::OnUpdateCmdMsg(UINT id, CCmdUI* update) {
    const MessageMapEntry* entry = FindEntry(id, Notify::UpdateCommand);
    if (!entry)
        return false;
    entry->update(this, update);
    return true;
}
