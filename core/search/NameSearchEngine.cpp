/*
 * Turns search conditions into names on the output list in one of three ways, chosen by the
 * name-data mode in run. It can filter the name dictionary's hits, enumerate stroke-count codes
 * and build names from the kanji dictionary's candidates, or judge one typed name. setConditions
 * must come before run. It fills the family-name entry, its strokes and a template record whose
 * given strokes are replaced for each candidate and recomputed, so matchesCriteria judges stroke
 * sequences without building names. The dictionary and combination searches report progress
 * through the application feedback and answer a cancel request. On a full list, each search asks
 * whether to keep the names added in this run. m_message carries the text of a refusal or stop.
 */
#include "search/NameSearchEngine.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "list/NameListFullException.h"
#include "list/NameListSheet.h"
#include "search/NameSearchTexts.h"
#include "search/ReadingCombinationWalker.h"

#include <algorithm>

namespace {

// The character key that candidatesAt removes from the first position's candidates.
constexpr int REPETITION_MARK = u'々';

ApplicationFeedback &feedback()
{
    return AppEnvironment::getFeedback();
}

// How far a combination search has come at a code, in whole percent.
int percentDone(int code, int start, int end)
{
    // Example: start 100, end 300 and code 250 give 150 × 100 / 200 = 75. The qint64 keeps the
    // product from overflowing on wide code ranges.
    return int(qint64(code - start) * 100 / (end - start));
}

// Splits the total over the remaining positions, each 1..28: any such sequence judges alike.
bool representativeStrokes(int length, int first, int total, StrokeArray &strokes)
{
    // Example: length 3, first 5, total 40 give rest 35, which lies within 2..56. Position 1 takes
    // min(28, 34) = 28, leaving 7, and position 2 takes 7, so the strokes are 5, 28, 7. The call
    // fails when the rest cannot be split into length − 1 parts of 1..MAX_STROKES.
    int rest = total - first;
    if (rest < length - 1 || rest > (length - 1) * StrokeCode::MAX_STROKES)
        return false;
    // In buildPassingTable this array is the template's own given strokes, so they are overwritten
    // in place.
    strokes.clear();
    strokes.push_back(first);
    for (int i = 1; i < length; ++i) {
        const int remainingAfter = length - 1 - i;
        // Each position takes as many strokes as it can while leaving at least one for each
        // position after it.
        const int s = std::min(StrokeCode::MAX_STROKES, rest - remainingAfter);
        strokes.push_back(s);
        rest -= s;
    }
    return true;
}

} // namespace

NameSearchEngine::NameSearchEngine(NameListSheet *outputSheet, const KanjiDictionary &kanji,
                                   const NameDictionary &names)
    : m_outputSheet(outputSheet)
    , m_kanji(kanji)
    , m_names(names)
{
}

void NameSearchEngine::setConditions(const SearchConditions &conditions)
{
    m_conditions = conditions;

    m_familyEntry = FamilyNameEntry();
    m_familyStrokes.clear();
    m_familyStrokeTotal = 0;
    // Characters the kanji dictionary lacks are skipped, so the entry and strokes hold only known
    // characters. A family name made only of unknown characters leaves the entry empty, which
    // refuseWithoutFamilyName then refuses.
    for (const QChar unit : conditions.familyName) {
        // The family-name check of the input sheets admits only characters the dictionary knows.
        const KanjiEntry *entry = m_kanji.findByCharacter(unit.unicode());
        if (!entry)
            continue;
        m_familyEntry.add(entry);
        const int strokes = entry->getStrokes(m_conditions.countingMethod);
        m_familyStrokes.push_back(strokes);
        m_familyStrokeTotal += strokes;
    }
    if (!conditions.familyReading.isEmpty())
        m_familyEntry.setReading(conditions.familyReading);

    m_hasKanjiCondition = false;
    m_hasReadingCondition = false;
    // Each of the five given-name positions keeps only its kanji condition's first character code,
    // 0 when empty. The two flags record whether any kanji or any reading was given, which chooses
    // the name-dictionary query later.
    for (std::size_t i = 0; i < 5; ++i) {
        m_characterCodes[i] = conditions.kanji[i].isEmpty() ? 0 : conditions.kanji[i].at(0).unicode();
        m_hasKanjiCondition = m_hasKanjiCondition || !conditions.kanji[i].isEmpty();
        m_hasReadingCondition = m_hasReadingCondition || !conditions.readings[i].isEmpty();
    }

    // The template gets a placeholder one-stroke given name so that its family part is in place;
    // every search replaces the given strokes before judging. With no known family character the
    // template is left as it was.
    if (!m_familyStrokes.empty())
        m_templateRecord.recalculate(m_familyStrokes, {1}, conditions.sex, m_conditions.countingMethod);
}

bool NameSearchEngine::matchesCriteria(const NameRecord &record) const
{
    // A maximum of 0 or less puts no limit on the given name's strokes.
    if (m_conditions.maxTotalStrokes > 0 && record.getGivenStrokeTotal() > m_conditions.maxTotalStrokes)
        return false;
    const std::optional<LuckRule> rule = luckRule(m_conditions.luckCriterion);
    // A criterion value outside the enum lets no name pass.
    if (!rule)
        return false;
    // The heaven grid is the family name's alone, so it takes no part.
    int reached = 0;
    // Each item from the person grid to the last adds 1 when its level reaches the rule's lowest.
    // Example: rule {8, 4} and levels 8, 3, 9, 5, 8, 2 reach 3, so the name fails.
    for (int item = FiveGridCalculator::PERSON; item < FiveGridCalculator::ITEM_COUNT; ++item)
        reached += record.getLevel(item) >= rule->lowestLevel;
    return reached >= rule->levels;
}

// Bit length − 1 of the mask selects names of that length. The range runs from the first code of
// the shortest selected length to the last code of the longest; for mask 0b0110 that is lengths 2
// to 3. An empty mask gives {1, 0}, whose start exceeds its end, and searchByConditions then
// finishes at once.
std::pair<int, int> NameSearchEngine::codeRange(int lengthMask)
{
    int shortest = 0;
    int longest = 0;
    for (int length = 1; length <= StrokeCode::MAX_LENGTH; ++length) {
        if (lengthMask & (1 << (length - 1))) {
            if (!shortest)
                shortest = length;
            longest = length;
        }
    }
    if (!shortest)
        return {1, 0};
    return {StrokeCode::lowerBound(shortest), StrokeCode::upperBound(longest)};
}

NameSearchEngine::CandidateList NameSearchEngine::candidatesAt(int position, int strokes) const
{
    const SearchConditions &c = m_conditions;
    const std::size_t p = std::size_t(position);
    const bool initialRequired = position == 0 && !c.initials[0].isEmpty();
    // Conditions on readings need every reading of a character to choose from.
    const bool allReadings = c.allReadings || !c.readings[p].isEmpty() || c.readingLength > 0 || initialRequired;
    // A null and an empty query result both mean no candidates at this position and stroke count.
    const CandidateList *found = m_kanji.queryByStrokes(strokes, c.nameDataMode, c.countingMethod, allReadings);
    if (!found || found->empty())
        return {};
    // The query's list is copied, so the filters below build new lists and leave the dictionary's
    // own list untouched.
    CandidateList list = *found;
    // The repetition mark repeats the character before it, so no name can begin with it.
    if (position == 0)
        std::erase_if(list, [](const KanjiEntry *entry) { return entry->getCharacterKey() == REPETITION_MARK; });
    // The initial condition narrows only the first character's candidates.
    if (initialRequired)
        list = KanjiDictionary::filterByInitial(list, c.initials[0]);
    if (m_characterCodes[p])
        list = KanjiDictionary::filterByCharacterCode(list, m_characterCodes[p]);
    if (!c.readings[p].isEmpty())
        list = KanjiDictionary::filterByReading(list, c.readings[p]);
    if (c.readingLength > 0)
        list = KanjiDictionary::filterByMaxReadingLength(list, c.readingLength);
    return list;
}

// Computes a position's candidates for a stroke count once and keeps them until searchByConditions
// clears m_candidateCached at its start, so new conditions are not served stale lists. Alongside
// them it stores the set of reading lengths found among the candidates, which addWantedNamesOf and
// the passing-sequence walker receive.
const NameSearchEngine::CandidateList &NameSearchEngine::cachedCandidatesAt(int position, int strokes)
{
    const std::size_t p = std::size_t(position);
    const std::size_t s = std::size_t(strokes);
    if (!m_candidateCached[p][s]) {
        m_candidateCache[p][s] = candidatesAt(position, strokes);
        ReadingLengths::Set &readings = m_readingLengths[p][s];
        // The set restarts from zero, so lengths from an earlier run do not linger.
        readings = 0;
        for (const KanjiEntry *entry : m_candidateCache[p][s])
            readings |= ReadingLengths::of(entry->getReading().size());
        m_candidateCached[p][s] = true;
    }
    return m_candidateCache[p][s];
}

// Builds fresh, uncached lists for each position and stops at the first empty one, since no name
// of these strokes can then exist. Otherwise the output sheet generates every combination of the
// lists.
void NameSearchEngine::addNamesOf(const int *strokes, int length)
{
    std::vector<CandidateList> lists;
    lists.reserve(std::size_t(length));
    for (int position = 0; position < length; ++position) {
        lists.push_back(candidatesAt(position, strokes[position]));
        if (lists.back().empty())
            return;
    }
    m_outputSheet->generateCombinations(m_familyEntry, lists, m_conditions.sex, m_conditions.countingMethod, true,
                                        m_conditions.readingLength);
}

// Uses the cached lists and reading-length sets of each position and adds each name as the walker
// produces it. It returns false when the walk is ended, which happens when stayResponsive reports
// a cancel.
bool NameSearchEngine::addWantedNamesOf(const int *strokes, int length)
{
    std::array<const CandidateList *, StrokeCode::MAX_LENGTH> lists{};
    std::array<ReadingLengths::Set, StrokeCode::MAX_LENGTH> readings{};
    for (int position = 0; position < length; ++position) {
        lists[std::size_t(position)] = &cachedCandidatesAt(position, strokes[position]);
        readings[std::size_t(position)] = m_readingLengths[std::size_t(position)][std::size_t(strokes[position])];
    }
    ReadingCombinationWalker names(lists, readings, length, m_conditions.readingLength);
    return names.walk([&](const NameEntry &name) {
        m_outputSheet->addName(m_familyEntry, name, m_conditions.sex, m_conditions.countingMethod);
        return stayResponsive();
    });
}

// Only the first lists.size() slots are filled. The walk gets no reading-length sets and no length
// limit, and its callback always returns true, so a cancel request does not end it.
void NameSearchEngine::addEveryCombinationOf(const std::vector<CandidateList> &lists)
{
    std::array<const CandidateList *, StrokeCode::MAX_LENGTH> positions{};
    for (std::size_t position = 0; position < lists.size(); ++position)
        positions[position] = &lists[position];
    // Five characters of many readings each make names up to the list's capacity, a few tenths of a
    // second of work: the window gets its chance after every name.
    ReadingCombinationWalker names(positions, {}, int(lists.size()), 0);
    names.walk([&](const NameEntry &name) {
        m_outputSheet->addName(m_familyEntry, name, m_conditions.sex, m_conditions.countingMethod);
        feedback().keepResponsive();
        return true;
    });
}

// The window processes its events first, so a stop pressed meanwhile shows in the returned value.
bool NameSearchEngine::stayResponsive()
{
    feedback().keepResponsive();
    return !m_cancelRequested;
}

// A code that decodes to length 0 is skipped. Names are built only after the template, given these
// strokes, passes the criterion.
void NameSearchEngine::evaluateCandidate(int code)
{
    std::array<int, StrokeCode::MAX_LENGTH> strokes{};
    const int length = StrokeCode::decode(code, strokes);
    if (length == 0)
        return;
    m_templateRecord.setGivenStrokes(std::vector<int>(strokes.begin(), strokes.begin() + length));
    if (!matchesCriteria(m_templateRecord))
        return;
    addNamesOf(strokes.data(), length);
}

// A position with both a kanji and a reading counts once; each non-empty initial adds one more.
int NameSearchEngine::conditionCount() const
{
    int count = 0;
    for (std::size_t i = 0; i < 5; ++i)
        count += !m_conditions.kanji[i].isEmpty() || !m_conditions.readings[i].isEmpty();
    for (const QString &initial : m_conditions.initials)
        count += !initial.isEmpty();
    return count;
}

// Only the first reading and the first initial are compared. When the initial of that reading
// differs from the requested one, the contradictory-initials text is returned.
std::optional<QString> NameSearchEngine::contradiction() const
{
    const QString &initial = m_conditions.initials[0];
    const QString &reading = m_conditions.readings[0];
    if (initial.isEmpty() || reading.isEmpty())
        return std::nullopt;
    const QString readingInitial = KanjiEntry::initialOf(reading);
    if (readingInitial == initial)
        return std::nullopt;
    return NameSearchTexts::contradictoryInitials(readingInitial, initial);
}

void NameSearchEngine::showStopped()
{
    feedback().setProgress(0);
    feedback().setStatusText(QStringLiteral("おなまえリストシートの検索中止"));
    feedback().showInformation(QStringLiteral("検索を中止しました"), QStringLiteral("検索中止"));
}

// The texts and result codes that meetFullList uses for the two answers to the list-full question.
struct NameSearchEngine::ListFull
{
    // The progress bar is emptied before the question.
    bool resetsProgress = true;
    QString question;
    QString title;
    ResultCode keptCode{};
    // The status line and the message after keeping the names; empty unless given.
    QString keptStatus{};
    QString keptMessage{};
    ResultCode removedCode{};
    QString removedMessage;
};

// On yes, the names added in this run stay, and keptCode is returned with keptStatus and
// keptMessage. On no, the first `added` entries are removed, the status line is cleared, and
// removedCode is returned with removedMessage.
NameSearchEngine::ResultCode NameSearchEngine::meetFullList(int added, const ListFull &full)
{
    if (full.resetsProgress)
        feedback().setProgress(0);
    feedback().setStatusText(QStringLiteral("おなまえリストシートのデータ数超過エラー"));
    const bool keep = feedback().confirmYesNo(full.question, full.title) == ApplicationFeedback::YES;
    feedback().setStatusText(keep ? full.keptStatus : QString());
    m_message = keep ? full.keptMessage : full.removedMessage;
    if (keep)
        return full.keptCode;
    m_outputSheet->removeLeading(added);
    return full.removedCode;
}

// The message, the cancel flag and the hit count are reset at every run, so an earlier stop does
// not end this one. Without an output sheet the run is refused with a message.
bool NameSearchEngine::beginRun()
{
    m_message.clear();
    m_cancelRequested = false;
    m_hitCount = 0;
    if (m_outputSheet)
        return true;
    m_message = QStringLiteral("出力先のおなまえリストシートが存在しません。おなまえリストシートを新規に作成するか、"
                               "ヴァロラの保存データを開いてから検索を実行してください。");
    return false;
}

bool NameSearchEngine::refuseWithoutFamilyName()
{
    if (!m_familyEntry.isEmpty())
        return false;
    // Nothing can be judged without a family name. The input sheets never send one, so this guards
    // the engine itself.
    m_message = QStringLiteral("姓が入力されていないか、漢字辞書に登録されていない文字だけでできています。\n"
                               "姓を入力してから検索を実行してください。");
    return true;
}

NameSearchEngine::ResultCode NameSearchEngine::run()
{
    if (!beginRun())
        return ResultCode::NO_OUTPUT_LIST;
    // A full list would make every run meet its capacity at the first name and report that as no hits.
    if (m_outputSheet->isFull()) {
        m_message = NameSearchTexts::listAlreadyFull();
        return ResultCode::OUTPUT_LIST_FULL;
    }
    switch (m_conditions.nameDataMode) {
    case SearchConditions::NAME_DICTIONARY: return searchNameDictionary();
    case SearchConditions::ALL_NAME_KANJI:
    case SearchConditions::NATURAL_KANJI:
    case SearchConditions::HIRAGANA:
    case SearchConditions::KATAKANA:
    case SearchConditions::KANA:
    case SearchConditions::USER_SELECTION: return searchByConditions();
    case SearchConditions::TYPED_NAME_CHECKED:
    case SearchConditions::TYPED_NAME: return judgeEnteredName();
    // An unknown mode searches nothing and returns DICTIONARY_HITS.
    default: return ResultCode::DICTIONARY_HITS;
    }
}

NameSearchEngine::ResultCode NameSearchEngine::searchNameDictionary()
{
    if (refuseWithoutFamilyName())
        return ResultCode::CONTRADICTION_OR_STOPPED;
    const SearchConditions &c = m_conditions;
    const int conditions = conditionCount();
    // Two looseness refusals, each only when no kanji, reading or initial is given: no criterion
    // at all, or one that asks for only one or two levels.
    if (c.luckCriterion == LuckCriterion::ANYTHING_GOES && conditions == 0) {
        m_message = QStringLiteral("(吉凶の候補基準)を入力しないで名前辞書を使用して検索する場合には、\n"
                                   "(漢字指定)か(読み指定)か(イニシャル)に、1個以上の条件を与えてください。");
        return ResultCode::DICTIONARY_TOO_LOOSE;
    }
    if (isTooLooseForNameDictionary(c.luckCriterion) && conditions == 0) {
        m_message = QStringLiteral(
            "(吉凶の候補基準)が緩すぎます。\n辞書サーチをする場合には、(漢字指定)か(読み指定)か"
            "(イニシャル)に、1個以上の条件を与えるか\n、「3つはは吉以上」「3つは凶ではない」以上の"
            "絞り込み条件にしてください。");
        return ResultCode::DICTIONARY_CRITERION_TOO_LOOSE;
    }
    if (const auto text = contradiction()) {
        m_message = *text;
        return ResultCode::CONTRADICTION_OR_STOPPED;
    }

    // The bar shows 0 % and then 50 % around the dictionary query, then goes back to 0 for the
    // judging loop. In that loop each report shows 50 plus the number of reports made so far,
    // capped at 100.
    feedback().setProgressNow(0, 1);
    feedback().setStatusText(QStringLiteral("検索開始"));
    std::optional<NameSearchResultList> found;
    if (m_hasKanjiCondition && m_hasReadingCondition)
        found = m_names.searchNamesByCharactersAndReadings(m_characterCodes, c.readings, c.sex, c.initials[0],
                                                           c.maxTotalStrokes, c.countingMethod);
    else if (m_hasKanjiCondition)
        found = m_names.searchNamesByCharacters(m_characterCodes, c.sex, c.initials[0], c.maxTotalStrokes,
                                                c.countingMethod);
    else if (m_hasReadingCondition)
        found = m_names.searchNamesByReadings(c.readings, c.sex, c.initials[0], c.maxTotalStrokes, c.countingMethod);
    else
        found = m_names.searchNames(c.sex, c.initials[0], c.maxTotalStrokes, c.countingMethod);
    feedback().setProgressNow(50, 1);
    feedback().setStatusText(QStringLiteral("検索中(50%完了)"));
    if (!found || found->empty()) {
        feedback().setProgressNow(100, 1);
        feedback().setStatusText(QStringLiteral("100%完了(0件該当)"));
        return ResultCode::DICTIONARY_NO_HIT;
    }

    const int before = m_outputSheet->size();
    // Example: 1000 hits give step 20, so one report follows about every 20 names. Under 50 hits
    // step is 0 and the loop makes no report.
    const int step = int(found->size() / 50);
    feedback().setStatusText(QStringLiteral("名前辞書検索開始"));
    feedback().setProgressNow(0, 1);
    ResultCode code = ResultCode::DICTIONARY_HITS;
    try {
        int counter = 0;
        int reports = 0;
        // given refers to the template's own stroke array, so filling it and calling compute
        // judges each name without building a record.
        StrokeArray &given = m_templateRecord.calculator().givenStrokes();
        for (const NameEntry *name : *found) {
            // The stop is checked before each name; names already added stay on the list.
            if (m_cancelRequested) {
                showStopped();
                return ResultCode::CONTRADICTION_OR_STOPPED;
            }
            if (step != 0 && counter == step) {
                // Past step × 50 names the count would run beyond 100 %.
                const int p = std::min(100, 50 + reports++);
                feedback().setStatusText(NameSearchTexts::dictionaryProgress(p, m_outputSheet->size() - before));
                feedback().setProgressNow(p, 1);
                counter = 1;
            } else {
                ++counter;
            }
            given.clear();
            for (const KanjiEntry *entry : *name)
                given.push_back(entry->getStrokes(c.countingMethod));
            m_templateRecord.calculator().compute();
            if (matchesCriteria(m_templateRecord))
                m_outputSheet->addName(m_familyEntry, *name, c.sex, c.countingMethod);
        }
    } catch (const NameListFullException &) {
        // Counted before meetFullList, since answering no removes exactly these names.
        const int added = m_outputSheet->size() - before;
        // The stop message stays even when the names are kept.
        code = meetFullList(added, {.question = NameSearchTexts::dictionaryFullQuestion(added),
                                    .title = QStringLiteral("おなまえリストシートのデータ数超過"),
                                    .keptCode = ResultCode::DICTIONARY_FULL_KEPT,
                                    .keptMessage = NameSearchTexts::dictionaryFullStop(),
                                    .removedCode = ResultCode::DICTIONARY_FULL_REMOVED,
                                    .removedMessage = NameSearchTexts::dictionaryFullStop()});
        // A removal returns at once; keeping falls through to the closing status and the hit
        // count.
        if (code == ResultCode::DICTIONARY_FULL_REMOVED)
            return code;
    }

    const int added = m_outputSheet->size() - before;
    m_hitCount = added;
    feedback().setStatusText(NameSearchTexts::dictionaryProgress(100, added));
    feedback().setProgressNow(100, 1);
    m_outputSheet->clearNewFlagFrom(added);
    // A run that added nothing reports no hit, whatever code the list-full question chose.
    return added == 0 ? ResultCode::DICTIONARY_NO_HIT : code;
}

// For each length and first-character stroke count, marks the totals for which the template
// passes, judging one representative sequence per total. Totals that cannot be split stay false
// from the reset. This overwrites the template's given strokes.
void NameSearchEngine::buildPassingTable(int shortest, int longest, PassingSequenceWalker::PassingTable &table)
{
    StrokeArray &given = m_templateRecord.calculator().givenStrokes();
    for (int length = shortest; length <= longest; ++length) {
        for (int first = 1; first <= StrokeCode::MAX_STROKES; ++first) {
            PassingSequenceWalker::TotalSet &passing = table[std::size_t(length)][std::size_t(first)];
            passing.reset();
            for (int total = first; total <= PassingSequenceWalker::MAX_TOTAL; ++total) {
                if (!representativeStrokes(length, first, total, given))
                    continue;
                m_templateRecord.calculator().compute();
                passing[std::size_t(total)] = matchesCriteria(m_templateRecord);
            }
        }
    }
}

void NameSearchEngine::reportCombinationProgress(int code, int start, int end, int added)
{
    const int p = percentDone(code, start, end);
    feedback().setProgressNow(p, 1);
    feedback().setStatusText(NameSearchTexts::combinationProgress(p, added));
}

std::optional<NameSearchEngine::ResultCode> NameSearchEngine::refuseCombinationSearch()
{
    const SearchConditions &c = m_conditions;
    const bool kanjiMode = c.nameDataMode == SearchConditions::ALL_NAME_KANJI
                           || c.nameDataMode == SearchConditions::NATURAL_KANJI
                           || c.nameDataMode == SearchConditions::USER_SELECTION;
    // Only the kanji modes are refused, and only when the mask is not exactly 1 (bit 0 alone,
    // one-character names) and no condition is given. Kana modes and one-character searches go on
    // with any criterion.
    if (c.luckCriterion == LuckCriterion::ANYTHING_GOES && c.lengthMask != 1 && kanjiMode && conditionCount() == 0) {
        m_message = QStringLiteral("(吉凶の候補基準)を入力しないで検索する場合には、\n"
                                   "(漢字指定)か(読み指定)か(イニシャル指定)に、1個以上の条件を与えてください。");
        return ResultCode::COMBINATION_TOO_LOOSE;
    }
    if (const auto text = contradiction()) {
        m_message = *text;
        return ResultCode::CONTRADICTION_OR_STOPPED;
    }
    return std::nullopt;
}

NameSearchEngine::ResultCode NameSearchEngine::searchByConditions()
{
    if (refuseWithoutFamilyName())
        return ResultCode::CONTRADICTION_OR_STOPPED;
    if (const auto refused = refuseCombinationSearch())
        return *refused;
    const int before = m_outputSheet->size();
    // Plain variables: lambdas below capture them, which clang 14 refuses for structured bindings.
    const std::pair<int, int> range = codeRange(m_conditions.lengthMask);
    const int start = range.first;
    const int end = range.second;
    if (start > end)
        return finishCombinationSearch(before, ResultCode::COMBINATION_HITS);
    // Example: a range of 50,000 codes gives 500, and one under 200 codes gives 1. The clamp keeps
    // reports between every code and every 500th.
    const int step = std::clamp((end - start) / 100, 1, 500);

    // Clearing the flags makes every cached list be recomputed under the current conditions.
    m_candidateCached.fill({});
    std::array<PassingSequenceWalker::StrokeSet, StrokeCode::MAX_LENGTH> allowed{};
    int shortest = 0;
    int longest = 0;
    // Takes the lengths whose whole code range lies within start..end; every length between the
    // shortest and the longest is walked, since the range covers them all.
    for (int length = 1; length <= StrokeCode::MAX_LENGTH; ++length) {
        if (StrokeCode::lowerBound(length) >= start && StrokeCode::upperBound(length) <= end) {
            shortest = shortest ? shortest : length;
            longest = length;
        }
    }
    // Marks each stroke count that has at least one candidate at each position, and so fills the
    // cache for every position and count the walk can reach.
    for (int position = 0; position < longest; ++position)
        for (int strokes = 1; strokes <= StrokeCode::MAX_STROKES; ++strokes)
            allowed[std::size_t(position)][std::size_t(strokes)] = !cachedCandidatesAt(position, strokes).empty();
    PassingSequenceWalker::PassingTable passing;
    buildPassingTable(shortest, longest, passing);

    // Progress is reported after every code that is a multiple of step, as the full enumeration does.
    // A stop pressed during a report is answered before the next code, as there; one pressed while
    // names are built, at once.
    int nextReport = (start + step - 1) / step * step;
    bool stopped = false;
    const auto added = [&] { return m_outputSheet->size() - before; };
    // Reports each pending multiple of step up to lastCode. A cancel seen after a report stops the
    // search, except after the report at end itself.
    const auto reportThrough = [&](int lastCode) {
        for (; !stopped && nextReport <= lastCode; nextReport += step) {
            reportCombinationProgress(nextReport, start, end, added());
            stopped = nextReport < end && m_cancelRequested;
        }
        return !stopped;
    };

    int currentCode = start;
    try {
        PassingSequenceWalker walker(allowed, passing, m_readingLengths, m_conditions.readingLength);
        for (int length = shortest; length <= longest && !stopped; ++length) {
            // For each code, the reports due before it come first, then its names are built;
            // returning false ends the walk.
            walker.walk(length, [&](int code) {
                currentCode = code;
                if (!reportThrough(code - 1))
                    return false;
                std::array<int, StrokeCode::MAX_LENGTH> strokes{};
                StrokeCode::decode(code, strokes);
                // Cancel is checked before the names are built and again during their building.
                stopped = !stayResponsive() || !addWantedNamesOf(strokes.data(), length);
                return !stopped && reportThrough(code);
            });
        }
        // Makes the remaining reports through end, so the bar reaches 100 % after a full walk.
        currentCode = end;
        reportThrough(end);
    } catch (const NameListFullException &) {
        // The percentage of the code being worked on when the list filled.
        const int p = percentDone(currentCode, start, end);
        const ResultCode code = meetFullList(added(), {.question = NameSearchTexts::combinationFullQuestion(p, added()),
                                                       .title = QStringLiteral("検索の上限通知"),
                                                       .keptCode = ResultCode::COMBINATION_FULL_KEPT,
                                                       .keptStatus = NameSearchTexts::combinationFullKept(added()),
                                                       .removedCode = ResultCode::COMBINATION_FULL_REMOVED,
                                                       .removedMessage = NameSearchTexts::combinationFullStop(p)});
        // Kept names go through finishCombinationSearch, which sets the hit count and status; a
        // removal returns at once.
        return code == ResultCode::COMBINATION_FULL_KEPT ? finishCombinationSearch(before, code) : code;
    }
    if (stopped) {
        showStopped();
        // A stopped combination search removes every name it added.
        m_outputSheet->removeLeading(added());
        return ResultCode::CONTRADICTION_OR_STOPPED;
    }
    return finishCombinationSearch(before, ResultCode::COMBINATION_HITS);
}

NameSearchEngine::ResultCode NameSearchEngine::finishCombinationSearch(int before, ResultCode code)
{
    const int added = m_outputSheet->size() - before;
    m_hitCount = added;
    feedback().setStatusText(NameSearchTexts::combinationDone(added));
    feedback().setProgressNow(100, 1);
    // No hit returns before the new flags are touched.
    if (added == 0)
        return ResultCode::COMBINATION_NO_HIT;
    m_outputSheet->clearNewFlagFrom(added);
    return code;
}

// Judges the typed characters themselves as a given name, with no stroke enumeration and no cancel
// check.
NameSearchEngine::ResultCode NameSearchEngine::judgeEnteredName()
{
    if (refuseWithoutFamilyName())
        return ResultCode::JUDGEMENT_NAME_MISSING;
    const SearchConditions &c = m_conditions;
    if (c.kanji[0].isEmpty()) {
        m_message = QStringLiteral("姓名判断対象の名前が入力されていません。");
        return ResultCode::JUDGEMENT_NAME_MISSING;
    }
    // Counts the filled positions from the first. Any filled position after the first gap is
    // refused. Example: positions 0, 1 and 3 filled give length 2, and k = 3 is reported missing.
    int length = 0;
    while (length < 5 && !c.kanji[std::size_t(length)].isEmpty())
        ++length;
    for (int k = length + 1; k < 5; ++k) {
        if (!c.kanji[std::size_t(k)].isEmpty()) {
            m_message = NameSearchTexts::missingKanji(k);
            return ResultCode::JUDGEMENT_NAME_MISSING;
        }
    }

    const int before = m_outputSheet->size();
    ResultCode code = ResultCode::JUDGEMENT_HITS;
    try {
        // Each position offers every entry of its character, or else its one primary entry. A
        // position with neither leaves an empty list, and then no name is added.
        if (c.allReadings) {
            std::vector<CandidateList> lists;
            for (int position = 0; position < length; ++position) {
                const int character = m_characterCodes[std::size_t(position)];
                if (const auto entries = m_kanji.entriesForCharacter(character); !entries.empty())
                    lists.emplace_back(entries.begin(), entries.end());
                else if (const KanjiEntry *primary = m_kanji.findByCharacter(character))
                    lists.push_back({primary}); // a symbol or other character: its one entry serves
                else
                    lists.push_back({});
            }
            if (std::none_of(lists.begin(), lists.end(), [](const CandidateList &l) { return l.empty(); }))
                addEveryCombinationOf(lists);
        } else {
            // Only primary entries are used here. A character without one leaves the name shorter
            // than length, and nothing is added.
            NameEntry name;
            for (int position = 0; position < length; ++position)
                if (const KanjiEntry *primary = m_kanji.findByCharacter(m_characterCodes[std::size_t(position)]))
                    name.add(primary);
            if (name.size() == length)
                m_outputSheet->addName(m_familyEntry, name, c.sex, c.countingMethod);
        }
    } catch (const NameListFullException &) {
        const int added = m_outputSheet->size() - before;
        // resetsProgress false leaves the progress bar as it is before the question.
        code = meetFullList(added, {.resetsProgress = false,
                                    .question = NameSearchTexts::judgementFullQuestion(added, before),
                                    .title = QStringLiteral("おなまえリストシートのデータ数超過"),
                                    .keptCode = ResultCode::JUDGEMENT_FULL_KEPT,
                                    .keptStatus = NameSearchTexts::judgementFullKept(added),
                                    .removedCode = ResultCode::JUDGEMENT_FULL_REMOVED,
                                    .removedMessage = NameSearchTexts::judgementFullStop()});
        if (code == ResultCode::JUDGEMENT_FULL_REMOVED)
            return code;
    }
    const int added = m_outputSheet->size() - before;
    m_hitCount = added;
    // Nothing added gives JUDGEMENT_NO_HIT, and the new flags are left untouched.
    if (added == 0)
        return ResultCode::JUDGEMENT_NO_HIT;
    m_outputSheet->clearNewFlagFrom(added);
    return code;
}
