#pragma once
// Resource identifiers.

// Forms and dialogs
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_SORVANE_FORM = 101;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDI_SECOND_ICON = 129;

// Controls of form 101
inline constexpr int IDC_EDIT_RECEIVE = 1000;
inline constexpr int IDC_COMBO_BAUDRATE = 1001;
inline constexpr int IDC_COMBO_DATABITS = 1002;
inline constexpr int IDC_COMBO_PARITY = 1003;
inline constexpr int IDC_COMBO_STOPBITS = 1004;
inline constexpr int IDC_EDIT_DEVICE = 1005;
inline constexpr int IDC_BUTTON_OPEN = 1006;
inline constexpr int IDC_COMBO_RXFORMAT = 1007;
inline constexpr int IDC_BUTTON_CLOSE = 1008;
inline constexpr int IDC_CHECK_RTS = 1010;
inline constexpr int IDC_CHECK_DTR = 1011;
inline constexpr int IDC_EDIT_SEND1 = 1012;     // line k: 1012 + 3(k-1)
inline constexpr int IDC_BUTTON_FORMAT1 = 1013; // line k: 1013 + 3(k-1)
inline constexpr int IDC_BUTTON_SEND1 = 1014;   // line k: 1014 + 3(k-1)
inline constexpr int IDC_EDIT_SEND2 = 1015;
inline constexpr int IDC_BUTTON_FORMAT2 = 1016;
inline constexpr int IDC_BUTTON_SEND2 = 1017;
inline constexpr int IDC_EDIT_SEND3 = 1018;
inline constexpr int IDC_BUTTON_FORMAT3 = 1019;
inline constexpr int IDC_BUTTON_SEND3 = 1020;
inline constexpr int IDC_EDIT_SEND4 = 1021;
inline constexpr int IDC_BUTTON_FORMAT4 = 1022;
inline constexpr int IDC_BUTTON_SEND4 = 1023;
inline constexpr int IDC_EDIT_SEND5 = 1024;
inline constexpr int IDC_BUTTON_FORMAT5 = 1025;
inline constexpr int IDC_BUTTON_SEND5 = 1026;
inline constexpr int IDC_EDIT_SEND6 = 1027;
inline constexpr int IDC_BUTTON_FORMAT6 = 1028;
inline constexpr int IDC_BUTTON_SEND6 = 1029;
inline constexpr int IDC_EDIT_SEND7 = 1030;
inline constexpr int IDC_BUTTON_FORMAT7 = 1031;
inline constexpr int IDC_BUTTON_SEND7 = 1032;
inline constexpr int IDC_EDIT_REPEAT = 1034;
inline constexpr int IDC_EDIT_INTERVAL = 1035;
inline constexpr int IDC_CHECK_CRLF = 1036;
inline constexpr int IDC_STATIC_COUNT = 1037;
inline constexpr int IDC_PROGRESS_RECEIVE = 1045;
inline constexpr int IDC_STATIC_SENDTITLE = 1046;
inline constexpr int IDC_BUTTON_CLEAR = 1047;
inline constexpr int IDC_PROGRESS_SEND = 1048;

inline constexpr int kSendLines = 7;
constexpr int SendEditId(int line) {
    return IDC_EDIT_SEND1 + 3 * (line - 1);
}
constexpr int FormatButtonId(int line) {
    return IDC_BUTTON_FORMAT1 + 3 * (line - 1);
}
constexpr int SendButtonId(int line) {
    return IDC_BUTTON_SEND1 + 3 * (line - 1);
}

// Commands
inline constexpr int ID_CAPTURE_START = 32771;
inline constexpr int ID_CAPTURE_STOP = 32772;
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_SEPARATOR = 0;
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCRL = 59139;
inline constexpr int AFX_IDW_STATUS_BAR = 59393;

// Strings
inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;
