#pragma once

#include <QString>
#include <cstdint>

// How a character's strokes are counted: in today's form (新体字) or in the older, original form
// (本体字). The codes 1 and 2 are what list files, option buttons and table cells hold.
enum class CountingMethod : std::int8_t {
    NEW_FORM = 1,
    OLD_FORM = 2,
};

// Any code other than 2 counts as the new form, so a name of unknown method is still judged.
constexpr CountingMethod countingMethodFromCode(int code)
{
    return code == int(CountingMethod::OLD_FORM) ? CountingMethod::OLD_FORM : CountingMethod::NEW_FORM;
}

constexpr int countingMethodCode(CountingMethod method)
{
    return int(method);
}

// "新体字" or "本体字".
QString countingMethodName(CountingMethod method);
