#include "settings/TypedSettingsReader.h"

#include "io/RegularFiles.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringTokenizer>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr qsizetype FIELD_COUNT = 3;

// A run of commas is one separator and commas at either end make no token, so "A,,String,x"
// has three tokens and "A,String," two. Counting stops after one token too many, so a long line of
// commas costs nothing before it is passed over.
qsizetype tokens(QStringView line, std::array<QStringView, FIELD_COUNT> &fields)
{
    qsizetype count = 0;
    for (QStringView token : QStringTokenizer(line, u',', Qt::SkipEmptyParts)) {
        if (count == FIELD_COUNT)
            return count + 1;
        fields[std::size_t(count++)] = token;
    }
    return count;
}

// Reads the whole device; none when a read fails or the device holds more than the limit.
std::optional<QByteArray> readAtMost(QIODevice &device, qsizetype limit)
{
    QByteArray bytes;
    char chunk[16 * 1024];
    for (;;) {
        const qint64 count = device.read(chunk, sizeof chunk);
        if (count < 0 || bytes.size() + count > limit)
            return std::nullopt;
        if (count == 0)
            return device.atEnd() ? std::optional<QByteArray>(bytes) : std::nullopt;
        bytes.append(chunk, qsizetype(count));
    }
}

std::optional<int> parseInteger(QStringView text)
{
    // Digits with an optional sign only: no spaces, no other bases.
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype start = (text.front() == u'-' || text.front() == u'+') ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> parseDouble(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

TypedSettingsReader::TypedSettingsReader(const QString &path)
{
    QFile file(path);
    if (!RegularFiles::openForReading(file)) {
        m_status = IO_ERROR;
        return;
    }
    read(file);
}

TypedSettingsReader::TypedSettingsReader(QIODevice &device)
{
    read(device);
}

std::optional<TypedValue> TypedSettingsReader::get(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

void TypedSettingsReader::read(QIODevice &device)
{
    const std::optional<QByteArray> bytes = readAtMost(device, MAX_FILE_SIZE);
    if (!bytes) {
        m_status = IO_ERROR;
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(*bytes);

    // A line ends at a line feed, a carriage return, or both together.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (!readLine(QStringView(text).mid(start, end - start)))
            m_status = NUMBER_FORMAT_ERROR;
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    if (m_status == NUMBER_FORMAT_ERROR)
        m_wellFormedValues = std::exchange(m_values, {});
}

bool TypedSettingsReader::readLine(QStringView line)
{
    std::array<QStringView, FIELD_COUNT> fields;
    if (tokens(line, fields) != FIELD_COUNT)
        return true;
    const QString key = fields[0].toString();
    const QStringView type = fields[1];
    const QStringView value = fields[2];
    if (type == u"Integer") {
        const auto number = parseInteger(value);
        if (!number)
            return false;
        m_values.insert(key, *number);
    } else if (type == u"Double") {
        const auto number = parseDouble(value);
        if (!number)
            return false;
        m_values.insert(key, *number);
    } else if (type == u"String") {
        m_values.insert(key, value.toString());
    }
    return true;
}
