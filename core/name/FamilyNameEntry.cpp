#include "name/FamilyNameEntry.h"

#include <stdexcept>

FamilyNameEntry::FamilyNameEntry()
{
    // Calculators start with an empty family name; they all share this one body, which the static
    // reference keeps from ever being changed in place.
    static const std::shared_ptr<Data> empty = std::make_shared<Data>();
    m_data = empty;
}

FamilyNameEntry::Data &FamilyNameEntry::detach()
{
    if (m_data.use_count() > 1)
        m_data = std::make_shared<Data>(*m_data);
    return *m_data;
}

void FamilyNameEntry::add(const KanjiEntry *entry)
{
    Data &data = detach();
    data.entries.push_back(entry);
    data.characters += entry->getCharacter();
}

void FamilyNameEntry::setReading(const QString &reading)
{
    Data &data = detach();
    data.reading = reading;
    if (reading.isEmpty())
        throw std::invalid_argument("a family-name reading needs at least one character");
    data.initial = KanjiEntry::initialOf(reading);
}
