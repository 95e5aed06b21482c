/*
 * Gives a benchmark a SheetHost without a real main window. It holds one QAction per command, each
 * owned by the embedded plain widget. Every other request gets nothing back, false or null.
 */
#pragma once

#include "ui/SheetHost.h"

#include <QAction>
#include <QWidget>
#include <array>

// A main window stand-in for the windows a benchmark drives: it has every command and asks nothing.
class BenchHost final : public SheetHost
{
public:
    BenchHost()
    {
        // The actions are parented to window, so they are destroyed with it; the array holds only
        // raw pointers to them.
        for (int each = 0; each < COMMAND_COUNT; ++each)
            m_actions[std::size_t(each)] = new QAction(&window);
    }
    QAction *action(Command command) const override { return m_actions[std::size_t(command)]; }
    bool showTip(Tip) override { return false; }
    void sheetVisibilityChanged(SheetId) override {}
    void sheetHidden(SheetId) override {}
    NameSearchJob *openListForSearch() override { return nullptr; }
    void showSheet(SheetId) override {}
    void setWizardAtLastStep(bool) override {}
    void showHoverHint(const QString &) override {}
    void setStatusLabel(const QString &) override {}
    SheetFileChooser *fileChooser() override { return nullptr; }
    QWidget *hostWindow() override { return &window; }
    QWidget window;

private:
    std::array<QAction *, COMMAND_COUNT> m_actions{};
};
