// The history window on a million lines of 200,000 users, offscreen:
//   bench/history_bench [--runs N]
// Opening it at once after the load (its count runs from the load's end on
// a thread of its own), the count and the window each alone, then what a
// user changes: the period, the step, the search, a sort. Medians of N runs.

#include "log_generator.h"
#include "window_bench_support.h"
#include "windows/frmMain.h"
#include "windows/history/frmHistory.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace brimwold;
using bench::median_ms;

// Picks an entry as a user would. Qt sends activated when a user makes a choice, not when code
// sets the index, so the signal is sent by hand.
void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runs_argument(argc, argv);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brimwold-history-bench";
    std::filesystem::create_directories(folder);
    bench::GeneratorOptions crowd;
    crowd.lines = 1000000;
    crowd.users = 200000;
    crowd.even_users = true;
    bench::generate_logs(folder, crowd);

    const std::unique_ptr<frmMain> loaded = bench::loaded_window(folder);
    frmMain& window = *loaded;
    std::filesystem::remove_all(folder);

    QElapsedTimer opening;
    opening.start();
    window.mnuHistory_Click();
    QApplication::processEvents();
    const double open_ms = static_cast<double>(opening.nsecsElapsed()) / 1e6;
    frmHistory& h = *window.historyWindow();
    const int users = h.usersModel->rowCount();

    // The list outlives every history counted here.
    const std::shared_ptr<const clsUserlist> list(std::shared_ptr<void>(), window.userlist());
    std::shared_ptr<const TransferHistory> counted;
    const double count = median_ms(runs, [&](int) {
        HistoryCountControl control;
        counted = TransferHistory::count(*list, control);
    });
    const double window_alone = median_ms(runs, [&](int) {
        frmHistory another(list, counted, window.import_summary());
        another.show();
        QApplication::processEvents();
    });

    const double presets = median_ms(runs, [&](int i) { choose(h.cboPeriod, 1 + i % 4); });
    const double all = median_ms(runs, [&](int i) { choose(h.cboPeriod, i % 2 == 0 ? 0 : 2); });
    choose(h.cboPeriod, 0);
    const double step = median_ms(runs, [&](int i) { choose(h.cboStep, i % 4); });
    const QStringList searches = {QStringLiteral("owl1"), QStringLiteral("user"), QStringLiteral("x"), QStringLiteral("9")};
    // The first search of each table folds every name once.
    const double first_user_search = median_ms(1, [&](int) { h.txtUserSearch->setText(QStringLiteral("a")); });
    // The file names' search is made when its field is entered: a user's
    // first letter comes a moment later.
    h.activateWindow();
    h.txtFileSearch->setFocus();
    QElapsedTimer typing;
    typing.start();
    while (typing.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 10);
    const double first_file_search = median_ms(1, [&](int) { h.txtFileSearch->setText(QStringLiteral("a")); });
    h.txtFileSearch->clear();
    const double search = median_ms(runs, [&](int i) { h.txtUserSearch->setText(searches[i % searches.size()]); });
    h.txtUserSearch->clear();
    const double file_search = median_ms(runs, [&](int i) { h.txtFileSearch->setText(searches[i % searches.size()]); });
    h.txtFileSearch->clear();
    const double sort_bytes = median_ms(runs, [&](int i) { h.tblUsers->sortByColumn(1, i % 2 ? Qt::AscendingOrder : Qt::DescendingOrder); });
    const double sort_names = median_ms(runs, [&](int i) { h.tblUsers->sortByColumn(0, i % 2 ? Qt::AscendingOrder : Qt::DescendingOrder); });

    std::printf("open the window after the load, %d users: %8.1f ms (one run)\n", users, open_ms);
    std::printf("the count alone:                    %8.1f ms\n", count);
    std::printf("the window alone, once counted:     %8.1f ms\n", window_alone);
    std::printf("a preset (year, 12 months, 30, 7 days): %8.1f ms\n", presets);
    std::printf("All and back:                       %8.1f ms\n", all);
    std::printf("another step:                       %8.1f ms\n", step);
    std::printf("first search of the users:          %8.1f ms (one run)\n", first_user_search);
    std::printf("search the users:                   %8.1f ms\n", search);
    std::printf("first search of the files, 0.3 s after entering its field: %8.1f ms (one run)\n", first_file_search);
    std::printf("search the files:                   %8.1f ms\n", file_search);
    std::printf("sort the users by MB up:            %8.1f ms\n", sort_bytes);
    std::printf("sort the users by nickname:         %8.1f ms\n", sort_names);
    std::printf("(medians of %d runs)\n", runs);
    return 0;
}
