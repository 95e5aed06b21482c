#pragma once

#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "name/FamilyNameEntry.h"
#include "record/NameRecord.h"
#include "search/PassingSequenceWalker.h"
#include "search/SearchConditions.h"

#include <QString>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

class NameListSheet;

// Finds given names for a family name and adds them to a name list: from the name dictionary, from
// combinations of characters, or a typed name judged as it stands. A run returns a result code and
// leaves an explanation for the user in the message.
//
// The combination search stands for the enumeration of every stroke sequence of the accepted lengths
// in code order (see StrokeCode): each sequence is judged once and names are built only from the
// sequences that pass. Since a judgement depends only on the length, the first count and the total,
// the run walks just the passing sequences, and reports progress, stops and meets the list's capacity
// exactly where the full enumeration would.
class NameSearchEngine
{
public:
    enum class ResultCode {
        NO_OUTPUT_LIST = 0,
        CONTRADICTION_OR_STOPPED = 1,
        // The list was full before the run: nothing was searched.
        OUTPUT_LIST_FULL = 2,
        COMBINATION_TOO_LOOSE = 0x101,
        COMBINATION_NO_HIT = 0x103,
        COMBINATION_FULL_REMOVED = 0x105,
        COMBINATION_FULL_KEPT = 0x107,
        COMBINATION_HITS = 0x109,
        DICTIONARY_TOO_LOOSE = 0x201,
        DICTIONARY_CRITERION_TOO_LOOSE = 0x202,
        DICTIONARY_NO_HIT = 0x203,
        DICTIONARY_FULL_REMOVED = 0x205,
        DICTIONARY_FULL_KEPT = 0x207,
        DICTIONARY_HITS = 0x209,
        JUDGEMENT_NO_HIT = 0x303,
        JUDGEMENT_FULL_REMOVED = 0x306,
        JUDGEMENT_FULL_KEPT = 0x307,
        JUDGEMENT_NAME_MISSING = 0x308,
        JUDGEMENT_HITS = 0x309,
    };

    explicit NameSearchEngine(NameListSheet *outputSheet, const KanjiDictionary &kanji, const NameDictionary &names);
    virtual ~NameSearchEngine() = default;

    void setConditions(const SearchConditions &conditions);
    const SearchConditions &conditions() const { return m_conditions; }

    // The fortune test on a record whose calculator has been computed.
    bool matchesCriteria(const NameRecord &record) const;
    // Judges one stroke code and, when it passes, adds its names at the head of the list.
    // NameListFullException from the list passes out.
    void evaluateCandidate(int code);

    virtual ResultCode run();
    ResultCode searchNameDictionary();
    ResultCode searchByConditions();
    ResultCode judgeEnteredName();

    const QString &getMessage() const { return m_message; }
    int hitCount() const { return m_hitCount; }
    void cancel() { m_cancelRequested = true; }
    bool isCancelRequested() const { return m_cancelRequested; }
    NameListSheet *outputSheet() const { return m_outputSheet; }
    void setOutputSheet(NameListSheet *sheet) { m_outputSheet = sheet; }

    // The first and last code the combination search enumerates for a length mask; first > last when
    // the mask accepts no length.
    static std::pair<int, int> codeRange(int lengthMask);

protected:
    using CandidateList = KanjiDictionary::EntryList;

    // Starts a run: clears the message, the stop request and the hit count. False, with the message
    // set, when there is no output list.
    bool beginRun();

private:
    // The refusals of a combination search before it starts: too loose, or contradictory conditions.
    std::optional<ResultCode> refuseCombinationSearch();
    void reportCombinationProgress(int code, int start, int end, int added);
    ResultCode finishCombinationSearch(int before, ResultCode code);
    // What a kind of search asks and says when the list fills up, and the codes of the two answers.
    struct ListFull;
    // Asks whether to keep the names the run added; they are removed unless kept. Returns the code of
    // the answer.
    ResultCode meetFullList(int added, const ListFull &full);
    // A run needs a family name of known characters: true, with the message set, when there is none.
    bool refuseWithoutFamilyName();
    // Shows the stop; the caller decides what happens to the names.
    void showStopped();

    // The entries that may stand at a position (0-based) with a count; empty when no name can be built.
    CandidateList candidatesAt(int position, int strokes) const;
    const CandidateList &cachedCandidatesAt(int position, int strokes);
    // Builds and adds every name of a passing sequence from its per-position candidate lists, leaving
    // the reading length to the list's check.
    void addNamesOf(const int *strokes, int length);
    // As addNamesOf, from the cached lists, building only the names of the wanted reading length and
    // giving the window its chance after each; false as soon as the stop was pressed.
    bool addWantedNamesOf(const int *strokes, int length);
    // Adds every name of one candidate per position, in the order of nested loops with the first
    // position outermost, letting the feedback process pending events after each.
    void addEveryCombinationOf(const std::vector<CandidateList> &lists);
    // Lets the feedback process pending events; false once the stop has been pressed.
    bool stayResponsive();
    int conditionCount() const;
    std::optional<QString> contradiction() const;
    void buildPassingTable(int shortest, int longest, PassingSequenceWalker::PassingTable &table);

    NameListSheet *m_outputSheet;
    const KanjiDictionary &m_kanji;
    const NameDictionary &m_names;
    SearchConditions m_conditions;
    QString m_message;
    FamilyNameEntry m_familyEntry;
    std::vector<int> m_familyStrokes;
    int m_familyStrokeTotal = 0;
    std::array<int, 5> m_characterCodes{};
    bool m_hasKanjiCondition = true;
    bool m_hasReadingCondition = true;
    NameRecord m_templateRecord;
    int m_hitCount = 0;
    bool m_cancelRequested = false;
    // Per combination run: the candidate list of each position and count, built on first use, and
    // the reading lengths in it.
    std::array<std::array<CandidateList, StrokeCode::BASE>, StrokeCode::MAX_LENGTH> m_candidateCache;
    std::array<std::bitset<StrokeCode::BASE>, StrokeCode::MAX_LENGTH> m_candidateCached;
    PassingSequenceWalker::ReadingTable m_readingLengths{};
};
