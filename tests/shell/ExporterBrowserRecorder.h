#pragma once

#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "report/BrowserLauncher.h"
#include "report/ResultReportExporter.h"

#include <QStringList>
#include <memory>

// Records the texts the program's report exporter hands to the browser, in place of starting one.
// While it lives, no browser starts; afterwards neither does one.
class ExporterBrowserRecorder
{
public:
    ExporterBrowserRecorder() { AppServices::reportExporter().setBrowserLauncher(std::make_unique<Launcher>(*this)); }
    ~ExporterBrowserRecorder() { AppServices::reportExporter().setBrowserLauncher(nullptr); }
    ExporterBrowserRecorder(const ExporterBrowserRecorder &) = delete;
    ExporterBrowserRecorder &operator=(const ExporterBrowserRecorder &) = delete;

    // The address or path of every launch: the browser command's last argument.
    QStringList opened;
    // The arguments of every launch, to show that nothing went through a shell.
    std::vector<QStringList> arguments;

private:
    class Launcher final : public BrowserLauncher
    {
    public:
        explicit Launcher(ExporterBrowserRecorder &recorder)
            : m_recorder(recorder)
        {
        }
        void start(const QString &, const QStringList &args) override
        {
            m_recorder.arguments.push_back(args);
            m_recorder.opened.append(args.isEmpty() ? QString() : args.back());
        }

    private:
        ExporterBrowserRecorder &m_recorder;
    };
};
