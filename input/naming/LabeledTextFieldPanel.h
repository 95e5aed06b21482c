/*
 * Declares a caption-and-field widget whose text and editability can be read and set and copied
 * from another panel, and which hands out its label, its line edit and the layout mode it was
 * built with, so a containing sheet can size captions and chain tab order.
 */
#pragma once

#include "ui/LayoutMode.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// A caption with a one-line text field sized for a number of characters.
class LabeledTextFieldPanel : public QWidget
{
    Q_OBJECT

public:
    LabeledTextFieldPanel(const QString &caption, const QString &initialText, int columns, LayoutMode layoutMode,
                          QWidget *parent = nullptr);

    QString getText() const;
    void setText(const QString &text);
    void copyFrom(const LabeledTextFieldPanel &other);
    void setEditable(bool editable);
    bool isEditable() const;

    // The raw child widgets are exposed so a sheet can reach the line edit itself, for example to
    // put it in its tab chain.
    QLabel *caption() const { return m_caption; }
    QLineEdit *textField() const { return m_textField; }
    LayoutMode layoutMode() const { return m_layoutMode; }

private:
    QLabel *m_caption;
    QLineEdit *m_textField;
    LayoutMode m_layoutMode;
};
