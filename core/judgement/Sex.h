#pragma once

#include <QString>
#include <cstdint>

// The child's sex. Only code 0 is female; every other code is labelled and judged as male, so a name
// entered without a sex is still judged by the male table.
class Sex
{
public:
    static const Sex MALE;
    static const Sex FEMALE;
    static const Sex UNSPECIFIED;

    static Sex valueOf(int code);

    bool isFemale() const { return m_code == 0; }
    bool sameAs(Sex other) const { return m_code == other.m_code; }
    std::int8_t code() const { return m_code; }
    QString shortLabel() const;
    QString childLabel() const;
    // The normalised code 0, 1 or -1 that tables and sort keys use.
    std::int8_t toBoxedCode() const { return m_code; }

private:
    constexpr explicit Sex(std::int8_t code)
        : m_code(code)
    {
    }
    std::int8_t m_code;
};
