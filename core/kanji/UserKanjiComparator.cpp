/*
 * Compares two user kanji entries by the key chosen at construction and returns -1, 0 or 1. A
 * cleared order flag negates the result. operator() turns the result into the strict less-than
 * that sorting needs for pointers.
 */
#include "kanji/UserKanjiComparator.h"

#include "kanji/UserKanjiEntry.h"

namespace {

int sign(int value)
{
    // Gives 1, -1 or 0 by subtracting the two comparisons, with no branch.
    return (value > 0) - (value < 0);
}

// 1 when a is smaller: larger values sort first.
int descending(int a, int b)
{
    // For a = 3, b = 7: sign(4) = 1, so a sorts after b.
    return sign(b - a);
}

} // namespace

int UserKanjiComparator::compare(const UserKanjiEntry &a, const UserKanjiEntry &b) const
{
    int result = 0;
    switch (m_key) {
    // An enabled entry counts as smaller, so it comes first.
    case ENABLED: result = a.isEnabled() == b.isEnabled() ? 0 : (a.isEnabled() ? -1 : 1); break;
    // The arguments are swapped, so the larger string comes first.
    case CHARACTER: result = sign(b.getCharacter().compare(a.getCharacter())); break;
    case NEW_FORM_STROKES:
        result = descending(a.getStrokes(CountingMethod::NEW_FORM), b.getStrokes(CountingMethod::NEW_FORM));
        break;
    case OLD_FORM_STROKES:
        result = descending(a.getStrokes(CountingMethod::OLD_FORM), b.getStrokes(CountingMethod::OLD_FORM));
        break;
    case READING: result = sign(b.getReading().compare(a.getReading())); break;
    default: break;
    }
    // Negating flips every key's order and leaves ties at 0; an unknown key ties everything.
    return m_order ? result : -result;
}
