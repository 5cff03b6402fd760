// brimwold-screenshot [--history] OUTPUT.png [FOLDER]: the main window (or
// the history window) with FOLDER's logs loaded (examples/logs by default),
// as a picture for the README.

#include "windows/frmMain.h"
#include "windows/history/frmHistory.h"

#include <QApplication>
#include <QPixmap>

#include <iostream>

namespace {

class AnswerYes final : public brimwold::ImportPrompts {
public:
    bool ask_yes_no(const brimwold::ImportMessage&) override { return true; }
    void tell(const brimwold::ImportMessage&) override {}
    void show_error(const brimwold::ImportMessage& message) override { std::cerr << message.text << '\n'; }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    const bool history = !args.isEmpty() && args.front() == QStringLiteral("--history");
    if (history) args.removeFirst();
    if (args.isEmpty()) {
        std::cerr << "usage: brimwold-screenshot [--history] OUTPUT.png [FOLDER]\n";
        return 2;
    }
    const QString output = args[0];
    const QString folder = args.size() > 1 ? args[1] : QStringLiteral("examples/logs");
    brimwold::frmMain window;
    window.setFolderChooser([folder](QWidget*, const QString&, const QString&) { return folder; });
    window.setPromptsFactory([](QWidget*) { return std::make_unique<AnswerYes>(); });
    window.show();
    window.cmdGenerate_Click();
    if (!window.data_loaded()) {
        std::cerr << "no statistics from " << folder.toStdString() << '\n';
        return 1;
    }
    QWidget* shown = &window;
    if (history) {
        window.mnuHistory_Click();
        shown = window.historyWindow();
    }
    QApplication::processEvents();
    if (!shown->grab().save(output)) {
        std::cerr << "cannot write " << output.toStdString() << '\n';
        return 1;
    }
    return 0;
}
