#include "input/wizard/EasyNamingWizardDialog.h"

#include "input/wizard/WizardInputs.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "dictionary/KanjiDictionary.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "state/EasyWizardChoices.h"
#include "state/NameInputChecks.h"

#include <QAbstractButton>
#include <algorithm>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int FAMILY_NAME_STEP = 0;
constexpr int KANJI_STEP = 8;
constexpr int READING_STEP = 9;

QStringList maxStrokesCaptions()
{
    QStringList captions;
    for (int index = 0; index < EasyWizardChoices::MAX_STROKES_CHOICES; ++index)
        captions.append(EasyWizardChoices::maxStrokesCaption(index));
    return captions;
}

void setButtonsEnabled(WizardOptionField *field, bool enabled)
{
    field->setEnabled(enabled);
    for (QAbstractButton *button : field->buttons()->buttons())
        button->setEnabled(enabled);
}

} // namespace

EasyNamingWizardDialog::EasyNamingWizardDialog(QWidget *owner, SheetHost *host, const KanjiDictionary &dictionary)
    : WizardSheet(owner, EasyWizardState::stepTitle(0))
    , m_host(host)
    , m_dictionary(dictionary)
    , m_familyNameInput(new WizardFamilyNameField)
    , m_sexSelector(new WizardOptionField(QStringLiteral("性別"), choiceCaptions(EasyWizardChoices::sexes())))
    , m_nameDataSelector(new WizardComboField(QStringLiteral("使用名前データ"), choiceCaptions(EasyWizardChoices::nameData())))
    , m_kanjiLengthSelector(
          new WizardComboField(QStringLiteral("名前の漢字の長さ"), choiceCaptions(EasyWizardChoices::kanjiLengths())))
    , m_readingLengthSelector(
          new WizardComboField(QStringLiteral("名前の読みの長さ"), choiceCaptions(EasyWizardChoices::readingLengths())))
    , m_luckSelector(new WizardComboField(QStringLiteral("吉凶の候補基準"), choiceCaptions(EasyWizardChoices::luckCriteria())))
    , m_maxStrokesSelector(new WizardComboField(QStringLiteral("総画数の上限"), maxStrokesCaptions(), 10))
    , m_strokeMethodSelector(
          new WizardOptionField(QStringLiteral("画数"), choiceCaptions(EasyWizardChoices::strokeMethods())))
    , m_kanjiPanel(new WizardPositionFields(QStringLiteral("漢字指定"), 3))
    , m_readingPanel(new WizardPositionFields(QStringLiteral("読み指定"), 7))
    , m_allReadingsSelector(new WizardOptionField(QStringLiteral("名前に複数の読み方がある場合すべて表示"),
                                                  choiceCaptions(EasyWizardChoices::allReadings())))
    , m_initialPanel(new WizardInitialField)
{
    setObjectName(QStringLiteral("easyNamingWizard"));
    setWindowTitle(EasyWizardState::windowTitle(0));
    m_pages = {m_familyNameInput,      m_sexSelector,  m_nameDataSelector,   m_kanjiLengthSelector,
               m_readingLengthSelector, m_luckSelector, m_maxStrokesSelector, m_strokeMethodSelector,
               m_kanjiPanel,            m_readingPanel, m_allReadingsSelector, m_initialPanel,
               nullptr};
    for (int step = 0; step < EasyWizardState::STEP_COUNT; ++step) {
        UiUtil::setBackground(m_pages[std::size_t(step)], AppEnvironment::BACKGROUND_COLOR);
        addPage(m_pages[std::size_t(step)]);
    }

    connect(m_nameDataSelector, &WizardComboField::selectionChanged, this, &EasyNamingWizardDialog::nameDataChanged);
    connect(getButton(0), &QPushButton::clicked, this, &EasyNamingWizardDialog::goPrevious);
    connect(getButton(1), &QPushButton::clicked, this, &EasyNamingWizardDialog::goNext);
    connect(getButton(2), &QPushButton::clicked, this, &EasyNamingWizardDialog::hideSheet);
    showStep();
    // Every step has the same size, so the window keeps its place from step to step.
    adjustSize();
    UiUtil::centerOnScreen(this, size());
}

EasyWizardAnswers EasyNamingWizardDialog::answers() const
{
    EasyWizardAnswers answers;
    answers.familyName = m_familyNameInput->familyNameEdit()->text();
    answers.familyReading = m_familyNameInput->readingEdit()->text();
    answers.sexIndex = m_sexSelector->selectedIndex();
    answers.nameDataIndex = m_nameDataSelector->selectedIndex();
    answers.kanjiLengthIndex = m_kanjiLengthSelector->selectedIndex();
    answers.readingLengthIndex = m_readingLengthSelector->selectedIndex();
    answers.luckIndex = m_luckSelector->selectedIndex();
    answers.maxStrokesIndex = m_maxStrokesSelector->selectedIndex();
    answers.strokeMethodIndex = m_strokeMethodSelector->selectedIndex();
    answers.kanji = m_kanjiPanel->texts();
    answers.readings = m_readingPanel->texts();
    answers.allReadingsIndex = m_allReadingsSelector->selectedIndex();
    answers.initials = m_initialPanel->initials();
    return answers;
}

void EasyNamingWizardDialog::setAnswers(const EasyWizardAnswers &answers)
{
    m_familyNameInput->familyNameEdit()->setText(answers.familyName);
    m_familyNameInput->readingEdit()->setText(answers.familyReading);
    m_sexSelector->setSelectedIndex(answers.sexIndex);
    m_nameDataSelector->setSelectedIndex(answers.nameDataIndex);
    m_kanjiLengthSelector->setSelectedIndex(answers.kanjiLengthIndex);
    m_readingLengthSelector->setSelectedIndex(answers.readingLengthIndex);
    m_luckSelector->setSelectedIndex(answers.luckIndex);
    m_maxStrokesSelector->setSelectedIndex(answers.maxStrokesIndex);
    m_strokeMethodSelector->setSelectedIndex(answers.strokeMethodIndex);
    m_kanjiPanel->setTexts(answers.kanji);
    m_readingPanel->setTexts(answers.readings);
    m_allReadingsSelector->setSelectedIndex(answers.allReadingsIndex);
    m_initialPanel->setInitials(answers.initials);
}

void EasyNamingWizardDialog::showError(const QString &message)
{
    AppEnvironment::getFeedback().showError(message, QStringLiteral("エラー"));
}

bool EasyNamingWizardDialog::requireKanjiDictionary()
{
    if (m_dictionary.isLoaded())
        return true;
    showError(QStringLiteral("漢字辞書の読込が終了するまでしばらくお待ちください。"));
    return false;
}

bool EasyNamingWizardDialog::validateStep()
{
    const int position = m_nameDataSelector->selectedIndex();
    switch (m_state.currentStep()) {
    case FAMILY_NAME_STEP: {
        const auto errors = NameInputChecks::checkFamilyName(m_dictionary, m_familyNameInput->familyNameEdit()->text(),
                                                             m_familyNameInput->readingEdit()->text());
        if (!errors.passed()) {
            showError(errors.combined());
            return false;
        }
        return requireKanjiDictionary();
    }
    case KANJI_STEP: {
        const int lengthMask = EasyWizardChoices::kanjiLengths()[std::size_t(std::max(0, m_kanjiLengthSelector->selectedIndex()))].value;
        const QString error = NameInputChecks::checkKanjiPositions(
            m_dictionary, m_kanjiPanel->texts(), EasyWizardChoices::characterClassByChoice(position),
            EasyWizardChoices::searchKindByChoice(position), lengthMask);
        if (!error.isEmpty()) {
            showError(error);
            return false;
        }
        return requireKanjiDictionary();
    }
    case READING_STEP:
        return requireKanjiDictionary();
    default:
        return true;
    }
}

void EasyNamingWizardDialog::goNext()
{
    if (!validateStep())
        return;
    const int position = m_nameDataSelector->selectedIndex();
    if (m_state.currentStep() == EasyWizardState::NAME_DATA_STEP)
        enableBySearchKind(EasyWizardChoices::searchKindByChoice(position));
    if (m_state.advance(position)) {
        showStep();
        setPrevEnabled(true);
        return;
    }
    // The last step: the answers go to the naming sheet, and the wizard waits at step 1 for next time.
    const EasyWizardAnswers finishedAnswers = answers();
    hideSheet();
    m_state.restart();
    showStep();
    setPrevEnabled(false);
    emit finished(finishedAnswers);
}

void EasyNamingWizardDialog::goPrevious()
{
    if (!m_state.goBack())
        return;
    showStep();
    if (m_state.currentStep() == 0)
        setPrevEnabled(false);
}

void EasyNamingWizardDialog::showStep()
{
    const int step = m_state.currentStep();
    setWindowTitle(EasyWizardState::windowTitle(step));
    setCaption(EasyWizardState::stepTitle(step));
    showHelpPage(m_state.currentHelpPage());
    setCurrentPage(m_pages[std::size_t(step)]);
    if (m_host)
        m_host->setWizardAtLastStep(m_state.atLastStep());
}

void EasyNamingWizardDialog::enableBySearchKind(int searchKind)
{
    const EasyWizardState::Enabling enabling = EasyWizardState::enablingFor(searchKind);
    m_kanjiLengthSelector->setEnabled(enabling.kanjiLength);
    m_readingLengthSelector->setEnabled(enabling.readingLength);
    m_luckSelector->setEnabled(enabling.luckCriterion);
    setButtonsEnabled(m_allReadingsSelector, enabling.allReadings);
}

void EasyNamingWizardDialog::nameDataChanged(int position)
{
    if (m_state.nameDataChanged(position))
        showHelpPage(m_state.currentHelpPage());
}

void EasyNamingWizardDialog::hideSheet()
{
    // Closing goes the way of the window's close box, so the main window shows the closing tip and
    // updates its sheet menu.
    close();
}

void EasyNamingWizardDialog::reject()
{
    hideSheet();
}

void EasyNamingWizardDialog::closeEvent(QCloseEvent *event)
{
    // Without a main window to take the close, it only hides; the wizard is never destroyed by it.
    hide();
    event->accept();
}
