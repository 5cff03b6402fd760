#pragma once

#include "client_settings/client_settings.h"
#include "log_places.h"

#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QLineEdit;
class QTreeView;
class QDialogButtonBox;

namespace brimwold {

// A modal dialog for choosing a folder of the file system: folders only,
// hidden ones included (the clients keep their logs in them), a status line
// with the full path of the folder selected, an initial selection given as a
// path. The path line and the tree follow each other; OK takes the path
// line as it stands, and only an existing folder. Above the tree, the
// clients' log folders of the user that hold logs; one click selects one.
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
    QDialogButtonBox* buttons_;
    QString chosen_;
    bool following_path_line_ = false; // the tree is moving to what was typed
};

// Shows the dialog over `owner` and returns the chosen folder's path, or the
// empty text when the user cancels.
QString browse_for_folder(QWidget* owner, const QString& title, const QString& start_folder);

} // namespace brimwold
