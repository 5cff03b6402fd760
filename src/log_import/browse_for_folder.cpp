#include "browse_for_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace brimwold {

FolderBrowser::FolderBrowser(QWidget* owner, const QString& title, const QString& start_folder)
    : QDialog(owner), model_(new QFileSystemModel(this)), tree_(new QTreeView(this)),
      path_edit_(new QLineEdit(this)), status_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(title);
    setModal(true);
    resize(420, 460);

    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setRootPath(QString());
    tree_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->header()->hide();
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);

    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setWordWrap(true);
    status_->setMinimumHeight(status_->fontMetrics().height() * 2);

    path_edit_->setPlaceholderText(QStringLiteral("Type or paste a folder"));
    path_edit_->setClearButtonEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(path_edit_);
    layout->addWidget(tree_);
    layout->addWidget(status_);
    layout->addWidget(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FolderBrowser::selectionChanged);
    connect(path_edit_, &QLineEdit::textEdited, this, &FolderBrowser::pathTyped);

    if (!start_folder.isEmpty()) {
        selectPath(start_folder);
    } else {
        // No folder chosen yet: open the tree where the user's files are.
        const QModelIndex home = model_->index(QDir::homePath());
        for (QModelIndex i = home.parent(); i.isValid(); i = i.parent()) tree_->expand(i);
        tree_->scrollTo(home);
    }
    selectionChanged();
    path_edit_->setFocus();
}

void FolderBrowser::selectPath(const QString& path)
{
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) return;
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

void FolderBrowser::pathTyped(const QString& text)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(text.trimmed()));
    if (!path.isEmpty() && QDir(path).exists()) selectPath(path);
}

QString FolderBrowser::selectedPath() const
{
    const QModelIndex index = tree_->currentIndex();
    if (!index.isValid()) return {};
    return QDir::toNativeSeparators(model_->filePath(index));
}

QString FolderBrowser::statusText() const { return status_->text(); }

void FolderBrowser::selectionChanged()
{
    const QString path = selectedPath();
    // An item without a path leaves the status line as it was.
    if (!path.isEmpty()) status_->setText(path);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!path.isEmpty());
}

QString browse_for_folder(QWidget* owner, const QString& title, const QString& start_folder)
{
    FolderBrowser dialog(owner, title, start_folder);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedPath();
}

} // namespace brimwold
