/*
 * Defines the three shared values with codes 1, 0 and -1. valueOf folds every code but 0 and 1
 * into UNSPECIFIED, and the labels give the male text for anything not female.
 */
#include "judgement/Sex.h"

const Sex Sex::MALE{1};
const Sex Sex::FEMALE{0};
const Sex Sex::UNSPECIFIED{-1};

Sex Sex::valueOf(int code)
{
    switch (code) {
    case 0: return FEMALE;
    case 1: return MALE;
    default: return UNSPECIFIED;
    }
}

QString Sex::shortLabel() const
{
    return isFemale() ? QStringLiteral("女") : QStringLiteral("男");
}

QString Sex::childLabel() const
{
    return isFemale() ? QStringLiteral("女の子") : QStringLiteral("男の子");
}
