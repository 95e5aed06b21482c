/*
 * Only OLD_FORM gives 本体字; every other value gives 新体字.
 */
#include "kanji/CountingMethod.h"

QString countingMethodName(CountingMethod method)
{
    return method == CountingMethod::OLD_FORM ? QStringLiteral("本体字") : QStringLiteral("新体字");
}
