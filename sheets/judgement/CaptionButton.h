#pragma once

#include <QPushButton>

class QLabel;

// A push button whose caption goes onto two lines, broken between words, when it is wider than the
// button: the judgement sheet's buttons are a fixed eight lines wide and several captions need two
// lines. A caption given as "<html>…</html>" shows the text between the tags.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CaptionButton(const QString &caption, QWidget *parent = nullptr);
    // The caption's text as given, without the line break the button may put in.
    QString caption() const { return m_caption; }
    // The lines the button shows.
    QStringList shownLines() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutCaption();

    QString m_caption;
    QLabel *m_label;
};
