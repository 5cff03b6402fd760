// brimwold-screenshot OUTPUT.png [FOLDER]: the main window with FOLDER's logs
// loaded (examples/logs by default), as a picture for the README.

#include "windows/frmMain.h"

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
    if (argc < 2) {
        std::cerr << "usage: brimwold-screenshot OUTPUT.png [FOLDER]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argc > 2 ? argv[2] : "examples/logs");
    brimwold::frmMain window;
    window.setFolderChooser([folder](QWidget*, const QString&, const QString&) { return folder; });
    window.setPromptsFactory([](QWidget*) { return std::make_unique<AnswerYes>(); });
    window.show();
    window.cmdGenerate_Click();
    if (!window.data_loaded()) {
        std::cerr << "no statistics from " << folder.toStdString() << '\n';
        return 1;
    }
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
