// The windows on big lists, without a display (offscreen):
//   bench/window_bench [--runs N]
// View Files for one user with 283,000 records, sorting that list by name,
// size and date, Generate on a million lines of 200,000 users, sorting
// those users by nickname, and a click on a user (with the window painted)
// among users whose names have 900,000 characters. Medians of N runs.

#include "log_generator.h"
#include "window_bench_support.h"
#include "windows/frmMain.h"
#include "windows/frmUserFiles.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace brimwold;

using bench::loaded_window;
using bench::median_ms;

// Sorts `grid` by column `col` the way the pop-up menu does.
void sort_grid(FlexGrid& grid, int col, bool ascending)
{
    grid.setCol(col);
    grid.setSort(ascending ? 1 : 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::runs_argument(argc, argv);
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "brimwold-window-bench";

    // One user with 283,000 uploads: every line of the upload log is his.
    const std::filesystem::path one_user = base / "one-user";
    std::filesystem::create_directories(one_user);
    bench::GeneratorOptions big_list;
    big_list.lines = 566000;
    big_list.users = 1;
    bench::generate_logs(one_user, big_list);
    const std::unique_ptr<frmMain> window = loaded_window(one_user);
    const double view_files = median_ms(runs, [&](int) {
        window->cmdViewFiles_Click();
        window->fileListWindow()->hide();
    });
    FlexGrid& files = *window->fileListWindow()->fgUserFiles;
    const int rows = files.Rows() - 1;
    const double by_name = median_ms(runs, [&](int) { sort_grid(files, 0, true); });
    const double by_size = median_ms(runs, [&](int) { sort_grid(files, 6, false); });
    const double by_date = median_ms(runs, [&](int) { sort_grid(files, 4, true); });

    // 200,000 distinct users.
    const std::filesystem::path many_users = base / "many-users";
    std::filesystem::create_directories(many_users);
    bench::GeneratorOptions crowd;
    crowd.lines = 1000000;
    crowd.users = 200000;
    crowd.even_users = true;
    bench::generate_logs(many_users, crowd);
    QElapsedTimer generate;
    generate.start();
    const std::unique_ptr<frmMain> crowded = loaded_window(many_users);
    const double generate_ms = static_cast<double>(generate.nsecsElapsed()) / 1e6;
    const int users = crowded->fgUsers->Rows() - 1;
    const double users_by_nickname = median_ms(runs, [&](int) { sort_grid(*crowded->fgUsers, 0, true); });

    // Twenty users with names of 900,000 characters (a line stays under the
    // reader's 1 MiB): a click picks one and the window is painted.
    const std::filesystem::path long_names = base / "long-names";
    std::filesystem::create_directories(long_names);
    {
        std::ofstream uploads(long_names / "Uploads.log", std::ios::binary);
        for (int user = 0; user < 20; ++user) {
            uploads << "2024-06-02 19:20: D:\\Share\\f.avi uploaded to " << std::string(900000, static_cast<char>('a' + user))
                    << ", 1000000 (1000000), 10.00 kB/s, 0:01:40\r\n";
        }
        std::ofstream(long_names / "Downloads.log", std::ios::binary) << "";
    }
    QElapsedTimer long_load;
    long_load.start();
    const std::unique_ptr<frmMain> named = loaded_window(long_names);
    named->show();
    named->repaint();
    const double long_load_ms = static_cast<double>(long_load.nsecsElapsed()) / 1e6;
    const double long_click = median_ms(runs, [&](int run) {
        const int row = 1 + run % 20;
        named->fgUsers->setRow(row);
        named->fgUsers->setCol(0);
        named->fgUsers_RowColChange();
        named->repaint();
    });
    std::filesystem::remove_all(base);

    std::printf("View Files, %d records:            %8.1f ms\n", rows, view_files);
    std::printf("sort them by name:                  %8.1f ms\n", by_name);
    std::printf("sort them by size:                  %8.1f ms\n", by_size);
    std::printf("sort them by date:                  %8.1f ms\n", by_date);
    std::printf("Generate, 1,000,000 lines, %d users: %6.1f ms (one run)\n", users, generate_ms);
    std::printf("sort %d users by nickname:      %8.1f ms\n", users, users_by_nickname);
    std::printf("load and paint 20 names of 900,000 characters: %6.1f ms (one run)\n", long_load_ms);
    std::printf("click one of them, window painted:  %8.1f ms\n", long_click);
    std::printf("(medians of %d runs)\n", runs);
    return 0;
}
