#pragma once

#include "list/MarkCriteria.h"
#include "list/NameListColumn.h"
#include "list/NameListSnapshot.h"
#include "record/NameRecord.h"

#include <QString>
#include <QStringView>
#include <array>
#include <deque>
#include <vector>

// The ordered names of one name-list window ("おなまえリストシート"), position 0 being the top row.
// Searches put new names at the head and the file loader appends; most commands mark the records
// that meet a condition and then apply one action to the marked ones, reporting in the status bar.
// The records sit in a deque: the table reads rows by position on every paint, and a search inserts
// each name at the head.
class NameListSheet
{
public:
    static constexpr int CAPACITY = 50000;

    // What applyToMarked does with the marked records. The list's context menu offers the actions in
    // this order and takes an item's position for its action.
    enum class Action {
        MOVE_TO_HEAD = 0, // as one block, in their order
        FAVOURITE_AND_MOVE_TO_HEAD = 1,
        REMOVE = 2,
        SET_FAVOURITE = 3,
        CLEAR_FAVOURITE = 4,
    };

    // The list commands of applyListOperation.
    enum ListOperation {
        REMOVE_DUPLICATES = 0,
        REMOVE_FAVOURITES = 1,
        REMOVE_NON_FAVOURITES = 2,
        FAVOURITE_ALL = 3,
        UNFAVOURITE_ALL = 4,
    };

    using CandidateList = std::vector<const KanjiEntry *>;

    // The grid names, 天格 to 総格, and their colours in the HTML exports.
    static constexpr std::array<QStringView, 5> GRID_NAMES{u"天格", u"人格", u"地格", u"外格", u"総格"};
    static constexpr std::array<QStringView, 5> GRID_COLORS{u"#ccffff", u"#ffff99", u"#ff9999", u"#339999", u"#cc6699"};

    NameListSheet() = default;
    NameListSheet(NameListSheet &&) = default;
    NameListSheet &operator=(NameListSheet &&) = default;
    // A plain copy would put one record into two lists; copyOf makes new records.
    NameListSheet(const NameListSheet &) = delete;
    NameListSheet &operator=(const NameListSheet &) = delete;

    // New records with the same flags, sharing the judged names of the source's records.
    static NameListSheet copyOf(const NameListSheet &source);
    // The rows and their flags as they are now, for undo.
    NameListSnapshot snapshot() const { return NameListSnapshot(m_records); }
    // Puts the snapshot's rows back, with the flags they had. Undo restores into the list that the
    // model, the search job and the quick search already hold, so none of them keeps a stale list.
    void restoreFrom(const NameListSnapshot &snapshot) { m_records = snapshot.restore(); }

    int size() const { return int(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    bool isFull() const { return size() >= CAPACITY; }
    auto begin() const { return m_records.cbegin(); }
    auto end() const { return m_records.cend(); }
    // Null when the position is outside the list.
    NameRecordPtr getRecord(int position) const;
    std::vector<NameRecordPtr> getFavourites() const;
    int favouriteCount() const;

    // Judges the name and puts it at the head. Throws NameListFullException when the list is full.
    void addName(const FamilyNameEntry &family, const NameEntry &given, Sex sex, CountingMethod countingMethod);
    // As addName, except that with the check on and a required reading length other than 0 (any),
    // a name whose readings do not add up to that length is refused with false.
    bool addNameChecked(const FamilyNameEntry &family, const NameEntry &given, Sex sex, CountingMethod countingMethod,
                        bool checkReadingLength, int requiredReadingLength);
    // Appends a name read from a file; false, adding nothing, when the list is full.
    bool addLoadedName(const FamilyNameEntry &family, const NameEntry &given, Sex sex, CountingMethod countingMethod,
                       bool favourite);
    // No capacity check. A position outside the list is taken as its nearer end; the size appends.
    void insertNameAt(NameRecordPtr record, int position);
    // Adds every combination of one entry from each of 1 to 5 candidate lists, the first list varying
    // slowest, as addNameChecked does, and returns the number added; 0 for no list or more than 5.
    // A full list throws NameListFullException out of the loops and keeps the names added before.
    int generateCombinations(const FamilyNameEntry &family, const std::vector<CandidateList> &candidates, Sex sex,
                             CountingMethod countingMethod, bool checkReadingLength, int requiredReadingLength);

    // Drops the first count records, as a search does that gives up its names.
    void removeLeading(int count);
    // Drops the rows from the position on, and only those: a name copied within the list is one record
    // on several rows, and its other rows stay. Rows outside the list are ignored.
    void removeRows(int position, int count);
    // Clears the new-name flag from the position to the end, so only a search's names at the head keep
    // it. Position 0 changes nothing.
    void clearNewFlagFrom(int position);
    // Positions outside the list are ignored.
    void setFavouriteAt(bool favourite, int position);
    void clearMarks();

    // Each marks the records that meet its test (see MarkCriteria), applies the action with a status
    // report and returns the number marked.
    int markMatching(FiveGridCalculator::Item item, int levelCode, MarkCriteria::Comparison comparison, Action action);
    // An empty text returns 0 and changes and reports nothing.
    int markByText(const QString &text, MarkCriteria::TextMode mode, Action action);
    int markByCondition(int value, MarkCriteria::Condition condition, Action action);

    // Applies the action to the marked records and returns their number; an unknown action changes
    // nothing and counts 0. Marks stay until the next marking clears them.
    int applyToMarked(Action action, bool report);
    // Returns 0 and does nothing for an unknown operation.
    int applyListOperation(int operation);
    // Stable: records equal in the column keep their order.
    void sortRecords(NameListColumn column, bool descending);

private:
    template <class Predicate>
    int markWhere(Predicate matches, Action action);
    int removeDuplicates();
    void moveMarkedToHead();
    void setFavouriteOfMarked(bool favourite);
    void checkCapacity() const;
    static NameRecordPtr judgedRecord(const FamilyNameEntry &family, const NameEntry &given, Sex sex,
                                      CountingMethod countingMethod);

    std::deque<NameRecordPtr> m_records;
};
