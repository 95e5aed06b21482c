#pragma once

#include "input/naming/ConditionSelectors.h"
#include "input/naming/ConditionWidgets.h"
#include "input/naming/FamilyNameInputPanel.h"
#include "input/naming/InitialConditionPanel.h"
#include "input/naming/KanjiConditionPanel.h"
#include "input/wizard/WizardSheet.h"
#include "state/EasyWizardState.h"
#include "state/SavedInputState.h"

#include <array>

class KanjiDictionary;
class SheetHost;

// The easy naming wizard (簡単命名シート): the naming sheet's conditions asked one at a time in twelve
// steps, each with a help page that follows the earlier choices. It never searches: its last step
// hands every answer on (finished) for the naming sheet, hides itself and starts again at step 1 with
// the answers kept.
class EasyNamingWizardDialog : public WizardSheet, public ConditionWidgetsAccess
{
    Q_OBJECT

public:
    EasyNamingWizardDialog(QWidget *owner, SheetHost &host, const KanjiDictionary &dictionary);

    const EasyWizardState &state() const { return m_state; }
    // What the steps' widgets hold now.
    NamingInputs answers() const;
    // Fills the steps' widgets, as the naming sheet's inputs are copied back or restored.
    void setAnswers(const NamingInputs &answers);

    // The check of the current step; false after its message was shown.
    bool validateStep();
    void goNext();
    void goPrevious();

    QWidget *page(int step) const { return m_pages[std::size_t(step)]; }

signals:
    // The last step was passed: the naming sheet takes these answers and is shown.
    void finished(const NamingInputs &answers);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void alignComboBoxes();
    void showStep();
    void enableBySearchKind(int searchKind);
    void nameDataChanged(int position);
    void hideSheet();
    bool requireKanjiDictionary();
    void showError(const QString &message);

    SheetHost &m_host;
    const KanjiDictionary &m_dictionary;
    EasyWizardState m_state;
    // One page per step and an unused thirteenth entry, as the sub-states run.
    std::array<QWidget *, EasyWizardState::SUB_STATE_COUNT> m_pages{};
    // The wizard is placed clear of the tool bar the first time it opens; after that it stays where
    // the user leaves it.
    bool m_placed = false;
};
