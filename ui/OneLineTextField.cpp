#include "ui/OneLineTextField.h"

#include <QValidator>

namespace {

bool isControlCharacter(QChar unit)
{
    const QChar::Category category = unit.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

// The line edit runs its validator on every change of its text, whatever made it, and takes the
// corrected text the validator hands back; so this is the one place all input passes through.
// Refusing the change instead would drop a whole pasted text for one line break in it.
class ControlCharacterFilter : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        int removedBeforeCursor = 0;
        QString kept;
        kept.reserve(input.size());
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!isControlCharacter(input[i]))
                kept += input[i];
            else if (i < position)
                ++removedBeforeCursor;
        }
        if (kept.size() != input.size()) {
            input = kept;
            position -= removedBeforeCursor;
        }
        return Acceptable;
    }
};

} // namespace

OneLineTextField::OneLineTextField(const QString &text, QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(MAX_LENGTH);
    setValidator(new ControlCharacterFilter(this));
    setText(text);
}
