#pragma once

// What the window benchmarks share: a window loaded with a folder, the
// number of runs asked for, and the median time of an action.

#include "answer_yes.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brimwold::bench {

// A main window loaded with the logs of `folder`.
inline std::unique_ptr<frmMain> loaded_window(const std::filesystem::path& folder)
{
    auto window = std::make_unique<frmMain>();
    const QString path = QString::fromStdString(folder.string());
    window->setFolderChooser([path](QWidget*, const QString&, const QString&) { return path; });
    window->setPromptsFactory([](QWidget*) { return std::make_unique<AnswerYes>(); });
    window->cmdGenerate_Click();
    return window;
}

// --runs N, or `fallback`.
inline int runs_argument(int argc, char** argv, int fallback = 5)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs") return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

// The median of `runs` timings of act(run), each with the events it posts.
template <typename Act>
double median_ms(int runs, Act&& act)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        act(i);
        QApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace brimwold::bench
