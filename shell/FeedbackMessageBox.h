#pragma once

#include <QMessageBox>

// The modal box of every message and question the program shows.
//
// A message is shown as rich text only when it is the program's own HTML page, from "<html>" to
// "</html>"; everything else is plain text, because messages quote names and file names as the user
// typed them (a message that begins with a quoted file name still ends in the program's own words).
//
// However long the message, the box stays inside the screen's free area with its buttons in reach:
// Qt wraps long lines at a width it bounds, but lets the box grow downwards without end, so the text
// is cut off at the height the screen leaves for it.
class FeedbackMessageBox final : public QMessageBox
{
public:
    FeedbackMessageBox(Icon icon, const QString &title, const QString &message, StandardButtons buttons,
                       QWidget *owner);

    static Qt::TextFormat formatOf(const QString &message);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window manager's frame around the box, or, before it has framed the box, around its owner.
    QMargins frameExtents() const;
    void keepWithinScreen();
    // Shrinks the box to the given size at most, cutting its text off rather than its buttons.
    void fitSize(int widest, int tallest);

    bool m_textBounded = false;
    bool m_fitting = false;
};
