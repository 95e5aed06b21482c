#include "support/ReferenceCombinationSearch.h"

#include "list/NameListFullException.h"
#include "list/NameListSheet.h"

#include <algorithm>

int ReferenceCombinationSearch::runReference()
{
    if (!beginRun())
        return NO_OUTPUT_LIST;
    if (const auto refused = refuseCombinationSearch())
        return *refused;
    NameListSheet &list = *outputSheet();
    const int before = list.size();
    const std::pair<int, int> range = codeRange(conditions().lengthMask);
    const int start = range.first;
    const int end = range.second;
    if (start > end)
        return finishCombinationSearch(before, COMBINATION_HITS);
    const int step = std::clamp((end - start) / 100, 1, 500);
    int code = start;
    try {
        for (; code <= end; ++code) {
            if (isCancelRequested()) {
                showStopped();
                list.removeLeading(list.size() - before);
                return CONTRADICTION_OR_STOPPED;
            }
            evaluateCandidate(code);
            if (code % step == 0)
                reportCombinationProgress(code, start, end, list.size() - before);
        }
    } catch (const NameListFullException &) {
        return afterCombinationSearchFull(before, code, start, end);
    }
    return finishCombinationSearch(before, COMBINATION_HITS);
}
