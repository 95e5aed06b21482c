#pragma once

#include "input/wizard/WizardSheet.h"
#include "state/EasyWizardAnswers.h"
#include "state/EasyWizardState.h"

#include <array>

class KanjiDictionary;
class SheetHost;
class WizardComboField;
class WizardFamilyNameField;
class WizardInitialField;
class WizardOptionField;
class WizardPositionFields;

// The easy naming wizard (簡単命名シート): the naming sheet's conditions asked one at a time in twelve
// steps, each with a help page that follows the earlier choices. It never searches: its last step
// hands every answer on (finished) for the naming sheet, hides itself and starts again at step 1 with
// the answers kept.
class EasyNamingWizardDialog : public WizardSheet
{
    Q_OBJECT

public:
    EasyNamingWizardDialog(QWidget *owner, SheetHost *host, const KanjiDictionary &dictionary);

    const EasyWizardState &state() const { return m_state; }
    // What the steps' widgets hold now.
    EasyWizardAnswers answers() const;
    // Fills the steps' widgets, as the naming sheet's inputs are copied back or restored.
    void setAnswers(const EasyWizardAnswers &answers);

    // The check of the current step; false after its message was shown.
    bool validateStep();
    void goNext();
    void goPrevious();

    QWidget *page(int step) const { return m_pages[std::size_t(step)]; }
    WizardFamilyNameField *familyNameInput() const { return m_familyNameInput; }
    WizardOptionField *sexSelector() const { return m_sexSelector; }
    WizardComboField *nameDataSelector() const { return m_nameDataSelector; }
    WizardComboField *kanjiLengthSelector() const { return m_kanjiLengthSelector; }
    WizardComboField *readingLengthSelector() const { return m_readingLengthSelector; }
    WizardComboField *luckSelector() const { return m_luckSelector; }
    WizardComboField *maxStrokesSelector() const { return m_maxStrokesSelector; }
    WizardOptionField *strokeMethodSelector() const { return m_strokeMethodSelector; }
    WizardPositionFields *kanjiPanel() const { return m_kanjiPanel; }
    WizardPositionFields *readingPanel() const { return m_readingPanel; }
    WizardOptionField *allReadingsSelector() const { return m_allReadingsSelector; }
    WizardInitialField *initialPanel() const { return m_initialPanel; }

signals:
    // The last step was passed: the naming sheet takes these answers and is shown.
    void finished(const EasyWizardAnswers &answers);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showStep();
    void enableBySearchKind(int searchKind);
    void nameDataChanged(int position);
    void hideSheet();
    bool requireKanjiDictionary();
    void showError(const QString &message);

    SheetHost *m_host;
    const KanjiDictionary &m_dictionary;
    EasyWizardState m_state;
    // One page per step and an unused thirteenth entry, as the sub-states run.
    std::array<QWidget *, EasyWizardState::SUB_STATE_COUNT> m_pages{};
    WizardFamilyNameField *m_familyNameInput;
    WizardOptionField *m_sexSelector;
    WizardComboField *m_nameDataSelector;
    WizardComboField *m_kanjiLengthSelector;
    WizardComboField *m_readingLengthSelector;
    WizardComboField *m_luckSelector;
    WizardComboField *m_maxStrokesSelector;
    WizardOptionField *m_strokeMethodSelector;
    WizardPositionFields *m_kanjiPanel;
    WizardPositionFields *m_readingPanel;
    WizardOptionField *m_allReadingsSelector;
    WizardInitialField *m_initialPanel;
};
