/*
 * Reads the two tab-separated dictionary sources into records through one shared loop. The loop
 * skips blank lines and lines starting with "#", splits each remaining line on tabs and hands its
 * fields to a per-file parser. A line with the wrong number of columns, or one its parser rejects,
 * ends the read with an error naming the file and line.
 */
#include "DictionaryTsv.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace DictionaryTsv {

namespace {

// parse returns false to reject a line. lineNumber counts every physical line, skipped ones
// included, so the number in the error matches the line in the file.
template <typename ParseLine>
void forEachLine(const QString &path, int columns, ParseLine parse)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(file.readLine());
        // The loop strips any run of trailing \n and \r characters, so CRLF and LF files read
        // alike.
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != columns || !parse(fields))
            throw std::runtime_error(path.toStdString() + ":" + std::to_string(lineNumber) + ": malformed line");
    }
}

bool toInt(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

} // namespace

std::vector<KanjiRecord> readKanji(const QString &path)
{
    std::vector<KanjiRecord> records;
    forEachLine(path, 6, [&records](const QStringList &f) {
        KanjiRecord r;
        int id = 0;
        // ok is false if any of the four numbers fails to parse. Because && stops at the first
        // failure, the fields after it keep their defaults.
        const bool ok = toInt(f[0], id) && toInt(f[3], r.newFormStrokes) && toInt(f[4], r.oldFormStrokes)
                        && toInt(f[5], r.category);
        r.id = id;
        r.character = f[1];
        r.reading = f[2];
        // The reading and character limits count UTF-8 bytes, not characters. For example, a
        // hiragana reading of 21 characters at 3 bytes each already reaches the 63-byte limit.
        const bool fits = ok && id >= 0 && r.newFormStrokes >= 0 && r.newFormStrokes <= 63 && r.oldFormStrokes >= 0
                          && r.oldFormStrokes <= 63 && r.category >= 0 && r.category <= 15
                          && r.reading.toUtf8().size() <= 63 && r.character.toUtf8().size() <= 15;
        // The record is stored even when it does not fit. The false return then makes forEachLine
        // throw, so the caller never receives that vector.
        records.push_back(r);
        return fits;
    });
    return records;
}

std::vector<Name> readNames(const QString &path)
{
    std::vector<Name> names;
    forEachLine(path, 4, [&names](const QStringList &f) {
        Name name;
        // Only the id and sex columns are used; the name and reading columns are not stored. Every
        // comma-separated id must be a non-negative integer, and an empty id field splits into one
        // empty string, which toInt rejects.
        for (const QString &id : f[2].split(u',')) {
            int value = 0;
            if (!toInt(id, value) || value < 0)
                return false;
            name.ids.push_back(value);
        }
        // The letters m, f and b map to the markers -2, -1 and -4. Any other letter rejects the
        // line.
        if (f[3] == u"m")
            name.marker = -2;
        else if (f[3] == u"f")
            name.marker = -1;
        else if (f[3] == u"b")
            name.marker = -4;
        else
            return false;
        names.push_back(name);
        return true;
    });
    return names;
}

} // namespace DictionaryTsv
