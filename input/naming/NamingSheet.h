#pragma once

#include "input/naming/ConditionSelectors.h"
#include "input/naming/ConditionWidgets.h"
#include "input/naming/FamilyNameInputPanel.h"
#include "input/naming/InitialConditionPanel.h"
#include "input/naming/KanjiConditionPanel.h"
#include "input/search/NameSearchJob.h"
#include "input/search/SearchSheet.h"
#include "search/SearchConditions.h"
#include "state/SavedInputState.h"

#include <QDialog>
#include <QPointer>

class BackgroundImageLabel;
class KanjiDictionary;
class NameDictionary;
class QGridLayout;
class QPushButton;
class EasySheetResetAction;
class SearchExecuteAction;
class SheetHost;

// The naming sheet: the family name and every search condition at once, and the buttons that start
// and stop a search into the current name list. The widgets that depend on the name-data choice
// are kept consistent with it; the input is checked before every search.
class NamingSheet : public QDialog, public ConditionWidgetsAccess, public SearchSheet
{
    Q_OBJECT

public:
    NamingSheet(SheetHost &host, QWidget *parent, const KanjiDictionary &kanji, const NameDictionary &names);
    ~NamingSheet() override;

    // The list the next search fills; none clears it, and the next search asks for a new list.
    void setCurrentList(NameListTableModel *model, NameSearchJob *job) override;
    NameListTableModel *currentModel() const { return m_model; }
    NameSearchJob *searchJob() const override { return m_searchJob; }

    // The check before a search; on false lastError() holds the message to show.
    bool validateInput() override;
    const QString &lastError() const override { return m_lastError; }
    // The thirteen conditions as the widgets hold them; fields that are read-only give "".
    SearchConditions conditions() const override;

    // The inputs by choice positions, for the state kept between runs of the program.
    NamingInputs inputs() const;
    void applyInputs(const NamingInputs &inputs);

    // Hides the sheet as its close button does: the tip on how to show it again, the sheet menu follows.
    void hideSheet();

    SheetHost &host() const override { return m_host; }
    const KanjiDictionary &kanjiDictionary() const override { return m_kanji; }
    const NameDictionary &nameDictionary() const override { return m_names; }
    SearchExecuteAction *searchAction() const { return m_searchAction; }
    EasySheetResetAction *stopAction() const { return m_stopAction; }

    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *stopButton() const override { return m_stopButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    void showSearchRunning(bool running) override;

signals:
    // The user closed the sheet with its button: the easy naming wizard takes over what was entered here.
    void closedByUser();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    // Adds the rows above the selectors and answers the grid row that follows them.
    int addTopRows(QGridLayout *grid);
    void alignSelectors(std::initializer_list<LabeledComboPanel *> selectors);
    void setTabOrderAsShown();
    void setUpActions();
    // Enables the selectors and opens the position fields that the name-data and kanji-length choices allow.
    void applyDataChangeRule();
    void closeByUser();

    SheetHost &m_host;
    const KanjiDictionary &m_kanji;
    const NameDictionary &m_names;
    QString m_lastError;
    QPushButton *m_searchButton;
    QPushButton *m_stopButton;
    QPushButton *m_closeButton;
    BackgroundImageLabel *m_topStrip;
    BackgroundImageLabel *m_bottomStrip;
    QPointer<NameListTableModel> m_model;
    QPointer<NameSearchJob> m_searchJob;
    SearchExecuteAction *m_searchAction = nullptr;
    EasySheetResetAction *m_stopAction = nullptr;
    // The sheet opens below the tool bar the first time; after that it stays where the user leaves it.
    bool m_placed = false;
    // The family name on a row of its own, for a screen too narrow for the usual top row.
    bool m_topRowsStacked = false;
};
