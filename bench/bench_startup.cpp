// Start-up in each language: the catalogues chosen and installed, then the main window built
// and shown, as main() does it, many times over. Prints, per language, the median wall and CPU
// time of one start-up and its ratio to English: a catalogue must cost next to nothing.
//   bench_startup [runs]   (30 unless given)

#include "TempConfigHome.h"

#include "app/MainFrame.h"
#include "app/SorvaneApp.h"
#include "platform/language/language.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct StartUp {
    double wallMs;
    double cpuMs;
};

StartUp StartOnce(const QString& language) {
    QElapsedTimer wall;
    const double cpu = CpuSeconds();
    wall.start();
    platform::language::InstallTranslations({language});
    CSorvaneApp app;
    app.InitInstance({});
    CMainFrame* frame = app.MainFrame();
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame))
        std::fprintf(stderr, "the window was not shown\n");
    const StartUp took{double(wall.nsecsElapsed()) / 1e6, (CpuSeconds() - cpu) * 1e3};
    frame->close();
    return took;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
    TempConfigHome home;
    platform::ui::SetMessageBoxHandler([](const platform::ui::MessageBoxRequest&) { return 1; });
    // Every language there is a catalogue for, English first.
    const QStringList languages = platform::language::AvailableLanguages();
    for (const QString& language : languages)
        StartOnce(language); // fonts and caches warm for every language
    // Round after round, every language in each: what the machine does meanwhile weighs on all.
    std::vector<std::vector<double>> walls(std::size_t(languages.size()));
    std::vector<std::vector<double>> cpus(std::size_t(languages.size()));
    for (int i = 0; i < runs; ++i) {
        for (qsizetype l = 0; l < languages.size(); ++l) {
            const StartUp took = StartOnce(languages[l]);
            walls[std::size_t(l)].push_back(took.wallMs);
            cpus[std::size_t(l)].push_back(took.cpuMs);
        }
    }
    const double englishWall = Median(walls[0]);
    const double englishCpu = Median(cpus[0]);
    for (qsizetype l = 0; l < languages.size(); ++l) {
        const double wall = Median(walls[std::size_t(l)]);
        const double cpu = Median(cpus[std::size_t(l)]);
        std::printf(
            "start-up %-5s (median of %d)\t%.2f ms wall (%+.1f %%), %.2f ms CPU (%+.1f %%)\n",
            qPrintable(languages[l]), runs, wall, 100 * (wall / englishWall - 1), cpu,
            100 * (cpu / englishCpu - 1));
    }
    platform::language::InstallTranslations({});
    return 0;
}
