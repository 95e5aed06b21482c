#pragma once

#include "report/BrowserLauncher.h"
#include "report/ResultReportExporter.h"
#include "settings/Settings.h"
#include "core/listfile/ListFileFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// Names, a recording browser and a scratch temporary folder for the report tests.
namespace ReportFixture {

struct Launch
{
    QString program;
    QStringList arguments;
};

// Records what it was asked to start instead of starting it.
class RecordingLauncher final : public BrowserLauncher
{
public:
    explicit RecordingLauncher(std::vector<Launch> &launches)
        : m_launches(launches)
    {
    }
    void start(const QString &program, const QStringList &arguments) override
    {
        m_launches.push_back({program, arguments});
    }

private:
    std::vector<Launch> &m_launches;
};

// An exporter that writes into its own folder and opens nothing.
struct Exporter
{
    QTemporaryDir folder;
    std::vector<Launch> launches;
    ResultReportExporter exporter{std::make_unique<RecordingLauncher>(launches), folder.path()};
};

// Changes settings for one test and puts the defaults back afterwards.
class SettingsOverride
{
public:
    SettingsOverride(SettingKey key, int value) { Settings::getInstance().put(key, value); }
    ~SettingsOverride() { Settings::getInstance().resetToDefaults(); }
};

inline NameRecordPtr record(const FamilyNameEntry &family, const NameEntry &given, Sex sex, CountingMethod method,
                            bool favourite = true)
{
    auto r = std::make_shared<NameRecord>();
    r->init(family, given, sex, method);
    r->setFavourite(favourite);
    return r;
}

inline NameRecordPtr yamadaTaro(CountingMethod method = CountingMethod::NEW_FORM)
{
    using namespace ListFileFixture;
    return record(family({YAMA, TA}, QStringLiteral("やまだ")), given({FUTO, RO}), Sex::MALE, method);
}

inline QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace ReportFixture
