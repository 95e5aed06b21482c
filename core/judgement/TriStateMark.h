#pragma once

#include <QString>
#include <cstdint>

// The good / bad / neither result in which the yin-yang judgement is shown.
class TriStateMark
{
public:
    static const TriStateMark GOOD;
    static const TriStateMark BAD;
    static const TriStateMark NEITHER;

    static TriStateMark valueOf(int code);
    static QString markText(int code);
    static std::int8_t toBoxedCode(int code);

    std::int8_t code() const { return m_code; }
    bool operator==(const TriStateMark &) const = default;

private:
    constexpr explicit TriStateMark(std::int8_t code)
        : m_code(code)
    {
    }
    std::int8_t m_code;
};
