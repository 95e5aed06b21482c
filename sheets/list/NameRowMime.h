#pragma once

#include "name/NameRecord.h"

#include <QMimeData>
#include <vector>

class NameListTableModel;

// What a drag of name-list rows carries inside the program: the dragged records themselves (shared,
// so a page that takes one keeps it alive) and the model of the table they came from. The format
// name marks the payload; the records travel in the QMimeData object, never as bytes, so only
// drops inside this process can read them.
class NameRowMimeData : public QMimeData
{
    Q_OBJECT

public:
    static constexpr const char *FORMAT = "application/x-varolapro-name-rows";

    NameRowMimeData(std::vector<NameRecordPtr> records, NameListTableModel *source)
        : m_records(std::move(records))
        , m_source(source)
    {
        setData(QString::fromLatin1(FORMAT), QByteArray());
    }

    const std::vector<NameRecordPtr> &records() const { return m_records; }
    NameListTableModel *sourceModel() const { return m_source; }

    // The payload of a drop, or none when the drag carries something else.
    static const NameRowMimeData *from(const QMimeData *data)
    {
        if (!data || !data->hasFormat(QString::fromLatin1(FORMAT)))
            return nullptr;
        return qobject_cast<const NameRowMimeData *>(data);
    }

private:
    std::vector<NameRecordPtr> m_records;
    NameListTableModel *m_source;
};
