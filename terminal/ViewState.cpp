// The view's construction, and the events and lock its workers share.
#include "terminal/SorvaneView.h"

#include "res/resource.h"
#include "res/sorvane_form.h"
#include "res/strings.h"

CSorvaneView::CSorvaneView(QWidget* parent)
    : CFormView(kSorvaneForm, LoadResString(AFX_IDS_APP_TITLE), parent) {}

CSorvaneView::~CSorvaneView() {
    // A view destroyed without its window's destroy handling still ends its workers first.
    DestroyWindow();
}

void CSorvaneView::CreateSyncObjects() {
    m_hReceiveWakeEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    m_hSendWakeEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    m_hSendRequestEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    InitializeCriticalSection(&m_csSend);
}

void CSorvaneView::ReleaseSyncObjects() {
    // Shutdown may have closed the events already; closing again is harmless.
    CloseHandle(m_hSendWakeEvent);
    CloseHandle(m_hReceiveWakeEvent);
    CloseHandle(m_hSendRequestEvent);
    m_hSendWakeEvent = m_hReceiveWakeEvent = m_hSendRequestEvent = nullptr;
    DeleteCriticalSection(&m_csSend);
}
