#pragma once
// A form view: a window whose controls are built from a dialog template, bound to the fields of
// the view by data exchange, and wired to its handlers by a message-map table.
//
// Principles of operation: the template's controls are created in template order, which is the
// tab order (Tab skips disabled controls and leaves the multi-line box too). Each message-map
// row (control or message id, event, handler) is connected to the matching Qt signal once;
// notifications that arrive while a data exchange runs are dropped, so writing fields to the
// form never triggers a handler. A worker reaches the form only through SendMessage or
// UiThread(), the one cancellable crossing to the user interface thread.

#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/form_room.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_call.h"

#include <QHash>
#include <QWidget>

#include <span>

class CCmdUI;
class CFormView;

enum class Notify { Clicked, Change, SelChange, EditChange, Message, Command, UpdateCommand };

struct MessageMapEntry {
    UINT id; // control id, message number or command id
    Notify event;
    void (*handler)(CFormView*) = nullptr;                    // notifications, commands
    LRESULT (*message)(CFormView*, WPARAM, LPARAM) = nullptr; // messages
    void (*update)(CFormView*, CCmdUI*) = nullptr;            // command updates
};

class CFormView : public QWidget {
    Q_OBJECT
public:
    CFormView(const platform::ui::DialogTemplate& form, CString appTitle,
              QWidget* parent = nullptr);
    ~CFormView() override;

    virtual void OnInitialUpdate();
    virtual void DoDataExchange(CDataExchange*) {}
    // Ends the view's life as a window: runs OnDestroy once.
    void DestroyWindow();

    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    bool InExchange() const { return m_exchangeDepth > 0; }

    QWidget* GetDlgItem(int id) const { return m_controls.value(id); }
    void SetDlgItemText(int id, const CString& text); // data, shown as it is
    // A marked text of the program's, shown translated; read back in English.
    void SetDlgItemText(int id, platform::language::Marked caption);
    CString GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value);
    void EnableDlgItem(int id, bool enable);

    // A modal box owned by the view, with the application title as caption.
    int MessageBox(const CString& text, UINT type = MB_OK);
    const CString& AppTitle() const { return m_appTitle; }

    // From a worker: runs the message's handler on the user interface thread and waits for it.
    // False when the crossing was cancelled (shutdown) and the handler did not run.
    bool SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, LRESULT* result = nullptr);
    platform::ui::UiCall& UiThread() { return m_uiCall; }

    // Menu commands offered to the view: true when its table handles the command.
    bool OnCmdMsg(UINT id);
    bool OnUpdateCmdMsg(UINT id, CCmdUI* update);
    bool HasCommand(UINT id) const { return FindEntry(id, Notify::Command) != nullptr; }

protected:
    virtual void OnDestroy() {}
    // Arrow keys on a button or check box move the focus within its group, as in a dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ConnectMessageMap(std::span<const MessageMapEntry> map);
    // Gives each control the room its words need in the user's language (platform/ui/form_room.h):
    // once the controls are built, and again once the combo boxes hold their choices.
    void GiveRoomToWords();

private:
    void BuildControls(const platform::ui::DialogTemplate& form);
    void NameControls(std::span<const platform::ui::ControlName> names);
    const MessageMapEntry* FindEntry(UINT id, Notify event) const;

    CString m_appTitle;
    QHash<int, QWidget*> m_controls;
    QList<QWidget*> m_order;              // every control, in template order
    QHash<QWidget*, int> m_groupOf;       // a group starts at each control with the group style
    QList<platform::ui::RoomItem> m_room; // each control's place, the form read left to right
    std::span<const MessageMapEntry> m_messageMap;
    int m_exchangeDepth = 0;
    bool m_destroyed = false;
    platform::ui::UiCall m_uiCall;
};
