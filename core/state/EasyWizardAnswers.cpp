/*
 * Turns the wizard's stored selector positions into the values a search takes. Most positions are
 * looked up in their choice list from EasyWizardChoices; the family-name texts, kanji, readings
 * and initials are copied unchanged.
 */
#include "state/EasyWizardAnswers.h"

#include "state/EasyWizardChoices.h"

#include <algorithm>

namespace {

// A negative or too-large position falls back to the first choice instead of reading outside the
// array: with two choices, index 5 or -1 both give choices[0].value.
template <std::size_t N>
int valueAt(const std::array<EasyWizardChoices::Choice, N> &choices, int index)
{
    return choices[std::size_t(index >= 0 && std::size_t(index) < N ? index : 0)].value;
}

} // namespace

SearchConditions EasyWizardAnswers::toSearchConditions() const
{
    SearchConditions conditions;
    conditions.familyName = familyName;
    conditions.familyReading = familyReading;
    conditions.sex = Sex::valueOf(valueAt(EasyWizardChoices::sexes(), sexIndex));
    conditions.countingMethod = valueAt(EasyWizardChoices::strokeMethods(), strokeMethodIndex);
    conditions.allReadings = valueAt(EasyWizardChoices::allReadings(), allReadingsIndex) != 0;
    conditions.nameDataMode = valueAt(EasyWizardChoices::nameData(), nameDataIndex);
    conditions.lengthMask = valueAt(EasyWizardChoices::kanjiLengths(), kanjiLengthIndex);
    conditions.readingLength = valueAt(EasyWizardChoices::readingLengths(), readingLengthIndex);
    conditions.luckCriterion = valueAt(EasyWizardChoices::luckCriteria(), luckIndex);
    // No lookup here: the position itself is the stroke limit, clamped into the choice range.
    conditions.maxTotalStrokes = std::clamp(maxStrokesIndex, 0, EasyWizardChoices::MAX_STROKES_CHOICES - 1);
    conditions.kanji = kanji;
    conditions.readings = readings;
    conditions.initials = initials;
    return conditions;
}
