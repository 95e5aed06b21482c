#pragma once

#include "report/BrowserLauncher.h"

// Starts the program as a detached process.
class ProcessBrowserLauncher final : public BrowserLauncher
{
public:
    void start(const QString &program, const QStringList &arguments) override;
};
