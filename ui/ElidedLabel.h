#pragma once

#include <QLabel>

// A one-line plain-text label that shows as much of its text as fits and ends a cut text with "…".
// Its text never widens the layout it sits in, so neighbours keep their places as the text changes.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    // The whole text, whatever part of it is shown.
    const QString &fullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
};
