/*
 * Each accessor keeps its service in a function-local static, built on the first call and
 * destroyed at exit in the reverse order of construction.
 */
#include "services/AppServices.h"

#include "dictionary/KanjiDictionary.h"
#include "model/KanjiSheetView.h"
#include "report/ProcessBrowserLauncher.h"
#include "report/ResultReportExporter.h"
#include "report/UserKanjiExclusionFile.h"

#include <QDir>

ResultReportExporter &AppServices::reportExporter()
{
    // The exporter is handed its browser launcher and writes its pages under the system's
    // temporary folder.
    static ResultReportExporter exporter(std::make_unique<ProcessBrowserLauncher>(), QDir::tempPath());
    return exporter;
}

UserKanjiExclusionFile &AppServices::kanjiExclusions()
{
    // The dictionary is created first, so it outlives the exclusions at exit.
    static UserKanjiExclusionFile exclusions(KanjiDictionary::shared());
    return exclusions;
}

KanjiSheetView &AppServices::kanjiSheetView()
{
    static KanjiSheetView view;
    return view;
}
