#pragma once

#include "record/NameRecord.h"

#include <QMimeData>
#include <QPointer>

#include "sheets/list/NameListTable.h"

// What a row drag carries: the table it came from, the row, and the record of that row, as the record
// itself and not a copy, so a moved or copied name stays the same object. A move takes out the row
// the drag came from: after a copy within one list the record stands on two rows. It exists only
// inside this process and carries no bytes; a drop target accepts a drag only when its data is one
// of these, so nothing dragged in from another program is taken.
class NameRowTransferable : public QMimeData
{
    Q_OBJECT

public:
    // The one format the payload announces; its data is empty.
    static QString mimeType() { return QStringLiteral("application/x-varolapro-name-row"); }

    // The row is -1 for a record that comes from no row of the table.
    NameRowTransferable(NameListTable *sourceTable, NameRecordPtr record, int sourceRow = -1);

    NameListTable *getSourceTable() const { return m_sourceTable; }
    // None when no row was selected as the drag began.
    const NameRecordPtr &getRecord() const { return m_record; }
    int getSourceRow() const { return m_sourceRow; }

    // The payload of a drag, or none when the data came from anything else.
    static const NameRowTransferable *from(const QMimeData *data);

private:
    QPointer<NameListTable> m_sourceTable;
    NameRecordPtr m_record;
    int m_sourceRow;
};
