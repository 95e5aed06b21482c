#pragma once

class NameListTable;

// Sent by a name-list table to its listeners after each change of its selection; it names the
// table and nothing else, so a listener reads what it needs from the table itself.
class ListSheetEvent
{
public:
    explicit ListSheetEvent(NameListTable *source = nullptr)
        : m_source(source)
    {
    }

    NameListTable *getSource() const { return m_source; }

private:
    NameListTable *m_source;
};
