#pragma once

#include "log_import/import_run.h"

#include <QObject>
#include <QProgressDialog>

#include <filesystem>

namespace brimwold {

// Loads a folder on worker threads while the window thread goes on painting.
// A load that takes longer than `kProgressDelayMs` gets a modal progress
// dialog over `owner`: one bar over the bytes of both logs, and Cancel. The
// import run's questions are asked through `prompts` on the window thread,
// in the order the run asks them.
class FolderLoad final : public QObject {
    Q_OBJECT
public:
    static constexpr int kProgressDelayMs = 500;

    FolderLoad(QWidget* owner, ImportPrompts& prompts);

    // Runs the load and returns when it has ended; user input to the owner
    // waits until then, or goes to the progress dialog once it shows.
    LoadResult run(const std::filesystem::path& folder, const ImportOptions& options);
    // Stops the load as Cancel does.
    void cancel() { control_.stop = true; }

    // Tests: what the load reports and obeys, and the dialog at once.
    LoadControl& control() { return control_; }
    void setProgressDelay(int ms) { progress_delay_ms_ = ms; }
    QProgressDialog* progressDialog() const { return dialog_; }

private:
    void update_progress();

    QWidget* owner_;
    ImportPrompts& prompts_;
    LoadControl control_;
    int progress_delay_ms_ = kProgressDelayMs;
    QProgressDialog* dialog_ = nullptr; // while a load runs
};

} // namespace brimwold
