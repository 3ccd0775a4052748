#pragma once
// The terminal view: the one object that holds the terminal. It owns every control of form 101,
// the serial device handle, the state the receive watcher and the send worker share with the
// user interface thread, the capture file and the settings exchange. Its operations live in one
// file per concern, each with the handlers of its own buttons and menu items: ViewState (fields,
// sync objects), ViewPort (choice lists, Open Com, Close Com), ViewReceive (and Clear Box),
// ViewSend (and the Send buttons), ViewForm (data exchange, format buttons), ViewSettings,
// ViewCapture, ViewSpeech (what a screen reader is told unasked), and ViewCommands: the message
// map, the one table that names every handler, with start-up and shutdown.
//
// Threads: the user interface thread owns the controls. The workers reach them only through the
// form's crossing (SendMessage, UiThread()), which shutdown cancels. Every field both sides use
// is an atomic or is used under m_csSend only.

#include "platform/comm/comm.h"
#include "platform/sync/sync.h"
#include "platform/ui/file.h"
#include "platform/ui/form_view.h"

#include <atomic>
#include <memory>

class CCmdUI;
namespace platform::speech {
class SpokenFeed;
}

inline constexpr UINT WM_RECEIVE_DATA = WM_USER + 1;

class CSorvaneView : public CFormView {
    Q_OBJECT
public:
    static constexpr int kSendBufferBytes = 4096;
    static constexpr int kReceiveChunkBytes = 512;
    static constexpr int kReceiveBoxLimit = 1000;
    static constexpr int kReceiveTrimMinimum = 50;
    static constexpr int kHandlingsPerBurst = 64;

    explicit CSorvaneView(QWidget* parent = nullptr);
    ~CSorvaneView() override;

    // --- Fields, in declaration order -------------------------------------------------------
    CComboBox m_cbRxFormat;
    CComboBox m_cbStopBits;
    CComboBox m_cbParity;
    CComboBox m_cbDataBits;
    CComboBox m_cbBaudrate;
    CString m_strDevice;
    CString m_strSendData1;
    CString m_strSendData2;
    CString m_strSendData3;
    CString m_strSendData4;
    CString m_strSendData5;
    CString m_strSendData6;
    CString m_strSendData7;
    CEdit m_editReceive;
    int m_bRTS = 0;
    int m_bDTR = 0;
    int m_bAddCRLF = 0;
    std::atomic<int> m_nInterval{0};  // read by the send worker
    std::atomic<int> m_nRepeatNum{1}; // read by the send worker
    CProgressCtrl m_progSend;
    CProgressCtrl m_progReceive;
    std::atomic<HANDLE> m_hComm{nullptr};
    OVERLAPPED m_osWrite{}; // under m_csSend: the worker writes with it while a port opens
    OVERLAPPED m_osRead{};  // user interface thread only
    BYTE m_SendBuffer[kSendBufferBytes]{}; // under m_csSend
    int m_nSendLength = 0;                 // under m_csSend
    std::atomic<int> m_nSendCount{0};
    std::atomic<int> m_nActiveSend{0};
    HANDLE m_hSendWakeEvent = nullptr;
    HANDLE m_hReceiveWakeEvent = nullptr;
    HANDLE m_hSendRequestEvent = nullptr;
    int m_bCapture = 0;
    CFile m_fileCapture;
    CString m_strCapturePath;
    CRITICAL_SECTION m_csSend;

    // --- State and lifecycle (ViewState) ----------------------------------------------------
    void CreateSyncObjects();
    void ReleaseSyncObjects();

    // --- Port (ViewPort) -------------------------------------------------------------------
    void FillChoiceLists();
    BOOL OpenComPort();
    BOOL CloseComPort();
    // The rate the Baudrate box stands for: its item's value, or a whole number typed into its
    // field; CB_ERR (as a DWORD) for anything else.
    DWORD ChosenBaudrate() const;
    // Why a line box's text cannot be applied (it names none of the box's items, nor for the
    // rate a whole number), in the user's language; empty when every box can.
    QString RefusedLineSetting() const;
    void OnOpenCom();
    void OnCloseCom();

    // --- Form (ViewForm) -------------------------------------------------------------------
    void DoDataExchange(CDataExchange* pDX) override;
    int IsHexFormat(int buttonId);
    void SetFormat(int buttonId, int hex);
    void ToggleFormat(int buttonId);
    CString& SendDataOf(int line); // m_strSendData1 ... m_strSendData7
    void OnFormat1();
    void OnFormat2();
    void OnFormat3();
    void OnFormat4();
    void OnFormat5();
    void OnFormat6();
    void OnFormat7();

    // --- Receive path (ViewReceive) --------------------------------------------------------
    void StartReceiveWatcher();
    static unsigned ReceiveWatchThread(void* param);
    LRESULT OnReceiveData(WPARAM wParam, LPARAM lParam);
    void OnClear();

    // --- Send path (ViewSend) --------------------------------------------------------------
    static int ParseHexBytes(char* buffer);
    BOOL PrepareSend(CString& line, int hex);
    void StartSendWorker();
    static unsigned SendThread(void* param);
    void ResetSendButtons();
    void OnSend1();
    void OnSend2();
    void OnSend3();
    void OnSend4();
    void OnSend5();
    void OnSend6();
    void OnSend7();

    // --- Settings (ViewSettings) -----------------------------------------------------------
    void LoadSettings();
    void SaveSettings();
    void OnSettingChanged();
    void ShowStoredRate(int rate); // a stored rate into the Baudrate box, picked or typed

    // --- Message map, start-up, shutdown (ViewCommands) ------------------------------------
    void OnInitialUpdate() override;
    // Shutdown's two steps. The first ends every wait a worker is in or may still enter, and
    // closes the port; the second joins both workers. Never called inside a running crossing.
    void EndWorkerWaits();
    void JoinWorkers();

    // --- Capture (ViewCapture) -------------------------------------------------------------
    void OnCaptureStart();
    void OnCaptureStop();
    void OnUpdateCaptureStart(CCmdUI* pCmdUI);
    void OnUpdateCaptureStop(CCmdUI* pCmdUI);

protected:
    void OnDestroy() override;

private:
    void ReceiveWatchLoop();
    void ReceiveBurst(HANDLE comm);
    void SendWorkLoop();
    void DrainOutput(HANDLE comm);
    void OnDeviceLost(HANDLE comm);
    void OnFormat(int line);
    void OnSend(int line);
    void EnablePortControls(bool portOpen);
    void SpeakArrivals();
    void SayPortState(bool open);
    void SayRunEnded();
    bool WriteCapture(const char* data, int length, CFileException& error);
    void ReportCaptureFailure(const CFileException& error);

    // Workers and their shutdown.
    std::unique_ptr<CWinThread> m_pReceiveThread;
    std::unique_ptr<CWinThread> m_pSendThread;
    std::atomic<bool> m_bShuttingDown{false};
    bool m_bStarted = false; // start-up has run once: lists, sync objects, workers exist
    // Counts Send presses and frames handed over, under m_csSend. The worker ends a run (resets
    // the buttons, clears m_nActiveSend) only if no press came since its loop ended, and counts
    // a pass only for the run whose frame it wrote.
    unsigned m_nSendGeneration = 0;
    platform::speech::SpokenFeed* m_pSpokenArrivals = nullptr; // owned by the received box
};
