// Loading and saving the form through the per-user profile store.
#include "terminal/SorvaneView.h"

#include "platform/ui/profile.h"
#include "res/resource.h"

namespace {

constexpr const char* kComPort = "ComPort";
constexpr const char* kData = "Data";
constexpr const char* kFormat = "Format";
constexpr const char* kEtc = "Etc";
constexpr const char* kSendDataEntries[kSendLines] = {
    "SendData1", "SendData2", "SendData3", "SendData4", "SendData5", "SendData6", "SendData7"};

// The rate the Baudrate box stands for, picked or typed (-1 for text that is no rate). Read only
// where "Baudrate" holds no item, so a file of an earlier version, which lacks it, reads as ever.
constexpr const char* kBaudrateValue = "BaudrateValue";

} // namespace

void CSorvaneView::ShowStoredRate(int rate) {
    if (rate <= 0)
        return; // none, or damaged: the box stays without a selection, as stored
    for (int i = 0; i < m_cbBaudrate.GetCount(); ++i)
        if (m_cbBaudrate.GetItemData(i) == rate) {
            m_cbBaudrate.SetCurSel(i);
            return;
        }
    m_cbBaudrate.SetWindowText(QByteArray::number(rate));
}

void CSorvaneView::LoadSettings() {
    // The whole form from one reading of the file, not one per entry.
    platform::ui::ProfileBatch batch;

    // A rate typed rather than picked is stored as no selection (-1) with the rate beside it.
    if (m_cbBaudrate.SetCurSel(GetProfileInt(kComPort, "Baudrate", 2)) < 0)
        ShowStoredRate(GetProfileInt(kComPort, kBaudrateValue, 0));
    m_cbDataBits.SetCurSel(GetProfileInt(kComPort, "DataBits", 1));
    m_cbStopBits.SetCurSel(GetProfileInt(kComPort, "StopBits", 0));
    m_cbParity.SetCurSel(GetProfileInt(kComPort, "Parity", 0));

    m_strDevice = GetProfileString(kComPort, "Device", "COM1");
    m_bRTS = GetProfileInt(kComPort, "RTS", 0);
    m_bDTR = GetProfileInt(kComPort, "DTR", 0);

    for (int line = 1; line <= kSendLines; ++line)
        SendDataOf(line) = GetProfileString(kData, kSendDataEntries[line - 1], "");
    for (int line = 1; line <= kSendLines; ++line)
        SetFormat(FormatButtonId(line), GetProfileInt(kFormat, kSendDataEntries[line - 1], 0));

    m_nRepeatNum = GetProfileInt(kEtc, "RepeatNum", 1);
    m_nInterval = GetProfileInt(kEtc, "Interval", 0);
    m_bAddCRLF = GetProfileInt(kEtc, "CR/LF", 0);
    m_cbRxFormat.SetCurSel(GetProfileInt(kEtc, "ReceiveFormat", 0));

    UpdateData(FALSE);
}

void CSorvaneView::SaveSettings() {
    UpdateData(TRUE); // a refused number leaves its field, and those after it, as they were

    // The whole form in one write of the file: a save follows every change of a setting.
    platform::ui::ProfileBatch batch;

    WriteProfileInt(kComPort, "Baudrate", m_cbBaudrate.GetCurSel());
    WriteProfileInt(kComPort, kBaudrateValue, int(ChosenBaudrate()));
    WriteProfileInt(kComPort, "DataBits", m_cbDataBits.GetCurSel());
    WriteProfileInt(kComPort, "StopBits", m_cbStopBits.GetCurSel());
    WriteProfileInt(kComPort, "Parity", m_cbParity.GetCurSel());

    WriteProfileString(kComPort, "Device", m_strDevice);
    WriteProfileInt(kComPort, "RTS", m_bRTS);
    WriteProfileInt(kComPort, "DTR", m_bDTR);

    for (int line = 1; line <= kSendLines; ++line)
        WriteProfileString(kData, kSendDataEntries[line - 1], SendDataOf(line));
    for (int line = 1; line <= kSendLines; ++line)
        WriteProfileInt(kFormat, kSendDataEntries[line - 1], IsHexFormat(FormatButtonId(line)));

    WriteProfileInt(kEtc, "RepeatNum", m_nRepeatNum);
    WriteProfileInt(kEtc, "Interval", m_nInterval);
    WriteProfileInt(kEtc, "CR/LF", m_bAddCRLF);
    WriteProfileInt(kEtc, "ReceiveFormat", m_cbRxFormat.GetCurSel());
}

void CSorvaneView::OnSettingChanged() {
    SaveSettings();
}
