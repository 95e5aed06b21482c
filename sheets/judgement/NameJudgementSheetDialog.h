#pragma once

#include "record/NameRecord.h"
#include "model/NameListTableModel.h"

#include <QDialog>
#include <QItemSelectionModel>
#include <QPointer>
#include <array>
#include <vector>

class CaptionButton;
class JudgementTabbedPane;
class NameDetailPanel;
class SheetHost;

// The name judgement sheet ("姓名判断シート"): a modeless window that collects names from the name
// lists, each on a detailed judgement page of its own behind a tab, after the help page that is
// always first. A column of eleven buttons adds names (by a drop on the first, all favourites of the
// active list, or its selected name), shows pages in the browser, deletes pages, moves between them
// and closes the sheet.
class NameJudgementSheetDialog : public QDialog
{
    Q_OBJECT

public:
    enum Button {
        DROP,
        ADD_FAVOURITES,
        ADD_SELECTED,
        ALL_IN_BROWSER,
        SELECTED_IN_BROWSER,
        DELETE_ALL,
        DELETE_SELECTED,
        PREVIOUS,
        NEXT,
        HELP,
        CLOSE,
        BUTTON_COUNT
    };

    NameJudgementSheetDialog(QWidget *parent, SheetHost &host);

    // The list of the active name-list window and its table's selection; none while no list window
    // is active. Both are watched: a list that closes leaves the sheet without one.
    void setCurrentList(NameListTableModel *model, QItemSelectionModel *selection);

    // The commands of the buttons and of the name-list popup menu.
    void addDroppedRecords(const std::vector<NameRecordPtr> &records);
    void addSelected();
    void addFavourites();
    void showAllInBrowser();
    void showSelectedInBrowser();
    void deleteSelectedPage();
    void deleteAllPages();
    void previousPage();
    void nextPage();
    void selectHelpPage();
    void closeSheet();
    // The favourites of the active list as one report in the browser; shows the sheet.
    void showFavouritesInBrowser();

    bool selectPageOf(const NameRecordPtr &record);
    bool hasPageOf(const NameRecordPtr &record) const;

    JudgementTabbedPane *pageTabs() const { return m_pageTabs; }
    NameDetailPanel *helpPage() const { return m_helpPage; }
    NameDetailPanel *page(int tab) const;
    CaptionButton *button(Button which) const { return m_buttons[std::size_t(which)]; }

protected:
    // Esc hides the sheet as its close button does.
    void reject() override;

private:
    void buildLayout();
    QWidget *buildToolbar();
    void bindButtons();
    int findPageOf(const NameRecordPtr &record) const;
    // Appends a page for the record and returns its tab; -1 when the sheet is full (the user has been told).
    int addPageFor(const NameRecordPtr &record);
    void openReport(const std::vector<NameRecordPtr> &records);

    SheetHost &m_host;
    QPointer<NameListTableModel> m_currentModel;
    QPointer<QItemSelectionModel> m_currentSelection;
    std::array<CaptionButton *, BUTTON_COUNT> m_buttons{};
    NameDetailPanel *m_helpPage = nullptr;
    JudgementTabbedPane *m_pageTabs = nullptr;
};
