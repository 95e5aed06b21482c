/*
 * Routes signals between the main window, its sheets and each name list's table, so that the
 * sheets act on the list the user has in front. The constructor ties the window's current-list
 * change to handCurrentListToSheets. That method hands the list's model and selection to the
 * naming and judgement sheets and moves the single selection connection to the new table.
 * connectSheets must run once the sheets exist, because it looks them up when it is called and
 * skips any that are missing. connectList runs for each new list, and its lambdas look each sheet
 * up only when a signal arrives.
 */
#include "shell/SheetWiring.h"

#include "shell/MainWindow.h"
#include "shell/NameListSheetBundle.h"
#include "shell/SettingsSheet.h"
#include "input/kanji/KanjiDictionarySheet.h"
#include "input/naming/NamingSheet.h"
#include "input/wizard/EasyNamingWizardDialog.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/judgement/SimpleJudgementSheet.h"
#include "sheets/list/NameListSheetFrame.h"
#include "sheets/list/NameListTable.h"
#include "settings/Settings.h"

#include <QMdiArea>
#include <QMdiSubWindow>

SheetWiring::SheetWiring(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    // Every change of the current list, including to none (a null bundle), passes through
    // handCurrentListToSheets.
    connect(&m_window, &MainWindow::currentListChanged, this, &SheetWiring::handCurrentListToSheets);
}

void SheetWiring::connectSheets()
{
    NamingSheet *namingSheet = m_window.namingSheet();
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(m_window.sheet(SheetId::EasyWizard));
    // Both directions need both sheets; if either is missing, neither connection is made.
    if (wizard && namingSheet) {
        // The wizard never searches: its answers land on the naming sheet, where the user presses 検索.
        connect(wizard, &EasyNamingWizardDialog::finished, this, [this](const NamingInputs &answers) {
            m_window.namingSheet()->applyInputs(answers);
            m_window.namingSheet()->show();
            m_window.updateSheetMenuState(SheetId::NamingSheet);
        });
        // Closing the naming sheet hands its inputs back to the wizard, so the wizard's answers
        // follow what was last entered on the sheet.
        connect(namingSheet, &NamingSheet::closedByUser, wizard,
                [this, wizard] { wizard->setAnswers(m_window.namingSheet()->inputs()); });
    }
    auto *settings = qobject_cast<SettingsSheet *>(m_window.sheet(SheetId::Settings));
    auto *kanjiSheet = qobject_cast<KanjiDictionarySheet *>(m_window.sheet(SheetId::KanjiDictionary));
    if (settings && kanjiSheet)
        connect(settings, &SettingsSheet::settingsApplied, kanjiSheet, &KanjiDictionarySheet::refreshRenderers);
    // The list font size follows the settings at once in every open list.
    if (settings) {
        // Only the desktop pane's sub windows that hold a list bundle have their tables refreshed;
        // of() gives null for any other sub window, which is skipped.
        connect(settings, &SettingsSheet::settingsApplied, this, [this] {
            for (QMdiSubWindow *window : m_window.getDesktopPane()->subWindowList()) {
                if (NameListSheetBundle *bundle = NameListSheetBundle::of(window))
                    bundle->table()->refreshRenderers();
            }
        });
    }
}

void SheetWiring::connectList(const NameListSheetBundle &bundle)
{
    connect(bundle.table(), &NameListTable::hoverHintRequested, this,
            [this](const QString &html) { m_window.showHoverHint(html); });
    connect(bundle.table(), &NameListTable::kanjiSelectionChanged, this, [this] {
        if (auto *kanjiSheet = qobject_cast<KanjiDictionarySheet *>(m_window.sheet(SheetId::KanjiDictionary)))
            kanjiSheet->showSelectionChanges();
    });
    // The popup menu's judgement items act on the name judgement sheet.
    const auto nameJudgement = [this] {
        // The sheet is looked up at each request; a missing sheet, or one of another type, gives
        // null and the request is dropped.
        return qobject_cast<NameJudgementSheetDialog *>(m_window.sheet(SheetId::NameJudgement));
    };
    connect(bundle.table(), &NameListTable::addToNameJudgementRequested, this, [nameJudgement] {
        if (NameJudgementSheetDialog *sheet = nameJudgement())
            sheet->addSelected();
    });
    connect(bundle.table(), &NameListTable::favouritesReportRequested, this, [nameJudgement] {
        if (NameJudgementSheetDialog *sheet = nameJudgement())
            sheet->showFavouritesInBrowser();
    });
    // A closed list leaves nothing on the simple judgement sheet: no name of it, and no button that
    // would act on a list that is gone.
    connect(bundle.frame(), &NameListSheetFrame::closed, this, [this] {
        if (auto *simple = qobject_cast<SimpleJudgementSheet *>(m_window.sheet(SheetId::SimpleJudgement)))
            simple->clear();
    });
}

void SheetWiring::handCurrentListToSheets(NameListSheetBundle *bundle)
{
    // With no current list, each sheet gets a null model and selection.
    NameListTableModel *model = bundle ? bundle->model() : nullptr;
    QItemSelectionModel *selection = bundle ? bundle->table()->selectionModel() : nullptr;
    if (NamingSheet *namingSheet = m_window.namingSheet())
        namingSheet->setCurrentList(model, bundle ? bundle->searchJob() : nullptr);
    if (auto *simple = qobject_cast<SimpleJudgementSheet *>(m_window.sheet(SheetId::SimpleJudgement)))
        simple->setCurrentList(model, selection);
    if (auto *judgement = qobject_cast<NameJudgementSheetDialog *>(m_window.sheet(SheetId::NameJudgement)))
        judgement->setCurrentList(model, selection);
    // Only the current table may show the simple judgement sheet, so the previous table's
    // connection is dropped first; before any list, the connection is empty and disconnecting it
    // does nothing.
    disconnect(m_selectionConnection);
    if (bundle)
        m_selectionConnection = connect(bundle->table(), &NameListTable::sheetSelectionChanged, this,
                                        &SheetWiring::showSimpleJudgementWhenAsked);
}

void SheetWiring::showSimpleJudgementWhenAsked()
{
    // The sheet follows the current list's selection by itself; the setting only decides that it shows.
    QWidget *simple = m_window.sheet(SheetId::SimpleJudgement);
    // Returns when the setting is off, the sheet is missing or it is already visible, so the menu
    // is updated only when the sheet actually appears.
    if (!Settings::getInstance().isOn(SettingKey::AUTO_SHORT_DIALOG) || !simple || simple->isVisible())
        return;
    simple->show();
    m_window.updateSheetMenuState(SheetId::SimpleJudgement);
}
