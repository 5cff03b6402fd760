#include "browse_for_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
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

    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot | QDir::Hidden);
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
    connect(path_edit_, &QLineEdit::textChanged, this, &FolderBrowser::updateOk);

    if (!start_folder.isEmpty()) {
        selectPath(start_folder);
    } else {
        // No folder chosen yet: open the tree where the user's files are.
        const QModelIndex home = model_->index(QDir::homePath());
        for (QModelIndex i = home.parent(); i.isValid(); i = i.parent()) tree_->expand(i);
        tree_->scrollTo(home);
    }
    selectionChanged();
    updateOk();
    path_edit_->setFocus();
}

void FolderBrowser::selectPath(const QString& path)
{
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) return;
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

namespace {
QString clean_path(const QString& typed) { return QDir::cleanPath(QDir::fromNativeSeparators(typed.trimmed())); }
} // namespace

void FolderBrowser::pathTyped(const QString& text)
{
    const QString path = clean_path(text);
    if (path.isEmpty() || !QFileInfo(path).isDir()) return;
    following_path_line_ = true;
    selectPath(path);
    following_path_line_ = false;
}

void FolderBrowser::accept()
{
    const QString path = clean_path(path_edit_->text());
    if (path.isEmpty()) return;
    if (!QFileInfo(path).isDir()) {
        status_->setText(QStringLiteral("No such folder"));
        return;
    }
    chosen_ = QDir::toNativeSeparators(path);
    QDialog::accept();
}

void FolderBrowser::updateOk()
{
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!path_edit_->text().trimmed().isEmpty());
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
    if (path.isEmpty()) return;
    status_->setText(path);
    if (!following_path_line_) path_edit_->setText(path);
}

QString browse_for_folder(QWidget* owner, const QString& title, const QString& start_folder)
{
    FolderBrowser dialog(owner, title, start_folder);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.chosenPath();
}

} // namespace brimwold
