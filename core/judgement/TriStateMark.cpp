/*
 * Defines the three shared marks with codes 1, 0 and -1. valueOf and markText read 1 as good, 0 as
 * bad and any other code as neither. toBoxedCode passes a code through valueOf, so 7 becomes -1.
 */
#include "judgement/TriStateMark.h"

const TriStateMark TriStateMark::GOOD{1};
const TriStateMark TriStateMark::BAD{0};
const TriStateMark TriStateMark::NEITHER{-1};

TriStateMark TriStateMark::valueOf(int code)
{
    switch (code) {
    case 1: return GOOD;
    case 0: return BAD;
    default: return NEITHER;
    }
}

QString TriStateMark::markText(int code)
{
    switch (code) {
    case 1: return QStringLiteral("○");
    case 0: return QStringLiteral("×");
    default: return QStringLiteral("−");
    }
}

std::int8_t TriStateMark::toBoxedCode(int code)
{
    return valueOf(code).m_code;
}
