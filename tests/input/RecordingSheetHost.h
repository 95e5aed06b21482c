#pragma once

#include "ui/SheetHost.h"

#include <QAction>
#include <QList>
#include <QWidget>
#include <memory>
#include <set>
#include <vector>

// A main window stand-in for the sheets: records the tips asked for, the sheet menu updates and the
// hover hints; tips in `dismissed` are not shown.
class RecordingSheetHost final : public SheetHost
{
public:
    QAction *action(Command) const override { return m_action.get(); }
    bool showTip(int n) override
    {
        tipsAsked.push_back(n);
        return !dismissed.count(n);
    }
    void sheetVisibilityChanged(SheetId sheet) override { menuUpdates.push_back(sheet); }
    void setWizardAtLastStep(bool atLastStep) override { wizardAtLastStep = atLastStep; }
    void showHoverHint(const QString &html) override { hints.append(html); }
    void setStatusLabel(const QString &) override {}
    SheetFileChooser *fileChooser() override { return nullptr; }
    QWidget *hostWindow() override { return nullptr; }

    std::vector<int> tipsAsked;
    std::set<int> dismissed;
    std::vector<SheetId> menuUpdates;
    bool wizardAtLastStep = false;
    QStringList hints;

private:
    std::unique_ptr<QAction> m_action = std::make_unique<QAction>();
};
