// brimwold-screenshot [--dark] [--files | --history] [--font-points N]
// [--size WxH] OUTPUT.png [FOLDER]: the main window (or the first user's file
// list, or the history window) with FOLDER's logs loaded (examples/logs by
// default), in the Fusion style with a light or dark palette, beside a
// desktop font of N points, made W x H pixels, in language LL (de, ru...),
// as a picture for the README.

#include "windows/contrast.h"
#include "windows/frmMain.h"
#include "windows/frmUserFiles.h"
#include "windows/history/frmHistory.h"
#include "windows/translations.h"

#include <QApplication>
#include <QStyle>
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
    const auto option = [&args](const QString& name) { return args.removeAll(name) > 0; };
    const bool dark = option(QStringLiteral("--dark"));
    const bool files = option(QStringLiteral("--files"));
    const bool history = option(QStringLiteral("--history"));
    const auto value = [&args](const QString& name) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size()) return QString();
        const QString given = args[at + 1];
        args.remove(at, 2);
        return given;
    };
    if (const QString points = value(QStringLiteral("--font-points")); !points.isEmpty()) {
        QFont desktop = QApplication::font();
        desktop.setPointSizeF(points.toDouble());
        QApplication::setFont(desktop);
    }
    const QStringList size = value(QStringLiteral("--size")).split(u'x');
    if (const QString language = value(QStringLiteral("--language")); !language.isEmpty()) {
        brimwold::use_language(QLocale(language));
        QLocale::setDefault(QLocale(language));
    }
    if (args.isEmpty() || args.front().startsWith(u'-') || (files && history)) {
        std::cerr << "usage: brimwold-screenshot [--dark] [--files | --history] [--font-points N] [--size WxH] [--language LL] OUTPUT.png [FOLDER]\n";
        return 2;
    }
    // The same style in both, so only the palette differs.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark ? brimwold::dark_palette() : QApplication::style()->standardPalette());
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
    } else if (files) {
        window.cmdViewFiles_Click();
        shown = window.fileListWindow();
    }
    if (size.size() == 2) shown->resize(size[0].toInt(), size[1].toInt());
    QApplication::processEvents();
    if (!shown->grab().save(output)) {
        std::cerr << "cannot write " << output.toStdString() << '\n';
        return 1;
    }
    return 0;
}
