#pragma once

#include "input/naming/LabeledTextFieldPanel.h"

#include <QStringList>
#include <QWidget>
#include <array>

// Five labelled fields, one per character position of the given name, top to bottom.
class PositionFieldsPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int POSITIONS = 5;

    // The caption of position n is prefix + n + "文字目".
    PositionFieldsPanel(const QString &captionPrefix, int columns, QWidget *parent = nullptr);

    QStringList getTexts() const;
    QString getText(int position) const;
    // Sets the first positions from the texts and leaves the rest.
    void setTexts(const QStringList &texts);
    void copyFrom(const PositionFieldsPanel &other);
    void setEditable(bool editable, int position);
    const QString &getErrorText() const { return m_errorText; }
    LabeledTextFieldPanel *field(int position) const { return m_fields[std::size_t(position)]; }

protected:
    QString m_errorText;

private:
    std::array<LabeledTextFieldPanel *, POSITIONS> m_fields{};
};
