// Turns the binary dictionary resources back into the text form of data/, so anyone can read what
// the program loads. The reading and second text are stored through the dictionary byte transform
// (see core/dictionary/DictionaryByteTransform.h); this tool undoes it with the program's own reader.
// Usage: varola_dictdump kanji JISYO_BIN
//        varola_dictdump names JISYO_BIN JINMEI_BIN
#include "dictionary/DictionaryDataInputStream.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/KanjiRecord.h"

#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// A failure is reported on stderr here, so callers only need to return 1.
bool open(QFile &file, const char *path)
{
    file.setFileName(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::ReadOnly))
        return true;
    std::fprintf(stderr, "cannot open %s\n", path);
    return false;
}

// Output is always UTF-8, one record per line, whatever the locale.
void print(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// Records are read until the stream throws EndOfDataError, which is the normal end of the file.
// Any other exception passes up to the caller.
int dumpKanji(const char *path)
{
    QFile file;
    if (!open(file, path))
        return 1;
    DictionaryDataInputStream in(file);
    print(QStringLiteral("# id\tcharacter\treading\tnew-form strokes\told-form strokes\tcategory"));
    try {
        for (;;) {
            const KanjiRecord r = KanjiRecord::read(in);
            // The two-argument arg fills %2 with the character and %3 with the reading in one
            // step.
            print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                      .arg(r.id)
                      .arg(r.character, r.reading)
                      .arg(r.newFormStrokes)
                      .arg(r.oldFormStrokes)
                      .arg(r.category));
        }
    } catch (const EndOfDataError &) {
    }
    return 0;
}

// The names resource is read as a stream of little-endian ints: a name's kanji ids followed by one
// marker from -4 to -1 that closes it.
int dumpNames(const char *kanjiPath, const char *namesPath)
{
    QFile kanjiFile, namesFile;
    if (!open(kanjiFile, kanjiPath) || !open(namesFile, namesPath))
        return 1;
    KanjiDictionary kanji;
    kanji.loadFrom(kanjiFile);
    DictionaryDataInputStream in(namesFile);
    print(QStringLiteral("# name\treading\trecord ids\tsex (m boys, f girls, b both)"));
    QString text, reading, ids;
    try {
        for (;;) {
            const int value = in.readIntLE();
            // -2 prints m and -1 prints f, while both -4 and -3 print b.
            if (value >= -4 && value <= -1) {
                print(text + u'\t' + reading + u'\t' + ids + u'\t' + (value == -2 ? u'm' : value == -1 ? u'f' : u'b'));
                text.clear();
                reading.clear();
                ids.clear();
                continue;
            }
            // An id the kanji dictionary does not know shows "?" in the text and reading, but its
            // number is still listed among the ids.
            const KanjiEntry *entry = kanji.findById(value);
            text += entry ? entry->getCharacter() : QStringLiteral("?");
            reading += entry ? entry->getReading() : QStringLiteral("?");
            ids += (ids.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(value);
        }
    } catch (const EndOfDataError &) {
    }
    // A trailing name with no closing marker is still in the buffers when the stream ends, and it
    // is never printed.
    return 0;
}

} // namespace

// Wrong usage exits with 2, a file that cannot be opened exits with 1, and a completed dump exits
// with 0.
int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "kanji") == 0)
        return dumpKanji(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "names") == 0)
        return dumpNames(argv[2], argv[3]);
    std::fprintf(stderr, "usage: %s kanji JISYO_BIN | %s names JISYO_BIN JINMEI_BIN\n", argv[0], argv[0]);
    return 2;
}
