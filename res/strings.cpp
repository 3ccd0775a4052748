#include "res/strings.h"

#include "res/resource.h"

#include "platform/language/language.h"

#include <QtGlobal>

#include <utility>

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// "\n" separates a status-bar prompt from its tooltip.
constexpr StringEntry kStrings[] = {
    {IDR_MAINFRAME, QT_TRANSLATE_NOOP("Sorvane", "Test Program for Serial Port\nSorvane")},
    {AFX_IDS_APP_TITLE, QT_TRANSLATE_NOOP("Sorvane", "Sorvane")},
    {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("Sorvane", "Ready")},
    {57600, QT_TRANSLATE_NOOP("Sorvane", "Create a new document\nNew")},
    {57601, QT_TRANSLATE_NOOP("Sorvane", "Open an existing document\nOpen")},
    {57602, QT_TRANSLATE_NOOP("Sorvane", "Close the active document\nClose")},
    {57603, QT_TRANSLATE_NOOP("Sorvane", "Save the active document\nSave")},
    {57604, QT_TRANSLATE_NOOP("Sorvane", "Save the active document with a new name\nSave As")},
    {57616, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57617, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57618, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57619, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57620, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57621, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57622, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57623, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57624, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57625, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57626, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57627, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57628, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57629, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57630, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57631, QT_TRANSLATE_NOOP("Sorvane", "Open this document")},
    {57632, QT_TRANSLATE_NOOP("Sorvane", "Erase the selection\nErase")},
    {57633, QT_TRANSLATE_NOOP("Sorvane", "Erase everything\nErase All")},
    {57634, QT_TRANSLATE_NOOP("Sorvane", "Copy the selection and put it on the Clipboard\nCopy")},
    {57635, QT_TRANSLATE_NOOP("Sorvane", "Cut the selection and put it on the Clipboard\nCut")},
    {57636, QT_TRANSLATE_NOOP("Sorvane", "Find the specified text\nFind")},
    {57637, QT_TRANSLATE_NOOP("Sorvane", "Insert Clipboard contents\nPaste")},
    {57640, QT_TRANSLATE_NOOP("Sorvane", "Repeat the last action\nRepeat")},
    {57641, QT_TRANSLATE_NOOP("Sorvane", "Replace specific text with different text\nReplace")},
    {57642, QT_TRANSLATE_NOOP("Sorvane", "Select the entire document\nSelect All")},
    {57643, QT_TRANSLATE_NOOP("Sorvane", "Undo the last action\nUndo")},
    {57644, QT_TRANSLATE_NOOP("Sorvane", "Redo the previously undone action\nRedo")},
    {57653, QT_TRANSLATE_NOOP("Sorvane", "Split the active window into panes\nSplit")},
    {57664, QT_TRANSLATE_NOOP("Sorvane",
                              "Display program information, version number and copyright\nAbout")},
    {57665, QT_TRANSLATE_NOOP("Sorvane", "Quit the application; prompts to save documents\nExit")},
    {57680, QT_TRANSLATE_NOOP("Sorvane", "Switch to the next window pane\nNext Pane")},
    {57681, QT_TRANSLATE_NOOP("Sorvane", "Switch back to the previous window pane\nPrevious Pane")},
    {59136, QT_TRANSLATE_NOOP("Sorvane", "EXT")},
    {59137, QT_TRANSLATE_NOOP("Sorvane", "CAP")},
    {59138, QT_TRANSLATE_NOOP("Sorvane", "NUM")},
    {59139, QT_TRANSLATE_NOOP("Sorvane", "SCRL")},
    {59140, QT_TRANSLATE_NOOP("Sorvane", "OVR")},
    {59141, QT_TRANSLATE_NOOP("Sorvane", "REC")},
    {59393, QT_TRANSLATE_NOOP("Sorvane", "Show or hide the status bar\nToggle StatusBar")},
    {61184, QT_TRANSLATE_NOOP("Sorvane", "Change the window size")},
    {61185, QT_TRANSLATE_NOOP("Sorvane", "Change the window position")},
    {61186, QT_TRANSLATE_NOOP("Sorvane", "Reduce the window to an icon")},
    {61187, QT_TRANSLATE_NOOP("Sorvane", "Enlarge the window to full size")},
    {61188, QT_TRANSLATE_NOOP("Sorvane", "Switch to the next document window")},
    {61189, QT_TRANSLATE_NOOP("Sorvane", "Switch to the previous document window")},
    {61190,
     QT_TRANSLATE_NOOP("Sorvane", "Close the active window and prompts to save the documents")},
    {61202, QT_TRANSLATE_NOOP("Sorvane", "Restore the window to normal size")},
    {61203, QT_TRANSLATE_NOOP("Sorvane", "Activate Task List")},
};

} // namespace

CString LoadResString(int id) {
    for (const StringEntry& entry : kStrings)
        if (entry.id == id)
            return CString(entry.text);
    return {};
}

QString ShownResString(int id) {
    const CString text = LoadResString(id);
    return text.isEmpty() ? QString() : platform::language::Tr(text.constData());
}

CString Translated(const char* text) {
    return platform::language::Tr(text).toUtf8();
}
