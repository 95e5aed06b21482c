#pragma once

#include "ui/SheetHost.h"

#include <QAction>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

// A main window stand-in that records what a window asks of it: the tips (a tip listed as dismissed is
// not shown), the sheet-menu updates and the hover hints.
class RecordingSheetHost final : public SheetHost
{
public:
    RecordingSheetHost()
    {
        for (auto &command : commands)
            command = std::make_unique<QAction>();
    }
    QAction *action(Command command) const override { return commands[std::size_t(command)].get(); }
    bool showTip(Tip tip) override
    {
        tips.append(tip);
        return !dismissedTips.contains(tip);
    }
    void sheetVisibilityChanged(SheetId sheet) override { visibilityChanges.append(sheet); }
    // The host's answer, the tip the sheet leaves, is the main window's: only the report is recorded.
    void sheetHidden(SheetId sheet) override
    {
        hiddenSheets.append(sheet);
        visibilityChanges.append(sheet);
    }
    NameSearchJob *openListForSearch() override { return nullptr; }
    void showSheet(SheetId) override {}
    void setWizardAtLastStep(bool) override {}
    void showHoverHint(const QString &html) override { hints.append(html); }
    void setStatusLabel(const QString &) override {}
    SheetFileChooser *fileChooser() override { return nullptr; }
    QWidget *hostWindow() override { return &window; }

    std::array<std::unique_ptr<QAction>, COMMAND_COUNT> commands;
    QList<Tip> tips;
    QList<Tip> dismissedTips;
    QList<SheetId> visibilityChanges;
    QList<SheetId> hiddenSheets;
    QStringList hints;
    QWidget window;
};
