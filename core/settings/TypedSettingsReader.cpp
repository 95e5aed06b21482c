#include "settings/TypedSettingsReader.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// A run of commas is one separator and commas at either end make no token, so "A,,String,x"
// has three tokens and "A,String," two.
QList<QStringView> tokens(QStringView line)
{
    QList<QStringView> result;
    for (QStringView token : line.split(u',', Qt::SkipEmptyParts))
        result.append(token);
    return result;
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
    if (!file.open(QIODevice::ReadOnly)) {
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
    const QByteArray bytes = device.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);

    // A line ends at a line feed, a carriage return, or both together.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (!readLine(QStringView(text).mid(start, end - start))) {
            m_values.clear();
            m_status = NUMBER_FORMAT_ERROR;
            return;
        }
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

bool TypedSettingsReader::readLine(QStringView line)
{
    const QList<QStringView> fields = tokens(line);
    if (fields.size() != 3)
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
