#include "sheets/list/NameRowTransferable.h"

#include "sheets/list/NameListTable.h"

NameRowTransferable::NameRowTransferable(NameListTable *sourceTable, NameRecordPtr record)
    : m_sourceTable(sourceTable)
    , m_record(std::move(record))
{
    setData(mimeType(), QByteArray());
}

const NameRowTransferable *NameRowTransferable::from(const QMimeData *data)
{
    return qobject_cast<const NameRowTransferable *>(data);
}
