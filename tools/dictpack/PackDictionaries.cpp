// Packs data/kanji.tsv and data/names.tsv into the program's dictionary resources:
//   <out>/resources/win/dic/jisyoX.bin, jisyoV.bin, jinmei.bin
//   <out>/resources/mac/dic/jisyoX.bin, jisyoM.bin, jinmei.bin
// and the same six files as one resource file, <out>/dictionaries.rcc, which the programs take in. The
// three kanji variants carry the same records (the data has no system-specific glyph counts), so the
// resource file holds one copy of the kanji records and one of the names. The loose files are what the
// dump tool reads back.
// Usage: varola_dictpack KANJI_TSV NAMES_TSV OUT_DIR
#include "DictionaryTsv.h"
#include "ResourceFile.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <stdexcept>

namespace {

QByteArray kanjiResource(const std::vector<KanjiRecord> &records)
{
    QByteArray bytes;
    for (const KanjiRecord &record : records)
        bytes += record.encode();
    return bytes;
}

QByteArray nameResource(const std::vector<DictionaryTsv::Name> &names)
{
    QByteArray bytes;
    const auto append = [&bytes](int value) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((unsigned(value) >> (8 * i)) & 0xFF));
    };
    for (const DictionaryTsv::Name &name : names) {
        for (int id : name.ids)
            append(id);
        append(name.marker);
    }
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s KANJI_TSV NAMES_TSV OUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        const QByteArray kanji = kanjiResource(DictionaryTsv::readKanji(QString::fromLocal8Bit(argv[1])));
        const QByteArray names = nameResource(DictionaryTsv::readNames(QString::fromLocal8Bit(argv[2])));
        const QString out = QString::fromLocal8Bit(argv[3]) + u'/';
        ResourceFile resources;
        const auto place = [&](const QString &path, const QByteArray &bytes) {
            writeFile(out + path, bytes);
            resources.add(path, bytes);
        };
        for (const char *file : {"resources/win/dic/jisyoX.bin", "resources/win/dic/jisyoV.bin",
                                 "resources/mac/dic/jisyoX.bin", "resources/mac/dic/jisyoM.bin"})
            place(QLatin1String(file), kanji);
        place(QStringLiteral("resources/win/dic/jinmei.bin"), names);
        place(QStringLiteral("resources/mac/dic/jinmei.bin"), names);
        writeFile(out + QStringLiteral("dictionaries.rcc"), resources.bytes());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
