#pragma once

#include "dictionary/KanjiDictionary.h"
#include "model/KanjiSheetView.h"
#include "report/BrowserLauncher.h"
#include "report/ResultReportExporter.h"
#include "report/UserKanjiExclusionFile.h"
#include "support/DictionaryFixture.h"

#include <QDir>
#include <memory>

// A small kanji dictionary for the kanji dictionary sheet: the family name 山田 and a few name kanji,
// among them 漢 (13 strokes new form, 14 old form) and 花 (7 new, 10 old), plus one kanji known only.
namespace KanjiSheetFixture {

inline void load(KanjiDictionary &dictionary)
{
    using DictionaryFixture::record;
    DictionaryFixture::loadKanji(dictionary, DictionaryFixture::kanjiBytes({
                                                 record(1, QStringLiteral("山"), QStringLiteral("やま"), 3, 3, 2),
                                                 record(2, QStringLiteral("田"), QStringLiteral("た"), 5, 5, 2),
                                                 record(3, QStringLiteral("漢"), QStringLiteral("かん"), 13, 14, 1),
                                                 record(4, QStringLiteral("聖"), QStringLiteral("せい"), 13, 13, 2),
                                                 record(5, QStringLiteral("聖"), QStringLiteral("きよ"), 13, 13, 2),
                                                 record(6, QStringLiteral("愛"), QStringLiteral("あい"), 13, 13, 2),
                                                 record(7, QStringLiteral("花"), QStringLiteral("はな"), 7, 10, 2),
                                                 record(8, QStringLiteral("鬱"), QStringLiteral("うつ"), 29, 29, 0),
                                                 record(9, QStringLiteral("や"), QStringLiteral("や"), 3, 3, 4),
                                                 record(10, QStringLiteral("ま"), QStringLiteral("ま"), 4, 4, 4),
                                                 record(11, QStringLiteral("だ"), QStringLiteral("だ"), 5, 5, 4),
                                                 record(12, QStringLiteral("た"), QStringLiteral("た"), 4, 4, 4),
                                             }));
}

// Records the program and arguments the browser would be started with.
struct RecordingLauncher final : BrowserLauncher
{
    explicit RecordingLauncher(QStringList *log)
        : started(log)
    {
    }
    void start(const QString &program, const QStringList &arguments) override
    {
        started->append(program);
        started->append(arguments);
    }
    QStringList *started;
};

// What the sheet works with beside its dictionary, as the program's services give it: the user's
// kanji exclusions, the view, and a browser that records what it would start.
struct SheetServices
{
    SheetServices(KanjiDictionary &dictionary, QStringList *started)
        : exclusions(dictionary)
        , browser(std::make_unique<RecordingLauncher>(started), QDir::tempPath())
    {
    }

    UserKanjiExclusionFile exclusions;
    KanjiSheetView view;
    ResultReportExporter browser;
};

} // namespace KanjiSheetFixture
