/*
 * Builds the drag payload, announcing its format with empty data; from returns the payload only
 * when the data object is this class, otherwise null.
 */
#include "sheets/list/NameRowTransferable.h"

#include "sheets/list/NameListTable.h"

NameRowTransferable::NameRowTransferable(NameListTable *sourceTable, NameRecordPtr record, int sourceRow)
    : m_sourceTable(sourceTable)
    , m_record(std::move(record))
    , m_sourceRow(sourceRow)
{
    setData(mimeType(), QByteArray());
}

const NameRowTransferable *NameRowTransferable::from(const QMimeData *data)
{
    return qobject_cast<const NameRowTransferable *>(data);
}
