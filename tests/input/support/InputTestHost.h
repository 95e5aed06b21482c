#pragma once

#include "ui/SheetHost.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"

#include <QAction>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

// The main window as the input sheets see it: every command an action, and a record of the tips,
// the sheet-menu updates, the hover hints and whether the wizard stands on its last step.
class InputTestHost final : public SheetHost
{
public:
    InputTestHost()
    {
        for (int each = 0; each < COMMAND_COUNT; ++each)
            m_actions[std::size_t(each)] = new QAction(commandName(Command(each)), &window);
    }

    QAction *action(Command command) const override { return m_actions[std::size_t(command)]; }
    bool showTip(Tip tip) override
    {
        tips.push_back(tip);
        return true;
    }
    void sheetVisibilityChanged(SheetId sheet) override { visibilityChanges.push_back(sheet); }
    // The host's answer, the tip the sheet leaves, is the main window's: only the report is recorded.
    void sheetHidden(SheetId sheet) override
    {
        hiddenSheets.push_back(sheet);
        visibilityChanges.push_back(sheet);
    }
    NameSearchJob *openListForSearch() override { return openList ? openList() : nullptr; }
    void showSheet(SheetId sheet) override { shownSheets.push_back(sheet); }
    void setWizardAtLastStep(bool atLastStep) override { wizardAtLastStep = atLastStep; }
    void showHoverHint(const QString &html) override { hints.push_back(html); }
    void setStatusLabel(const QString &) override {}
    SheetFileChooser *fileChooser() override { return nullptr; }
    QWidget *hostWindow() override { return &window; }

    QWidget window;
    std::vector<Tip> tips;
    std::vector<SheetId> visibilityChanges;
    std::vector<SheetId> hiddenSheets;
    // What the main window's new list would be for a search; none opens without it.
    std::function<NameSearchJob *()> openList;
    std::vector<SheetId> shownSheets;
    std::vector<QString> hints;
    bool wizardAtLastStep = false;

private:
    std::array<QAction *, COMMAND_COUNT> m_actions{};
};

// The program's own dictionaries, loaded once for the suites that judge real names.
inline void loadShippedDictionaries()
{
    KanjiDictionary &kanji = KanjiDictionary::shared();
    if (!kanji.isLoaded())
        kanji.load();
    if (!NameDictionary::shared().isLoaded())
        NameDictionary::shared().load(kanji);
}
