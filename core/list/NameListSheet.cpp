/*
 * Holds a name list's records in a deque and runs the list's commands on them. Every new name is
 * built and judged through judgedRecord. Search adds go to the front and throw when the list is
 * full; loaded names are appended and refused with false. Marking commands overwrite every
 * record's mark with one predicate, then applyToMarked counts the marked records, applies an
 * Action and reports the count and the new size in the status bar. Sorting and duplicate removal
 * only reorder or drop the shared record pointers.
 */
#include "list/NameListSheet.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "list/MarkCriteria.h"
#include "list/NameListFullException.h"
#include "list/NameRecordComparator.h"

#include <algorithm>

namespace {

// Turns an odometer over the candidate lists, the last position fastest as the innermost of nested
// loops; false after the last combination.
bool nextCombination(std::vector<std::size_t> &chosen, const std::vector<NameListSheet::CandidateList> &candidates)
{
    // position-- > 0 visits the last index down to 0 without an unsigned wrap in the test. With
    // list sizes {2,3}, {0,2} becomes {1,0}; {1,2} wraps both positions and returns false.
    for (std::size_t position = chosen.size(); position-- > 0;) {
        if (++chosen[position] < candidates[position].size())
            return true;
        chosen[position] = 0;
    }
    // Every position has wrapped, leaving all zeros.
    return false;
}

void reportOutcome(int count, int size)
{
    AppEnvironment::getFeedback().setStatusTextEx(
        QStringLiteral("%1件該当しました。現在おなまえリストシートには%2件名前が登録されています").arg(count).arg(size),
        0);
}

bool holdsFavourite(const NameRecordPtr &record)
{
    return record->getFavourite();
}

} // namespace

NameListSheet NameListSheet::copyOf(const NameListSheet &source)
{
    NameListSheet copy;
    // The copy holds what copy() returns for each row, in the same row order.
    for (const NameRecordPtr &record : source.m_records)
        copy.m_records.push_back(record->copy());
    return copy;
}

NameRecordPtr NameListSheet::getRecord(int position) const
{
    if (position < 0 || position >= size())
        return nullptr;
    return m_records[std::size_t(position)];
}

std::vector<NameRecordPtr> NameListSheet::getFavourites() const
{
    std::vector<NameRecordPtr> favourites;
    // Favourites come in list order, top row first.
    std::copy_if(m_records.begin(), m_records.end(), std::back_inserter(favourites), holdsFavourite);
    return favourites;
}

int NameListSheet::favouriteCount() const
{
    // Counted where it is asked for: anyone holding a record may change its flag, and counting reads
    // one flag a row without gathering the records.
    return int(std::count_if(m_records.begin(), m_records.end(), holdsFavourite));
}

void NameListSheet::addName(const FamilyNameEntry &family, const NameEntry &given, Sex sex,
                            CountingMethod countingMethod)
{
    // Checked before the record is built, so a full list throws without judging the name or
    // changing the list.
    checkCapacity();
    // The newest name becomes row 0, so a search's names read from last added to first.
    m_records.push_front(judgedRecord(family, given, sex, countingMethod));
}

bool NameListSheet::addNameChecked(const FamilyNameEntry &family, const NameEntry &given, Sex sex,
                                   CountingMethod countingMethod, bool checkReadingLength, int requiredReadingLength)
{
    // Example: with a required length of 3, a name whose reading length is 4 is refused; a
    // required length of 0 accepts any length even with the check on.
    if (checkReadingLength && requiredReadingLength != 0 && given.getReadingLength() != requiredReadingLength)
        return false;
    addName(family, given, sex, countingMethod);
    return true;
}

bool NameListSheet::addLoadedName(const FamilyNameEntry &family, const NameEntry &given, Sex sex,
                                  CountingMethod countingMethod, bool favourite)
{
    // Unlike addName, a full list is reported by the return value, not by an exception.
    if (isFull())
        return false;
    NameRecordPtr record = judgedRecord(family, given, sex, countingMethod);
    record->setFavourite(favourite);
    // Appending keeps the file's order from top to bottom.
    m_records.push_back(std::move(record));
    return true;
}

void NameListSheet::insertNameAt(NameRecordPtr record, int position)
{
    // Example with size 10: position 15 becomes 10 and appends; position -3 becomes 0.
    const int at = std::clamp(position, 0, size());
    m_records.insert(m_records.begin() + at, std::move(record));
}

int NameListSheet::generateCombinations(const FamilyNameEntry &family, const std::vector<CandidateList> &candidates,
                                        Sex sex, CountingMethod countingMethod, bool checkReadingLength,
                                        int requiredReadingLength)
{
    const auto isEmpty = [](const CandidateList &list) { return list.empty(); };
    // An empty list would leave no combination and make candidates[position][0] invalid, so the
    // function returns 0 before adding anything.
    if (candidates.empty() || candidates.size() > 5 || std::any_of(candidates.begin(), candidates.end(), isEmpty))
        return 0;

    // Starts at each list's first entry. The do-while adds this combination before turning the
    // odometer, so lists of 2 and 3 entries give 6 tries.
    std::vector<std::size_t> chosen(candidates.size(), 0);
    int added = 0;
    do {
        // A fresh NameEntry on each pass, with one entry per list in list order.
        NameEntry given;
        for (std::size_t position = 0; position < candidates.size(); ++position)
            given.add(candidates[position][chosen[position]]);
        // A NameListFullException from here leaves the loop, and the names already added stay in
        // the list.
        if (addNameChecked(family, given, sex, countingMethod, checkReadingLength, requiredReadingLength))
            ++added;
    } while (nextCombination(chosen, candidates));
    return added;
}

void NameListSheet::removeLeading(int count)
{
    removeRows(0, count);
}

void NameListSheet::removeRows(int position, int count)
{
    const int from = std::clamp(position, 0, size());
    // Example with size 10: position 8, count 5 gives rows 8..9; position -2, count 5 gives rows
    // 0..2. A negative count makes to equal from, so nothing is removed.
    const int to = std::clamp(position + std::max(count, 0), from, size());
    // Dropping the references is enough: a snapshot or a judgement page may still share a record's
    // calculator, so it must not be blanked.
    m_records.erase(m_records.begin() + from, m_records.begin() + to);
}

void NameListSheet::clearNewFlagFrom(int position)
{
    // A negative position also returns here.
    if (position <= 0)
        return;
    // A position past the end is clamped to the size, leaving nothing to clear.
    for (auto it = m_records.begin() + std::min(position, size()); it != m_records.end(); ++it)
        (*it)->setNewName(false);
}

void NameListSheet::setFavouriteAt(bool favourite, int position)
{
    // getRecord gives null for a position outside the list, so nothing is set.
    if (const NameRecordPtr record = getRecord(position))
        record->setFavourite(favourite);
}

void NameListSheet::clearMarks()
{
    for (const NameRecordPtr &record : m_records)
        record->setMarked(false);
}

int NameListSheet::markMatching(FiveGridCalculator::Item item, int levelCode, MarkCriteria::Comparison comparison,
                                Action action)
{
    return markWhere(
        [&](const NameRecord &record) { return MarkCriteria::levelMatches(record, item, levelCode, comparison); },
        action);
}

int NameListSheet::markByText(const QString &text, MarkCriteria::TextMode mode, Action action)
{
    // Checked here because textMatches reads the text's first character.
    if (text.isEmpty())
        return 0;
    return markWhere([&](const NameRecord &record) { return MarkCriteria::textMatches(record, text, mode); }, action);
}

int NameListSheet::markByCondition(int value, MarkCriteria::Condition condition, Action action)
{
    return markWhere([&](const NameRecord &record) { return MarkCriteria::conditionMatches(record, value, condition); },
                     action);
}

template <class Predicate>
int NameListSheet::markWhere(Predicate matches, Action action)
{
    // Every mark is overwritten, so marks left by an earlier command never join this one.
    for (const NameRecordPtr &record : m_records)
        record->setMarked(matches(*record));
    return applyToMarked(action, true);
}

int NameListSheet::applyToMarked(Action action, bool report)
{
    const auto isMarked = [](const NameRecordPtr &record) { return record->isMarked(); };
    // Counted before the action runs, since REMOVE erases the marked records.
    int count = int(std::count_if(m_records.begin(), m_records.end(), isMarked));
    switch (action) {
    case Action::MOVE_TO_HEAD: moveMarkedToHead(); break;
    case Action::FAVOURITE_AND_MOVE_TO_HEAD:
        setFavouriteOfMarked(true);
        moveMarkedToHead();
        break;
    // The mark is on the record, so a record shown on several rows loses every one of them.
    case Action::REMOVE: std::erase_if(m_records, isMarked); break;
    case Action::SET_FAVOURITE: setFavouriteOfMarked(true); break;
    case Action::CLEAR_FAVOURITE: setFavouriteOfMarked(false); break;
    // An unknown action still reports, with a count of 0.
    default: count = 0; break;
    }
    // The size is read after the action, so for REMOVE it is already reduced.
    if (report)
        reportOutcome(count, size());
    return count;
}

int NameListSheet::applyListOperation(int operation)
{
    // Without this check, any other code would fall to the default case and clear every favourite.
    if (operation < REMOVE_DUPLICATES || operation > UNFAVOURITE_ALL)
        return 0;
    switch (operation) {
    // removeDuplicates clears marks and reports by itself instead of going through markWhere.
    case REMOVE_DUPLICATES: return removeDuplicates();
    case REMOVE_FAVOURITES:
        return markWhere([](const NameRecord &record) { return record.getFavourite(); }, Action::REMOVE);
    case REMOVE_NON_FAVOURITES:
        return markWhere([](const NameRecord &record) { return !record.getFavourite(); }, Action::REMOVE);
    // Marking every record makes the action reach all of them; the marks stay set afterwards.
    case FAVOURITE_ALL: return markWhere([](const NameRecord &) { return true; }, Action::SET_FAVOURITE);
    default: return markWhere([](const NameRecord &) { return true; }, Action::CLEAR_FAVOURITE);
    }
}

void NameListSheet::sortRecords(NameListColumn column, bool descending)
{
    // The keys are taken once and sorted in contiguous storage, with their records alongside.
    const NameRecordComparator comparator(column, descending);
    std::vector<std::pair<NameRecordComparator::SortKey, NameRecordPtr>> keyed;
    keyed.reserve(m_records.size());
    for (NameRecordPtr &record : m_records) {
        // The key is taken before the pointer is moved out of its row.
        const NameRecordComparator::SortKey key = comparator.key(*record);
        keyed.emplace_back(key, std::move(record));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [&comparator](const auto &a, const auto &b) {
        return comparator.compareKeys(a.first, b.first) < 0;
    });
    // The sorted records move back over the emptied rows of the same deque, so its size never
    // changes.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_records[i] = std::move(keyed[i].second);
}

// Sorted by reading, repeated names stand next to each other unless a name of the same reading but
// other characters sits between them; only neighbours are compared. The later rows go by position, not
// by a mark on their record: a name copied within the list is one record on two rows, and a mark
// would take the row that is kept as well.
int NameListSheet::removeDuplicates()
{
    // Clearing the marks means a later applyToMarked finds nothing marked by an earlier command.
    clearMarks();
    // Fewer than two rows cannot repeat; this returns without sorting or reporting.
    if (size() < 2)
        return 0;
    // Ascending by reading, so repeated names become neighbours.
    sortRecords(NameListColumn::READING, false);
    // The first row is always kept; each later row is kept only when it differs from the row
    // directly above it in sorted order.
    std::deque<NameRecordPtr> kept{m_records.front()};
    for (std::size_t i = 1; i < m_records.size(); ++i)
        if (!MarkCriteria::sameName(*m_records[i - 1], *m_records[i]))
            kept.push_back(m_records[i]);
    // Example: five rows with one name repeated keep 4, and the count is 1.
    const int count = size() - int(kept.size());
    m_records = std::move(kept);
    reportOutcome(count, size());
    return count;
}

void NameListSheet::moveMarkedToHead()
{
    // Marked records move to the front as one block, and both groups keep their relative order.
    std::stable_partition(m_records.begin(), m_records.end(),
                          [](const NameRecordPtr &record) { return record->isMarked(); });
}

void NameListSheet::setFavouriteOfMarked(bool favourite)
{
    for (const NameRecordPtr &record : m_records)
        if (record->isMarked())
            record->setFavourite(favourite);
}

void NameListSheet::checkCapacity() const
{
    if (isFull())
        throw NameListFullException();
}

NameRecordPtr NameListSheet::judgedRecord(const FamilyNameEntry &family, const NameEntry &given, Sex sex,
                                          CountingMethod countingMethod)
{
    // init takes the names, sex and counting method and judges the record before it is returned.
    auto record = NameRecord::create();
    record->init(family, given, sex, countingMethod);
    return record;
}
