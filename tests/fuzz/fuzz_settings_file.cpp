// Fuzzes the settings reader with whole settings files, as a user or another program may leave
// them. The real view loads each into the real form (offscreen), as it does at start-up.
// Holds: loading shows no box; every combo box holds an item of its list or none; every check
// box a state it can take; the form reads back without a refusal, with the numbers as loaded;
// and what a save stores loads back as the same form.
#include "MessageBoxRecorder.h"

#include "platform/ui/profile.h"
#include "res/resource.h"
#include "terminal/SorvaneView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

struct Harness {
    MessageBoxRecorder boxes;
    CSorvaneView view;
    QString settingsFile;
    long long writes = 0;

    Harness() {
        platform::ui::SetProfileLocation("Sorvane Fuzz", "Sorvane");
        settingsFile = platform::ui::ProfileFilePath();
        QDir().mkpath(QFileInfo(settingsFile).absolutePath());
        view.OnInitialUpdate();
    }

    // The settings store notices a new file by its size and time; give each its own time.
    void Replace(const QByteArray& content) {
        QFile file(settingsFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(content);
        file.close();
        const timespec times[2] = {{1'000'000'000 + ++writes, 0}, {1'000'000'000 + writes, 0}};
        utimensat(AT_FDCWD, QFile::encodeName(settingsFile).constData(), times, 0);
    }

    QByteArray Saved() {
        view.SaveSettings();
        QFile file(settingsFile);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        return file.readAll();
    }
};

Harness* g_harness = nullptr;

// Everything the settings store keeps, as the form holds it after an exchange.
struct FormState {
    std::vector<int> selections;
    std::vector<int> numbers;
    std::vector<CString> texts;
    bool operator==(const FormState&) const = default;

    static FormState Of(CSorvaneView& view) {
        FormState state;
        for (const CComboBox* combo : {&view.m_cbBaudrate, &view.m_cbDataBits, &view.m_cbStopBits,
                                       &view.m_cbParity, &view.m_cbRxFormat})
            state.selections.push_back(combo->GetCurSel());
        state.numbers = {view.m_bRTS, view.m_bDTR, view.m_bAddCRLF, view.m_nRepeatNum,
                         view.m_nInterval};
        state.numbers.push_back(int(view.ChosenBaudrate())); // a typed rate too
        state.texts.push_back(view.m_cbBaudrate.GetWindowText());
        state.texts.push_back(view.m_strDevice);
        for (int line = 1; line <= kSendLines; ++line) {
            state.texts.push_back(view.SendDataOf(line));
            state.numbers.push_back(view.IsHexFormat(FormatButtonId(line)));
        }
        return state;
    }
};

void Check(bool holds) {
    if (!holds)
        std::abort();
}

bool ComboInRange(const CComboBox& combo) {
    return combo.GetCurSel() >= -1 && combo.GetCurSel() < combo.GetCount();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    static QApplication app(*argc, *argv);
    g_harness = new Harness; // lives as long as the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = *g_harness;
    CSorvaneView& view = h.view;
    h.boxes.Clear();
    h.Replace(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    view.LoadSettings();
    Check(h.boxes.Count() == 0);
    for (const CComboBox* combo : {&view.m_cbBaudrate, &view.m_cbDataBits, &view.m_cbStopBits,
                                   &view.m_cbParity, &view.m_cbRxFormat})
        Check(ComboInRange(*combo));
    for (const int flag : {view.m_bRTS, view.m_bDTR, int(view.m_bAddCRLF)})
        Check(flag >= 0 && flag <= 2);

    const int repeatNum = view.m_nRepeatNum;
    const int interval = view.m_nInterval;
    Check(view.UpdateData(TRUE) && h.boxes.Count() == 0);
    Check(view.m_nRepeatNum == repeatNum && view.m_nInterval == interval);

    // What the form holds is what a save stores and the next start-up shows again.
    const FormState loaded = FormState::Of(view);
    h.Replace(h.Saved());
    view.LoadSettings();
    Check(view.UpdateData(TRUE) && h.boxes.Count() == 0);
    Check(FormState::Of(view) == loaded);
    return 0;
}
