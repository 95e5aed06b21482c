#pragma once

#include <QPushButton>

class QLabel;

// A push button whose caption wraps onto further lines when it is wider than the button: the
// judgement sheet's buttons are a fixed eight lines wide and several captions need two lines.
// A caption given as "<html>…</html>" shows the text between the tags.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CaptionButton(const QString &caption, QWidget *parent = nullptr);
    QString caption() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_label;
};
