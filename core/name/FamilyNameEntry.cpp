#include "name/FamilyNameEntry.h"

#include <stdexcept>

void FamilyNameEntry::setReading(const QString &reading)
{
    m_reading = reading;
    if (reading.isEmpty())
        throw std::invalid_argument("a family-name reading needs at least one character");
    m_initial = KanjiEntry::initialOf(reading);
}
