#include "services/AppServices.h"

#include "dictionary/KanjiDictionary.h"
#include "report/ProcessBrowserLauncher.h"
#include "report/ResultReportExporter.h"

#include <QDir>

ResultReportExporter &AppServices::getUserDictionaryService()
{
    // The dictionary is created first, so it outlives the exporter at exit.
    static ResultReportExporter exporter(KanjiDictionary::shared(), std::make_unique<ProcessBrowserLauncher>(),
                                         QDir::tempPath());
    return exporter;
}
