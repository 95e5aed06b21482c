#include "input/wizard/EasyNamingWizardDialog.h"

#include "input/naming/SheetPlacement.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "dictionary/KanjiDictionary.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "state/NameDataChoices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int FAMILY_NAME_STEP = 0;
constexpr int KANJI_STEP = 8;
constexpr int READING_STEP = 9;

// A step's widget at the top left of its page, as every step shows it.
QWidget *stepPage(QWidget *content)
{
    auto *page = new QWidget;
    UiUtil::setBackground(page, AppEnvironment::BACKGROUND_COLOR);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(10, 6, 10, 6);
    column->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    column->addStretch();
    return page;
}

} // namespace

EasyNamingWizardDialog::EasyNamingWizardDialog(QWidget *owner, SheetHost &host, const KanjiDictionary &dictionary)
    : WizardSheet(owner, host, EasyWizardState::stepTitle(0))
    , ConditionWidgetsAccess(ConditionWidgets::create(LayoutMode::Below, QString(), QString(), host))
    , m_host(host)
    , m_dictionary(dictionary)
{
    setObjectName(QStringLiteral("easyNamingWizard"));
    setWindowTitle(EasyWizardState::windowTitle(0));
    familyNameInput()->getFamilyNameField()->textField()->setObjectName(QStringLiteral("familyName"));
    familyNameInput()->getReadingField()->textField()->setObjectName(QStringLiteral("familyReading"));
    const std::array<QWidget *, EasyWizardState::STEP_COUNT> steps{
        familyNameInput(),     sexSelector(),           nameDataSelector(),
        kanjiLengthSelector(), readingLengthSelector(), luckSelector(),
        maxStrokesSelector(),  strokeMethodSelector(),  kanjiPanel(),
        readingPanel(),        allReadingsSelector(),   initialPanel()};
    for (int step = 0; step < EasyWizardState::STEP_COUNT; ++step) {
        m_pages[std::size_t(step)] = stepPage(steps[std::size_t(step)]);
        addPage(m_pages[std::size_t(step)]);
    }

    alignComboBoxes();

    connect(nameDataSelector(), &LabeledComboPanel::selectionChanged, this,
            [this] { nameDataChanged(nameDataSelector()->getSelectedIndex()); });
    connect(getButton(0), &QPushButton::clicked, this, &EasyNamingWizardDialog::goPrevious);
    connect(getButton(1), &QPushButton::clicked, this, &EasyNamingWizardDialog::goNext);
    connect(getButton(2), &QPushButton::clicked, this, &EasyNamingWizardDialog::hideSheet);
    showStep();
    // Step 1 has no step before it.
    setPrevEnabled(false);
    // Every step has the same size, so the window keeps its place from step to step.
    adjustSize();
    UiUtil::centerOnScreen(this, size());
}

void EasyNamingWizardDialog::alignComboBoxes()
{
    // One width for the combo box of every step, the widest one's, so that going from step to step
    // the control stays in its place and size.
    const std::array<QComboBox *, 6> combos{nameDataSelector()->comboBox(),      kanjiLengthSelector()->comboBox(),
                                            readingLengthSelector()->comboBox(), luckSelector()->comboBox(),
                                            maxStrokesSelector()->comboBox(),    initialPanel()->combo(0)};
    int width = 0;
    for (const QComboBox *combo : combos)
        width = std::max(width, combo->width());
    for (QComboBox *combo : combos)
        combo->setFixedWidth(width);
}

NamingInputs EasyNamingWizardDialog::answers() const
{
    return m_conditions.read();
}

void EasyNamingWizardDialog::setAnswers(const NamingInputs &answers)
{
    m_conditions.apply(answers);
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
    const std::size_t position = std::size_t(
        std::clamp(nameDataSelector()->getSelectedIndex(), 0, NameDataChoices::COUNT - 1));
    switch (m_state.currentStep()) {
    case FAMILY_NAME_STEP:
        if (!familyNameInput()->validateInput(m_dictionary)) {
            showError(familyNameInput()->getErrorText());
            return false;
        }
        return requireKanjiDictionary();
    case KANJI_STEP:
        if (!kanjiPanel()->validateInput(NameDataChoices::characterClassByChoice[position],
                                         NameDataChoices::searchKindByChoice[position],
                                         kanjiLengthSelector()->getSelectedValue().toInt(), m_dictionary)) {
            showError(kanjiPanel()->getErrorText());
            return false;
        }
        return requireKanjiDictionary();
    case READING_STEP: readingPanel()->validateInput(); return requireKanjiDictionary();
    default: return true;
    }
}

void EasyNamingWizardDialog::goNext()
{
    if (!validateStep())
        return;
    const int position = nameDataSelector()->getSelectedIndex();
    if (m_state.currentStep() == EasyWizardState::NAME_DATA_STEP)
        enableBySearchKind(int(NameDataChoices::searchKindAt(position)));
    if (m_state.advance(position)) {
        showStep();
        setPrevEnabled(true);
        return;
    }
    // The last step: the answers go to the naming sheet, and the wizard waits at step 1 for next time.
    const NamingInputs finishedAnswers = answers();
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
    m_host.setWizardAtLastStep(m_state.atLastStep());
}

void EasyNamingWizardDialog::enableBySearchKind(int searchKind)
{
    const EasyWizardState::Enabling enabling = EasyWizardState::enablingFor(searchKind);
    kanjiLengthSelector()->setEnabled(enabling.kanjiLength);
    readingLengthSelector()->setEnabled(enabling.readingLength);
    luckSelector()->setEnabled(enabling.luckCriterion);
    allReadingsSelector()->setEnabled(enabling.allReadings);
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

void EasyNamingWizardDialog::showEvent(QShowEvent *event)
{
    // The main window has its final layout only once it is shown, which comes before the wizard.
    if (!m_placed) {
        m_placed = true;
        SheetPlacement::placeCentredBelowToolbar(this, m_host);
    }
    WizardSheet::showEvent(event);
}

void EasyNamingWizardDialog::closeEvent(QCloseEvent *event)
{
    // Without a main window to take the close, it only hides; the wizard is never destroyed by it.
    hide();
    event->accept();
}
