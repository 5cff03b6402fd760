#pragma once

#include "grid/FlexGrid.h"
#include "log_import/browse_for_folder.h"
#include "log_import/import_run.h"
#include "model/clsUserlist.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

namespace brimwold {

class DesignedLayout;
class HistoryCount;

class ClickableLabel;
class frmUserFiles;
class frmSkippedLines;
class frmAbout;
class frmHistory;
class FolderLoad;

inline constexpr const char* kAuthorMailAddress = "brimwold@example.org";

// The main window: the user list, one user's statistics and the totals, the
// Generate, Quit and View Files buttons, the mail link and the menus.
class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    // Asks for the log folder (and its old logs' code page): owner, title,
    // start folder; an empty folder on cancel.
    using FolderChooser = std::function<ChosenFolder(QWidget*, const QString&, const QString&)>;
    // Makes what answers the import run's questions.
    using PromptsFactory = std::function<std::unique_ptr<ImportPrompts>(QWidget*)>;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Starts another instance of the program; whether it started.
    using WindowLauncher = std::function<bool(const QString& program)>;

    void setFolderChooser(FolderChooser chooser) { choose_folder_ = std::move(chooser); }
    void setWindowLauncher(WindowLauncher launcher) { launch_window_ = std::move(launcher); }
    // Loads `folder` as Generate does after the chooser, unless a folder is
    // loaded or loading (a folder given at start or dropped on the window).
    void openFolder(const QString& folder);
    // The code page old logs are read in (nothing: decided from the logs),
    // as the folder chooser or the command line set it.
    void setCodePage(std::optional<CodePage> code_page) { code_page_ = code_page; }
    std::optional<CodePage> codePage() const { return code_page_; }
    void setPromptsFactory(PromptsFactory factory) { make_prompts_ = std::move(factory); }
    // Tests: the progress dialog's delay, and a look at each load as it starts.
    void setProgressDelay(int ms) { progress_delay_ms_ = ms; }
    void setLoadStartedHook(std::function<void(FolderLoad&)> hook) { on_load_started_ = std::move(hook); }
    // The load under way, or nullptr.
    FolderLoad* currentLoad() const { return load_; }

    bool data_loaded() const { return data_loaded_; }
    const clsUserlist* userlist() const { return userlist_.get(); }
    const ImportSummary& import_summary() const { return summary_; }

    // Fills the user list grid from the user list.
    void populate_fgusers();
    // Shows the statistics of the user named exactly `nickname`.
    void populate_fguserstats(const QString& nickname);
    // The user whose statistics are shown, or nullptr.
    const clsUser* selected_user() const;
    // Opens a new mail to the author.
    void Hyperlink_Click();

    // The file list and About windows, while they exist.
    frmUserFiles* fileListWindow() const;
    frmSkippedLines* skippedLinesWindow() const;
    frmAbout* aboutWindow() const;
    frmHistory* historyWindow() const;

    // Controls, named as the window was designed.
    QGroupBox* frmUL;
    FlexGrid* fgUsers;
    QGroupBox* frmUserInfo;
    FlexGrid* fgUserStats;
    QPushButton* cmdViewFiles;
    QGroupBox* frmTotalstats;
    FlexGrid* fgTotalStats;
    QPushButton* cmdGenerate;
    QPushButton* cmdQuit;
    QLabel* picEmail;
    QLabel* Label2;
    ClickableLabel* lblemailto;
    // Below the controls: what the last load read and what it skipped, and
    // a button that lists the lines not understood.
    QLabel* lblImportSummary;
    QPushButton* cmdSkippedLines;
    QMenu* File;
    QAction* mnuNewWindow;
    QAction* mnuExit;
    QMenu* View;
    QAction* mnuHistory;
    QAction* mnuAbout;
    QMenu* mnuPopup;
    QAction* mnuCopy;
    QAction* mnuSortAsc;
    QAction* mnSortDes;
    QMenu* mnuUserStats;
    QAction* mnuCopyUserStats;
    QMenu* mnuTotalStats;
    QAction* mnuTotalCopy;

public slots:
    void cmdGenerate_Click();
    void cmdQuit_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuHistory_Click();
    void mnuNewWindow_Click();
    void lblemailto_Click() { Hyperlink_Click(); }
    void cmdViewFiles_Click();
    void cmdSkippedLines_Click();
    void fgUsers_Click();
    void fgUsers_RowColChange();
    void fgUsers_MouseDown(int button, int shift, int x, int y);
    void fgUserStats_MouseDown(int button, int shift, int x, int y);
    void fgTotalStats_MouseDown(int button, int shift, int x, int y);
    void mnuCopy_Click();
    void mnuSortAsc_Click();
    void mnSortDes_Click();
    void mnuCopyUserStats_Click();
    void mnuTotalCopy_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void build_controls();
    void load_chosen_folder(const QString& folder);
    // In the status line: Generate and drops load nothing once a folder is read.
    void say_one_folder_per_window();
    void build_menus();
    void fit_link_label();
    void describe_controls();
    // Shows the count's progress, with Cancel, until it is done; false when
    // it was stopped.
    bool wait_for_history_count();
    void init_grids();
    void populate_fgtotalstats();
    void show_user_statistics(std::int64_t index);
    void fit_value_columns();

    bool data_loaded_ = false;
    // Shared with the grids that show it.
    std::shared_ptr<clsUserlist> userlist_;
    ImportSummary summary_;
    FolderChooser choose_folder_;
    std::optional<CodePage> code_page_;
    PromptsFactory make_prompts_;
    WindowLauncher launch_window_;
    FolderLoad* load_ = nullptr;
    bool quit_after_load_ = false;
    int progress_delay_ms_ = -1;
    std::function<void(FolderLoad&)> on_load_started_;
    QPointer<frmUserFiles> files_;
    QPointer<frmAbout> about_;
    QPointer<frmSkippedLines> skipped_;
    QPointer<frmHistory> history_;
    DesignedLayout* designed_ = nullptr;
    std::unique_ptr<HistoryCount> history_count_;
    bool waiting_for_history_ = false;
};

} // namespace brimwold
