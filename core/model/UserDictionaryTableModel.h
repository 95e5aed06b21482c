#pragma once

#include "dictionary/UserAwareIndexMap.h"
#include "kanji/CountingMethod.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>

class KanjiDictionary;
class KanjiSheetView;

// The table of the user's kanji of one stroke count under one counting method: a row per user entry
// of the current list, a check box for its enabled flag first, then the character, both stroke counts
// and the readings. Which count and method are on display is kept in the kanji sheet's view, which
// outlives the table; the current list is the dictionary index's own list, and sorting reorders the index.
//
// While the busy flag is set the model announces nothing. Reporting all rows changed announces a reset
// when the row count differs from the one last announced, else every cell changed.
class UserDictionaryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int COLUMNS = 5;
    enum Column { ENABLED = 0, CHARACTER = 1, NEW_FORM = 2, OLD_FORM = 3, READING = 4 };
    enum Role {
        // The name of the built-in image a column header shows.
        HeaderImageRole = Qt::UserRole + 1,
        // Whether the row's character is a search target, for the row colour.
        EnabledRole,
    };

    UserDictionaryTableModel(KanjiDictionary &dictionary, KanjiSheetView &view, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The entries of the stroke count and method on display; null when no character has that count.
    UserAwareIndexMap::List *currentList() const;
    UserKanjiEntry *entryAt(int row) const;

    // Shows another stroke count or counting method.
    void select(int strokes, CountingMethod countingMethod);
    // Ticks or unticks every character on display; nothing is written.
    void setAllEnabled(bool enabled);
    // Sorts the list on display by a column, first ascending, then reversed on each further call, and
    // reports the start and the end as status texts.
    void sortByColumn(int column);

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }
    void reportAllRowsChanged();

    static QString columnName(int column);
    static QString sortCaption(int column, bool reversed);

private:
    KanjiDictionary &m_dictionary;
    KanjiSheetView &m_view;
    std::array<bool, COLUMNS> m_reversed{};
    bool m_busy = false;
    int m_announcedRows = 0;
};
