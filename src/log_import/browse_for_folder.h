#pragma once

#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QTreeView;
class QDialogButtonBox;

namespace brimwold {

// A modal dialog for choosing a folder of the file system: folders only, a
// status line with the full path of the folder selected, an initial
// selection given as a path.
class FolderBrowser final : public QDialog {
    Q_OBJECT
public:
    FolderBrowser(QWidget* owner, const QString& title, const QString& start_folder);

    // The selected folder's full path, or empty when none is selected.
    QString selectedPath() const;
    // Selects the folder at `path`, if there is one.
    void selectPath(const QString& path);
    QString statusText() const;

    QTreeView* tree() const { return tree_; }
    // A line to type or paste a folder's path into.
    QLineEdit* pathEdit() const { return path_edit_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    void selectionChanged();
    void pathTyped(const QString& text);

    QFileSystemModel* model_;
    QTreeView* tree_;
    QLineEdit* path_edit_;
    QLabel* status_;
    QDialogButtonBox* buttons_;
};

// Shows the dialog over `owner` and returns the chosen folder's path, or the
// empty text when the user cancels.
QString browse_for_folder(QWidget* owner, const QString& title, const QString& start_folder);

} // namespace brimwold
