#pragma once

#include "log_import/import_run.h"

#include <QObject>
#include <QProgressDialog>

#include <filesystem>

namespace brimwold {

// Loads a folder on worker threads while the window thread goes on painting.
// A load that takes longer than `kProgressDelayMs` gets a progress dialog
// over `owner`: one bar over the bytes of both logs, and Cancel, after which
// it says "Stopping..." until the readers have stopped. The import run's
// questions are asked through `prompts` on the window thread, in the order
// the run asks them.
class FolderLoad final : public QObject {
    Q_OBJECT
public:
    static constexpr int kProgressDelayMs = 500;

    FolderLoad(QWidget* owner, ImportPrompts& prompts);

    // Runs the load, with the line formats of the client's settings file
    // for that folder, and returns when it has ended; user input waits until
    // then, or until the progress dialog shows. A load that was told to stop
    // gives LoadOutcome::stopped, whenever it ended.
    LoadResult run(const std::filesystem::path& folder, const ImportOptions& options);
    // Tells the load to stop; the readers stop within a few milliseconds.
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
