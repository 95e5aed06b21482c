#include "services/AppServices.h"

#include "dictionary/KanjiDictionary.h"
#include "report/ProcessBrowserLauncher.h"
#include "report/ResultReportExporter.h"
#include "settings/Settings.h"

#include <QDir>

ResultReportExporter &AppServices::getUserDictionaryService()
{
    // The dictionary is created first, so it outlives the exporter at exit.
    static ResultReportExporter exporter(KanjiDictionary::shared(), std::make_unique<ProcessBrowserLauncher>(),
                                         QDir::tempPath());
    return exporter;
}

std::optional<int> AppServices::getSetting(const QString &key)
{
    return Settings::getInstance().getInt(key);
}
