#pragma once

#include <array>

// A candidate's stroke sequence (s1..sk), each 1..28, as one base-29 number s1 + 29 s2 + ... + 29^4 s5.
// Counts of 29 or more cannot be written, so such characters never appear in generated names.
namespace StrokeCode {

constexpr int BASE = 29;
constexpr int MAX_STROKES = BASE - 1;
constexpr int MAX_LENGTH = 5;

// The codes of k-character sequences lie in [lowerBound(k), upperBound(k)):
// 0, 29, 870, 25259, 732540 and 21243689.
constexpr int upperBound(int length)
{
    int bound = 0;
    int power = 1;
    for (int i = 1; i <= length; ++i) {
        power *= BASE;
        bound += power;
    }
    return bound;
}

constexpr int lowerBound(int length)
{
    return length <= 1 ? 0 : upperBound(length - 1);
}

constexpr int encode(const int *strokes, int length)
{
    int code = 0;
    for (int i = length - 1; i >= 0; --i)
        code = code * BASE + strokes[i];
    return code;
}

// The sequence a code stands for, written into strokes; its length, or 0 when the code stands for
// none: no first digit, a digit after a zero, or more than five digits (the end of the five-character
// range would otherwise read as 1,1,1,1,1 a second time).
inline int decode(int code, std::array<int, MAX_LENGTH> &strokes)
{
    int length = 0;
    bool ended = false;
    for (int i = 0; i < MAX_LENGTH; ++i) {
        const int digit = code % BASE;
        code /= BASE;
        if (digit == 0) {
            ended = true;
        } else {
            if (ended)
                return 0;
            strokes[std::size_t(length++)] = digit;
        }
    }
    return code == 0 ? length : 0;
}

} // namespace StrokeCode
