#include "ui/SheetFileChooser.h"

#include "ui/SheetFileFilter.h"
#include "env/AppEnvironment.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSortFilterProxyModel>

namespace {

class SheetFileProxy final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        return SheetFileFilter::accept(files->fileInfo(files->index(row, 0, parent)));
    }
};

} // namespace

SheetFileChooser::SheetFileChooser(QWidget *parent)
    : QFileDialog(parent)
{
    // The proxy decides what is listed, so the system's own dialog cannot be used.
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilter(SheetFileFilter::getDescription());
    setProxyModel(new SheetFileProxy(this));
}

void SheetFileChooser::startBeside(const QString &listFile, const QString &name)
{
    setDirectory(startFolder(listFile));
    // The name field and the file list keep what was typed and chosen from one showing to the next, and
    // selectFile takes no empty name.
    if (auto *files = findChild<QAbstractItemView *>(QStringLiteral("listView")))
        files->clearSelection();
    if (auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        field->clear();
    if (!name.isEmpty())
        selectFile(name);
}

QString SheetFileChooser::startFolder(const QString &listFile) const
{
    const QString listFolder = listFile.isEmpty() ? QString() : QFileInfo(listFile).absolutePath();
    for (const QString &folder : {listFolder, m_lastFolder}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return AppEnvironment::userHome();
}

void SheetFileChooser::done(int result)
{
    if (result == QDialog::Accepted && !selectedFiles().isEmpty())
        m_lastFolder = QFileInfo(selectedFiles().constFirst()).absolutePath();
    // The file-name completion list is a window of its own: left open, it would stay on the screen after the
    // chooser and take the next click.
    for (QCompleter *completer : findChildren<QCompleter *>()) {
        if (completer->popup())
            completer->popup()->hide();
    }
    QFileDialog::done(result);
}
