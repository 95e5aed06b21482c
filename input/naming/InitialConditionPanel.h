#pragma once

#include "ui/LayoutMode.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;

// "" and the letters A to Z; the empty item means no initial.
class InitialComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit InitialComboBox(QWidget *parent = nullptr);
};

// The initial letters the given name's reading must start with. Only the first can be chosen on
// screen; the second is kept, read and written all the same. The combo boxes follow the caption in
// its row, or stand below it as every control of the wizard does.
class InitialConditionPanel : public QWidget
{
    Q_OBJECT

public:
    explicit InitialConditionPanel(LayoutMode layoutMode = LayoutMode::SideBySide, QWidget *parent = nullptr);

    QStringList getInitials() const;
    QString getInitial(int index) const;
    // Selects the first items from the texts; a text that is no item leaves its combo box as it is.
    void setInitials(const QStringList &initials);
    void copyFrom(const InitialConditionPanel &other);
    InitialComboBox *combo(int index) const { return m_combos[std::size_t(index)]; }
    QLabel *caption() const { return m_caption; }

private:
    QLabel *m_caption;
    std::array<InitialComboBox *, 2> m_combos{};
};
