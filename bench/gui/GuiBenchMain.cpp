// The window benchmarks need an application object, a home of their own and the shipped dictionaries;
// they run on the offscreen platform unless the environment names another.
#include "GuiBench.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<std::function<void()>> &cleanUps()
{
    static std::vector<std::function<void()>> registered;
    return registered;
}

} // namespace

void atBenchmarksEnd(std::function<void()> cleanUp)
{
    cleanUps().push_back(std::move(cleanUp));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    AppEnvironment::initialiseFor(QStringLiteral("Linux"), home.path(), QCoreApplication::applicationDirPath());
    KanjiDictionary::shared().load();
    NameDictionary::shared().load(KanjiDictionary::shared());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &cleanUp : cleanUps())
        cleanUp();
    return 0;
}
