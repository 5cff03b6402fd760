#include "FolderLoad.h"

#include "client_settings/client_settings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <climits>
#include <exception>
#include <thread>

namespace brimwold {

namespace {

// Hands each question to the window thread and waits for its answer: the
// message boxes belong to that thread.
class WindowThreadPrompts final : public ImportPrompts {
public:
    WindowThreadPrompts(QObject* window_side, ImportPrompts& inner, int& boxes_open)
        : window_side_(window_side), inner_(inner), boxes_open_(boxes_open)
    {
    }

    bool ask_yes_no(const ImportMessage& message) override
    {
        bool answer = false;
        on_window_thread([&] { answer = inner_.ask_yes_no(message); });
        return answer;
    }
    void tell(const ImportMessage& message) override
    {
        on_window_thread([&] { inner_.tell(message); });
    }
    void show_error(const ImportMessage& message) override
    {
        on_window_thread([&] { inner_.show_error(message); });
    }

private:
    template <typename Call>
    void on_window_thread(Call call)
    {
        std::exception_ptr fault;
        QMetaObject::invokeMethod(
            window_side_,
            [&] {
                ++boxes_open_;
                try {
                    call();
                } catch (...) {
                    fault = std::current_exception();
                }
                --boxes_open_;
            },
            Qt::BlockingQueuedConnection);
        if (fault) std::rethrow_exception(fault);
    }

    QObject* window_side_;
    ImportPrompts& inner_;
    int& boxes_open_; // touched on the window thread only
};

constexpr int kProgressSteps = 1000;

// What the dialog says it is doing.
QString progress_label(const std::filesystem::path& folder)
{
    return FolderLoad::tr("Reading the logs in %1").arg(QString::fromStdString(path_text(folder)));
}

} // namespace

FolderLoad::FolderLoad(QWidget* owner, ImportPrompts& prompts) : owner_(owner), prompts_(prompts) {}

LoadResult FolderLoad::run(const std::filesystem::path& folder, const ImportOptions& options)
{
    int boxes_open = 0;
    WindowThreadPrompts prompts(this, prompts_, boxes_open);
    QEventLoop loop;
    bool finished = false;
    LoadResult result;
    std::exception_ptr fault;
    std::thread worker([&] {
        try {
            // The client's settings file may be big or slow to reach: read
            // here, not on the window thread.
            result = load_folder(folder, prompts, with_client_log_formats(options, folder), &control_);
        } catch (...) {
            fault = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this,
            [&] {
                finished = true;
                loop.quit();
            },
            Qt::QueuedConnection);
    });

    // Not modal: Quit, closing the window and the other windows work during
    // a load (the owner starts no second one meanwhile).
    QProgressDialog dialog(owner_);
    dialog_ = &dialog;
    dialog.setWindowTitle(tr("Loading"));
    dialog.setLabelText(progress_label(folder));
    dialog.setRange(0, kProgressSteps);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setWindowModality(Qt::NonModal);
    // Shown by the timer below, not by QProgressDialog's own guess.
    dialog.setMinimumDuration(INT_MAX);
    dialog.reset();
    dialog.hide();
    // Cancel hides the dialog; it comes back saying so until the readers
    // have stopped.
    connect(&dialog, &QProgressDialog::canceled, this, [&] {
        cancel();
        dialog.setLabelText(tr("Stopping..."));
        if (auto* button = dialog.findChild<QPushButton*>()) button->setEnabled(false);
        dialog.show();
    });

    QTimer show_timer;
    show_timer.setSingleShot(true);
    connect(&show_timer, &QTimer::timeout, this, [&] {
        // Not over a question the run is asking: after it.
        if (boxes_open > 0) {
            show_timer.start(100);
            return;
        }
        update_progress();
        dialog.show();
        loop.quit(); // on to the loop that lets the dialog take input
    });
    show_timer.start(progress_delay_ms_);
    QTimer progress_timer;
    connect(&progress_timer, &QTimer::timeout, this, &FolderLoad::update_progress);
    progress_timer.start(100);

    // Painting and the questions' boxes go on; clicks and keys wait until
    // the dialog shows, so a quick load is over before they count.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) loop.exec();
    // The program told to end leaves every event loop at once: the readers
    // were told to stop, and are waited for here, with what they ask of this
    // thread still answered.
    while (!finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    worker.join();
    progress_timer.stop();
    show_timer.stop();
    dialog_ = nullptr;
    if (fault) std::rethrow_exception(fault);
    // A load told to stop is thrown away, even when it ended first.
    if (control_.stop_wanted()) return LoadResult{LoadOutcome::stopped, std::move(result.summary), nullptr};
    return result;
}

void FolderLoad::update_progress()
{
    if (!dialog_) return;
    const std::uint64_t total = control_.bytes_total();
    const std::uint64_t done = std::min(control_.bytes_done(), total);
    const int value = total == 0 ? 0 : static_cast<int>(done * kProgressSteps / total);
    if (dialog_->value() != value) dialog_->setValue(value);
}

} // namespace brimwold
