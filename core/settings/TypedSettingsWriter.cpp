/*
 * Writes typed settings as "key,type,value" lines to a file opened through SaveFiles, which is
 * committed only on close. One failed or refused line marks the whole write as failed, and close
 * then cancels the file instead of committing it. Both write and close return false unless the
 * constructor opened the file.
 */
#include "settings/TypedSettingsWriter.h"

#include "io/SaveFiles.h"

#include <QLocale>

TypedSettingsWriter::TypedSettingsWriter(const QString &path)
    : m_file(path)
{
    m_open = SaveFiles::open(m_file);
}

bool TypedSettingsWriter::write(const QString &key, const TypedValue &value)
{
    if (!m_open)
        return false;
    // A key or text that the reader could not split back yields no line and fails the file: an
    // empty key, a comma, a line break or a lone surrogate.
    const std::optional<QByteArray> bytes = line(key, value);
    // A write that stops short (the disk filled up inside it) sets no error of the file's own.
    if (!bytes || m_file.write(*bytes) != bytes->size())
        m_failed = true;
    return !m_failed;
}

bool TypedSettingsWriter::close()
{
    if (!m_open)
        return false;
    // Cleared first, so a second close or any later write returns false.
    m_open = false;
    if (m_failed) {
        m_file.cancelWriting();
        return false;
    }
    return SaveFiles::commit(m_file);
}

bool TypedSettingsWriter::canWriteText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit == u',' || unit == u'\n' || unit == u'\r')
            return false;
        // A high surrogate followed by a low one is a valid pair, and both are passed over; any
        // other surrogate is refused because it has no UTF-8 form.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            return false;
    }
    return true;
}

std::optional<QByteArray> TypedSettingsWriter::line(const QString &key, const TypedValue &value)
{
    if (key.isEmpty() || !canWriteText(key))
        return std::nullopt;
    if (const QString *stored = std::get_if<QString>(&value); stored && !canWriteText(*stored))
        return std::nullopt;
    QString type;
    QString text;
    if (const int *number = std::get_if<int>(&value)) {
        type = QStringLiteral("Integer");
        text = QString::number(*number);
    } else if (const double *real = std::get_if<double>(&value)) {
        type = QStringLiteral("Double");
        text = formatDouble(*real);
    } else {
        type = QStringLiteral("String");
        text = std::get<QString>(value);
    }
    return (key + u',' + type + u',' + text + u'\n').toUtf8();
}

QString TypedSettingsWriter::formatDouble(double value)
{
    // Qt's shortest round-trip digits are the base: 3 becomes "3.0", and 1e20 goes from "1e+20" to
    // "1.0E20". Infinities and NaN are returned as Qt writes them.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (text.contains(u"inf") || text.contains(u"nan"))
        return text;
    const qsizetype exponent = text.indexOf(u'e');
    QString mantissa = exponent < 0 ? text : text.left(exponent);
    if (!mantissa.contains(u'.'))
        mantissa += QStringLiteral(".0");
    if (exponent < 0)
        return mantissa;
    // Qt writes "e+20" and "e-07"; the file wants "E20" and "E-7".
    const int power = text.mid(exponent + 1).toInt();
    return mantissa + u'E' + QString::number(power);
}
