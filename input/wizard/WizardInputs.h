#pragma once

#include "state/EasyWizardChoices.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

// The input widgets of the wizard's steps: each caption stands above its control, in the 15-point
// application font on white.

// A caption over a combo box of choices.
class WizardComboField : public QWidget
{
    Q_OBJECT

public:
    WizardComboField(const QString &caption, const QStringList &captions, int visibleRows = 0, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }
    int selectedIndex() const;
    void setSelectedIndex(int index);

signals:
    void selectionChanged(int index);

private:
    QComboBox *m_combo;
};

// A caption over a column of option buttons, one of which is chosen.
class WizardOptionField : public QWidget
{
    Q_OBJECT

public:
    WizardOptionField(const QString &caption, const QStringList &captions, QWidget *parent = nullptr);

    int selectedIndex() const;
    void setSelectedIndex(int index);
    QButtonGroup *buttons() const { return m_group; }

private:
    QButtonGroup *m_group;
};

// The family name and its reading, side by side, each caption above its field.
class WizardFamilyNameField : public QWidget
{
    Q_OBJECT

public:
    explicit WizardFamilyNameField(QWidget *parent = nullptr);

    QLineEdit *familyNameEdit() const { return m_familyName; }
    QLineEdit *readingEdit() const { return m_reading; }

private:
    QLineEdit *m_familyName;
    QLineEdit *m_reading;
};

// Five captioned fields, one per given-name position: "漢字指定1文字目" … or "読み指定1文字目" ….
class WizardPositionFields : public QWidget
{
    Q_OBJECT

public:
    WizardPositionFields(const QString &captionStem, int columns, QWidget *parent = nullptr);

    std::array<QString, 5> texts() const;
    void setTexts(const std::array<QString, 5> &texts);
    QLineEdit *field(int position) const { return m_fields[std::size_t(position)]; }

private:
    std::array<QLineEdit *, 5> m_fields{};
};

// "イニシャルを指定する " and the initial letter; the second initial is kept but never shown.
class WizardInitialField : public QWidget
{
    Q_OBJECT

public:
    explicit WizardInitialField(QWidget *parent = nullptr);

    std::array<QString, 2> initials() const;
    void setInitials(const std::array<QString, 2> &initials);
    QComboBox *combo(int index) const { return m_combos[std::size_t(index)]; }

private:
    std::array<QComboBox *, 2> m_combos{};
};

// The captions of a choice table, in order.
template <std::size_t N>
QStringList choiceCaptions(const std::array<EasyWizardChoices::Choice, N> &choices)
{
    QStringList captions;
    for (const EasyWizardChoices::Choice &choice : choices)
        captions.append(QString::fromUtf16(choice.caption));
    return captions;
}
