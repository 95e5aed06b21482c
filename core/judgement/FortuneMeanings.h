#pragma once

// The meaning text of every grid number, indexed by the number's row (number mod 81; row 0 is 81).
// The short text is one line for tables and lists; the long text is the paragraph of a judgement page.
namespace FortuneMeanings {

inline constexpr int ROWS = 81;

extern const char16_t *const SHORT_TEXTS[ROWS];
extern const char16_t *const LONG_TEXTS[ROWS];

} // namespace FortuneMeanings
