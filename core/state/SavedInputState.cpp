#include "state/SavedInputState.h"

#include "env/AppEnvironment.h"
#include "settings/TypedSettingsReader.h"
#include "settings/TypedSettingsWriter.h"
#include "io/SaveFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// One entry of the file: its key and, for a choice position, the number of choices it selects from.
struct IntegerEntry
{
    const char16_t *key;
    int count;
    int NamingInputs::*field;
};

const IntegerEntry INTEGER_ENTRIES[] = {
    {u"SEX_TYPE_STATE", 2, &NamingInputs::sexIndex},
    {u"NAME_DATA_STATE", 9, &NamingInputs::nameDataIndex},
    {u"NAME_LENGTH_STATE", 6, &NamingInputs::kanjiLengthIndex},
    {u"YOMINAME_LENGTH_STATE", 9, &NamingInputs::readingLengthIndex},
    {u"LUCK_STATE", 13, &NamingInputs::luckIndex},
    {u"KANJI_MAXTOTAL", 81, &NamingInputs::maxTotalStrokesIndex},
    {u"STROKE_TYPE_STATE", 2, &NamingInputs::strokeMethodIndex},
};
const IntegerEntry ALL_READINGS_ENTRY{u"YOMI_TENKAI_STATE", 2, &NamingInputs::allReadingsIndex};

// Every entry of the file, each at most a key, a type, a text of MAX_TEXT_LENGTH units of up to three
// bytes and the separators: the largest file a save can write is still read.
constexpr int ENTRY_COUNT = 27;
constexpr int LONGEST_LINE = 64 + 3 * SavedInputState::MAX_TEXT_LENGTH;
static_assert(ENTRY_COUNT * LONGEST_LINE <= SavedInputState::MAX_FILE_BYTES);

QString key(const char16_t *text)
{
    return QString::fromUtf16(text);
}

QString numberedKey(const char *prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

bool isInitial(const QString &text)
{
    return text.isEmpty() || (text.size() == 1 && text[0] >= u'A' && text[0] <= u'Z');
}

// Reads the file's values, each checked against what its entry may hold. A value that fails its
// check leaves its entry at the default and the others as the file says: one bad line must not
// cost the user every input and recent file.
class CheckedReader
{
public:
    explicit CheckedReader(const QHash<QString, TypedValue> &values)
        : m_values(values)
    {
    }

    void readInteger(const IntegerEntry &entry, NamingInputs &inputs) const
    {
        const auto value = m_values.constFind(key(entry.key));
        if (value == m_values.constEnd())
            return;
        const int *number = std::get_if<int>(&*value);
        if (number && *number >= 0 && *number < entry.count)
            inputs.*entry.field = *number;
    }

    // The text, or fallback when the file has no usable line for the key.
    QString readText(const QString &name, const QString &fallback) const
    {
        const auto value = m_values.constFind(name);
        if (value == m_values.constEnd())
            return fallback;
        const QString *text = std::get_if<QString>(&*value);
        if (!text || !SavedInputState::isStorable(*text))
            return fallback;
        return *text;
    }

private:
    const QHash<QString, TypedValue> &m_values;
};

// The file's bytes when it is a regular file of a sensible size; a FIFO or a device in its place
// must neither hang the start-up nor fill the memory.
std::optional<QByteArray> readSmallRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > SavedInputState::MAX_FILE_BYTES)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(SavedInputState::MAX_FILE_BYTES + 1);
    if (bytes.size() > SavedInputState::MAX_FILE_BYTES || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

QString SavedInputState::defaultPath()
{
    return AppEnvironment::userFilePath(fileName());
}

NamingInputs SavedInputState::defaults()
{
    NamingInputs inputs;
    inputs.familyName = sampleFamilyName();
    inputs.familyReading = sampleFamilyReading();
    return inputs;
}

SavedInputState::LoadResult SavedInputState::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        return LoadResult::Missing;
    std::optional<QByteArray> bytes = readSmallRegularFile(path);
    if (!bytes)
        return LoadResult::Ignored;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    const TypedSettingsReader reader(buffer);
    if (reader.status() == TypedSettingsReader::IO_ERROR)
        return LoadResult::Ignored;

    // A malformed number is one bad value like any other: the file's other lines still count.
    const CheckedReader checked(reader.isOk() ? reader.values() : reader.wellFormedValues());
    NamingInputs read = defaults();
    read.familyName = checked.readText(QStringLiteral("SEI_FIELD_STATE"), read.familyName);
    read.familyReading = checked.readText(QStringLiteral("SEIYOMI_FIRLED_STATE"), read.familyReading);
    for (const IntegerEntry &entry : INTEGER_ENTRIES)
        checked.readInteger(entry, read);
    for (int n = 1; n <= 5; ++n)
        read.kanji[std::size_t(n - 1)] = checked.readText(numberedKey("KANJI_INPUT_STATE", n), QString());
    for (int n = 1; n <= 5; ++n)
        read.readings[std::size_t(n - 1)] = checked.readText(numberedKey("YOMI_INPUT_STATE", n), QString());
    checked.readInteger(ALL_READINGS_ENTRY, read);
    for (int n = 1; n <= 2; ++n) {
        const QString initial = checked.readText(numberedKey("INITIAL", n), QString());
        read.initials[std::size_t(n - 1)] = isInitial(initial) ? initial : QString();
    }
    QStringList favourites;
    for (int n = 1; n <= RECENT_FILE_COUNT; ++n)
        favourites.append(checked.readText(numberedKey("FAVORITE", n), QString()));

    m_inputs = read;
    // The oldest first, so that FAVORITE1 ends at the head.
    for (auto favourite = favourites.crbegin(); favourite != favourites.crend(); ++favourite)
        addRecentFile(*favourite);
    return LoadResult::Loaded;
}

bool SavedInputState::save(const QString &path) const
{
    QByteArray content;
    // A text that would not read back (a comma in it, or longer than a load takes) is left out, so
    // the load gives its entry the default instead of another text.
    const auto add = [&content](const QString &name, const TypedValue &value) {
        const QString *text = std::get_if<QString>(&value);
        if (text && !isStorable(*text))
            return false;
        content += *TypedSettingsWriter::line(name, value);
        return true;
    };
    add(QStringLiteral("SEI_FIELD_STATE"), m_inputs.familyName);
    add(QStringLiteral("SEIYOMI_FIRLED_STATE"), m_inputs.familyReading);
    for (const IntegerEntry &entry : INTEGER_ENTRIES)
        add(key(entry.key), m_inputs.*entry.field);
    for (int n = 1; n <= 5; ++n)
        add(numberedKey("KANJI_INPUT_STATE", n), m_inputs.kanji[std::size_t(n - 1)]);
    for (int n = 1; n <= 5; ++n)
        add(numberedKey("YOMI_INPUT_STATE", n), m_inputs.readings[std::size_t(n - 1)]);
    add(key(ALL_READINGS_ENTRY.key), m_inputs.*ALL_READINGS_ENTRY.field);
    for (int n = 1; n <= 2; ++n)
        add(numberedKey("INITIAL", n), m_inputs.initials[std::size_t(n - 1)]);
    int written = 0;
    for (const QString &file : m_recentFiles) {
        if (written == RECENT_FILE_COUNT)
            break;
        if (!file.isEmpty() && add(numberedKey("FAVORITE", written + 1), file))
            ++written;
    }
    return SaveFiles::replaceWith(path, content);
}

bool SavedInputState::isStorable(const QString &text)
{
    return text.size() <= MAX_TEXT_LENGTH && TypedSettingsWriter::canWriteText(text);
}

void SavedInputState::addRecentFile(const QString &path)
{
    m_recentFiles.removeOne(path);
    m_recentFiles.prepend(path);
}
