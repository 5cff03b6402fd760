#include "browse_for_folder.h"

#include "client_settings/client_settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace brimwold {

FolderBrowser::FolderBrowser(QWidget* owner, const QString& title, const QString& start_folder, const UserPlaces& places)
    : QDialog(owner), model_(new QFileSystemModel(this)), found_label_(new QLabel(this)), found_(new QListWidget(this)),
      tree_(new QTreeView(this)),
      path_edit_(new QLineEdit(this)), status_(new QLabel(this)), code_page_(new QComboBox(this)),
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

    path_edit_->setPlaceholderText(tr("Type or paste a folder"));
    path_edit_->setClearButtonEnabled(true);

    tree_->setAccessibleName(tr("Folders"));
    tree_->setAccessibleDescription(tr("The folders of this computer; choose the one that holds the logs"));
    path_edit_->setAccessibleName(tr("Folder"));
    path_edit_->setAccessibleDescription(tr("The chosen folder's path; type or paste one"));
    found_->setAccessibleName(tr("Logs found"));
    found_->setAccessibleDescription(tr("The clients' log folders of this user; one click chooses one"));
    status_->setAccessibleName(tr("Chosen folder"));
    code_page_->setAccessibleDescription(tr("The code page of logs written before the clients wrote UTF-8"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(found_label_);
    layout->addWidget(found_);
    layout->addWidget(path_edit_);
    layout->addWidget(tree_);
    layout->addWidget(status_);
    code_page_->addItem(tr("Automatic"), 0);
    for (const auto& [page, name] : {std::pair{CodePage::windows1250, QT_TR_NOOP("1250 Central European")},
                                     std::pair{CodePage::windows1251, QT_TR_NOOP("1251 Cyrillic")},
                                     std::pair{CodePage::windows1252, QT_TR_NOOP("1252 Western")},
                                     std::pair{CodePage::windows1253, QT_TR_NOOP("1253 Greek")},
                                     std::pair{CodePage::windows1254, QT_TR_NOOP("1254 Turkish")}}) {
        code_page_->addItem(tr(name), static_cast<int>(page));
    }
    auto* code_page_label = new QLabel(tr("Old logs' &code page:"), this);
    code_page_label->setBuddy(code_page_);
    auto* code_page_row = new QHBoxLayout;
    code_page_row->addWidget(code_page_label);
    code_page_row->addWidget(code_page_, 1);
    layout->addLayout(code_page_row);
    layout->addWidget(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FolderBrowser::selectionChanged);
    connect(path_edit_, &QLineEdit::textEdited, this, &FolderBrowser::pathTyped);
    connect(path_edit_, &QLineEdit::textChanged, this, &FolderBrowser::updateOk);
    connect(found_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { selectPath(item->text()); });
    listFoundLogs(places);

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

void FolderBrowser::listFoundLogs(const UserPlaces& places)
{
    for (const std::filesystem::path& folder : folders_with_logs(default_log_folders(places))) {
#ifdef _WIN32
        const QString text = QString::fromStdWString(folder.native());
#else
        const QString text = QFile::decodeName(QByteArray::fromStdString(folder.native()));
#endif
        found_->addItem(QDir::toNativeSeparators(text));
    }
    found_label_->setWordWrap(true);
    if (found_->count() == 0) {
        found_label_->setText(tr("No client logs found in the usual folders. The clients write no logs "
                                 "until logging is switched on, under Settings > Logs."));
        found_->hide();
        return;
    }
    found_label_->setText(tr("Logs found:"));
    // Room for a few folders; the tree below keeps the rest of the space.
    found_->setMaximumHeight(found_->sizeHintForRow(0) * std::min(found_->count(), 4) + 2 * found_->frameWidth());
}

void FolderBrowser::selectPath(const QString& path)
{
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) return;
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
}

namespace {
// Used for typing and for OK, so both judge the same path: " /home//logs/ " becomes "/home/logs".
QString clean_path(const QString& typed) { return QDir::cleanPath(QDir::fromNativeSeparators(typed.trimmed())); }
} // namespace

void FolderBrowser::pathTyped(const QString& text)
{
    const QString path = clean_path(text);
    // Runs at each edit; a half-typed path leaves the tree where it was.
    if (path.isEmpty() || !QFileInfo(path).isDir()) return;
    // The selection signal arrives during selectPath. Without the flag, selectionChanged would put
    // the tree's spelling over the user's text, taking away a separator just typed at the end.
    following_path_line_ = true;
    selectPath(path);
    following_path_line_ = false;
}

void FolderBrowser::accept()
{
    const QString path = clean_path(path_edit_->text());
    if (path.isEmpty()) return;
    if (!QFileInfo(path).isDir()) {
        status_->setText(tr("No such folder"));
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

std::optional<CodePage> FolderBrowser::codePage() const { return code_page_from_number(code_page_->currentData().toInt()); }

void FolderBrowser::setCodePage(std::optional<CodePage> code_page)
{
    // findData gives -1 for a page the box does not list; max turns that into row 0, Automatic.
    code_page_->setCurrentIndex(std::max(0, code_page_->findData(code_page ? static_cast<int>(*code_page) : 0)));
}

void FolderBrowser::selectionChanged()
{
    const QString path = selectedPath();
    // An item without a path leaves the status line as it was.
    if (path.isEmpty()) return;
    status_->setText(path);
    if (!following_path_line_) path_edit_->setText(path);
}

ChosenFolder browse_for_folder(QWidget* owner, const QString& title, const QString& start_folder,
                               std::optional<CodePage> code_page)
{
    FolderBrowser dialog(owner, title, start_folder, this_users_places());
    dialog.setCodePage(code_page);
    if (dialog.exec() != QDialog::Accepted) return {};
    return {dialog.chosenPath(), dialog.codePage()};
}

} // namespace brimwold
