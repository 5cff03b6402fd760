#pragma once

#include "support/scripted_prompts.h"
#include "support/temp_folder.h"
#include "windows/frmMain.h"

#include <QString>
#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <memory>

namespace brimwold::testing {

// Hands the main window's import run to a ScriptedPrompts the test keeps,
// noting whether every question came on the window thread.
class ForwardingPrompts final : public ImportPrompts {
public:
    ForwardingPrompts(ScriptedPrompts& target, bool& on_window_thread)
        : target_(target), on_window_thread_(on_window_thread)
    {
    }
    bool ask_yes_no(const ImportMessage& m) override
    {
        note_thread();
        return target_.ask_yes_no(m);
    }
    void tell(const ImportMessage& m) override
    {
        note_thread();
        target_.tell(m);
    }
    void show_error(const ImportMessage& m) override
    {
        note_thread();
        target_.show_error(m);
    }

private:
    void note_thread()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) on_window_thread_ = false;
    }

    ScriptedPrompts& target_;
    bool& on_window_thread_;
};

// A main window whose folder chooser and message boxes are scripted.
struct ScriptedMainWindow {
    frmMain window;
    ScriptedPrompts prompts;
    bool prompts_on_window_thread = true;
    QString folder;       // what the chooser returns; empty: cancel
    std::optional<CodePage> code_page; // and the old logs' code page it returns
    int chooser_calls = 0;
    QString chooser_title;
    QString chooser_start = QStringLiteral("(not asked)");

    explicit ScriptedMainWindow(QString chosen = {}, std::deque<bool> answers = {})
        : prompts(std::move(answers)), folder(std::move(chosen))
    {
        window.setFolderChooser([this](QWidget*, const QString& title, const QString& start) {
            ++chooser_calls;
            chooser_title = title;
            chooser_start = start;
            return ChosenFolder(folder, code_page);
        });
        window.setPromptsFactory(
            [this](QWidget*) { return std::make_unique<ForwardingPrompts>(prompts, prompts_on_window_thread); });
    }

    // Shows the window and loads the chosen folder, as a user's Generate would.
    bool show_and_generate()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        window.cmdGenerate_Click();
        return window.data_loaded();
    }
};

// Upload and download logs of three users: Ann (uploads and downloads),
// Bob (uploads only), Cy (downloads only).
inline void write_three_user_logs(const TempFolder& folder, bool uploads = true, bool downloads = true)
{
    if (uploads) {
        folder.write("Uploads.log",
                     crlf_lines({
                         "2004-02-11 08:02: Video\\clip.avi uploaded to Ann, 10485760 (10485760), 48.77 kB/s, 0:03:30",
                         "2004-02-11 09:41: MyList.bz2 uploaded to Bob, 98304 (98304), 512 B/s, 0:03:12",
                         "2004-02-12 10:00: Music\\song.mp3 uploaded to Ann, 4194304 (1048576), 12.50 kB/s, 0:01:22",
                     }));
    }
    if (downloads) {
        folder.write("Downloads.log",
                     crlf_lines({
                         "2004-02-13 11:00: C:\\DC++\\a.zip downloaded from Cy, 629145600 (209715200), 112.40 kB/s, 0:30:22",
                         "2004-02-13 12:00: C:\\DC++\\b.txt downloaded from Ann, 2048 (2048), 2048 B/s, 0:00:01",
                         "2004-02-13 13:00: C:\\DC++\\c.iso downloaded from Ann, 7000000 (7000000), 1.25 MiB/s, 0:00:05",
                         "2004-02-13 14:00: C:\\DC++\\d.ogg downloaded from Ann, 300000 (300000), 20.00 kB/s, 0:00:15",
                     }));
    }
}

} // namespace brimwold::testing
