#include "ui/SheetFileChooser.h"

#include "ui/SheetFileFilter.h"

#include <QFileSystemModel>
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
