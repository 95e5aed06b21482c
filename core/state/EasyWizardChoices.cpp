/*
 * Maps a name-data choice position to its search kind through a fixed table, after clamping a bad
 * position to the first choice.
 */
#include "state/EasyWizardChoices.h"

#include <array>
#include <cstddef>

namespace EasyWizardChoices {

namespace {

constexpr std::array<int, NAME_DATA_CHOICES> SEARCH_KIND = {0, 1, 1, 1, 1, 1, 1, 2, 2};

int clampedPosition(int position)
{
    return position >= 0 && position < NAME_DATA_CHOICES ? position : 0;
}

} // namespace

int searchKindByChoice(int position)
{
    return SEARCH_KIND[std::size_t(clampedPosition(position))];
}

} // namespace EasyWizardChoices
