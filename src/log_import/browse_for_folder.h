#pragma once

#include "client_settings/client_settings.h"
#include "log_places.h"

#include "code_pages.h"

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QLineEdit;
class QTreeView;
class QDialogButtonBox;

namespace brimwold {

// A folder the user chose, and the code page its old logs are to be read
// in (nothing: decided from the logs).
struct ChosenFolder {
    ChosenFolder() = default;
    // Just a folder, its code page decided from its logs.
    ChosenFolder(QString chosen) : folder(std::move(chosen)) {} // NOLINT: a folder is a choice
    ChosenFolder(QString chosen, std::optional<CodePage> page) : folder(std::move(chosen)), code_page(page) {}
    QString folder;
    std::optional<CodePage> code_page;
};

// A modal dialog for choosing a folder of the file system: folders only,
// hidden ones included (the clients keep their logs in them), a status line
// with the full path of the folder selected, an initial selection given as a
// path. The path line and the tree follow each other; OK takes the path
// line as it stands, and only an existing folder. Above the tree, the
// clients' log folders of the user that hold logs; one click selects one.
// Below, the code page of old logs (those written before the clients wrote
// UTF-8): decided from the logs, or one the user knows.
class FolderBrowser final : public QDialog {
    Q_OBJECT
public:
    // `places`: where the user's folders are (this_users_places() for the
    // running user).
    FolderBrowser(QWidget* owner, const QString& title, const QString& start_folder, const UserPlaces& places);

    // The selected folder's full path, or empty when none is selected.
    QString selectedPath() const;
    // What OK took: the folder in the path line. Empty before OK.
    QString chosenPath() const { return chosen_; }
    // Selects the folder at `path`, if there is one.
    void selectPath(const QString& path);
    QString statusText() const;

    QTreeView* tree() const { return tree_; }
    // A line to type or paste a folder's path into.
    QLineEdit* pathEdit() const { return path_edit_; }
    QDialogButtonBox* buttons() const { return buttons_; }
    // The log folders found, and what is said above them.
    QListWidget* foundLogs() const { return found_; }
    QLabel* foundLogsLabel() const { return found_label_; }
    // "Old logs' code page": Automatic, or one of the code pages.
    QComboBox* codePageBox() const { return code_page_; }
    std::optional<CodePage> codePage() const;
    void setCodePage(std::optional<CodePage> code_page);

    // Takes the path line's folder and closes; with no such folder, says so
    // and stays open.
    void accept() override;

private:
    void selectionChanged();
    void pathTyped(const QString& text);
    void updateOk();

    void listFoundLogs(const UserPlaces& places);

    QFileSystemModel* model_;
    QLabel* found_label_;
    QListWidget* found_;
    QTreeView* tree_;
    QLineEdit* path_edit_;
    QLabel* status_;
    QComboBox* code_page_;
    QDialogButtonBox* buttons_;
    QString chosen_;
    bool following_path_line_ = false; // the tree is moving to what was typed
};

// Shows the dialog over `owner`, its code page set to `code_page`, and
// returns the chosen folder and code page; an empty folder when the user
// cancels.
ChosenFolder browse_for_folder(QWidget* owner, const QString& title, const QString& start_folder,
                               std::optional<CodePage> code_page = std::nullopt);

} // namespace brimwold
