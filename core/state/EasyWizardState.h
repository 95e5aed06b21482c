#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Where the easy naming wizard stands: the current step of twelve and, for every step, which of its
// help pages it shows. A step's page is chosen when the step before it is left with 次へ>>, from the
// name-data choice of that moment; step 3's page follows the name-data choice while it is on screen.
class EasyWizardState
{
public:
    static constexpr int STEP_COUNT = 12;
    static constexpr int LAST_STEP = STEP_COUNT - 1;
    // Leaving the last step records a sub-state for a thirteenth step, which no step reads.
    static constexpr int SUB_STATE_COUNT = STEP_COUNT + 1;
    static constexpr int NAME_DATA_STEP = 2;
    static constexpr int SEX_STEP = 1;

    // Which widgets of the later steps take input, by the search kind chosen on step 3.
    struct Enabling
    {
        bool kanjiLength;
        bool readingLength;
        bool luckCriterion;
        bool allReadings;
    };
    static Enabling enablingFor(int searchKind);

    static const QString &windowTitle(int step);
    static const QString &stepTitle(int step);
    // The help page of a step for a sub-state; step 1 always shows "wizard1-1.htm". Folder included:
    // "document/wizard/…".
    static QString helpPage(int step, int subState);
    // Every page any step can show on this system.
    static QStringList allHelpPages();

    int currentStep() const { return m_currentStep; }
    int subState(int step) const { return m_subStates[std::size_t(step)]; }
    bool atLastStep() const { return m_currentStep == LAST_STEP; }
    QString currentHelpPage() const { return helpPage(m_currentStep, m_subStates[std::size_t(m_currentStep)]); }

    // 次へ>> after the step's check passed, with the name-data choice on screen: records the next
    // step's page and moves on; false on the last step, where the wizard finishes instead.
    bool advance(int nameDataPosition);
    // <<戻る; false on step 1, where nothing happens.
    bool goBack();
    // The name-data choice changed; true when the page on screen changed with it (on step 3 only).
    bool nameDataChanged(int nameDataPosition);
    // After the last step: back to step 1, the answers stay.
    void restart() { m_currentStep = 0; }

private:
    int m_currentStep = 0;
    std::array<int, SUB_STATE_COUNT> m_subStates{};
};
