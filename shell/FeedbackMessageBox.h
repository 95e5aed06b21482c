#pragma once

#include <QMessageBox>

// The modal box of every message and question the program shows.
//
// A message is shown as rich text only when it is the program's own HTML page, from "<html>" to
// "</html>"; everything else is plain text, because messages quote names and file names as the user
// typed them (a message that begins with a quoted file name still ends in the program's own words).
//
// The box opens centred on its owner (on the screen when it has none) and stays inside the screen's free
// area with its buttons in reach, however long the message: Qt wraps long lines at a width it bounds, but
// lets the box grow downwards without end, so the text is cut off at the height the screen leaves for it.
// Its text and buttons are in the interface font at the size the sheets use.
class FeedbackMessageBox final : public QMessageBox
{
public:
    // The point size of the sheets' labels and buttons.
    static constexpr int FONT_SIZE = 12;

    FeedbackMessageBox(Icon icon, const QString &title, const QString &message, StandardButtons buttons,
                       QWidget *owner);

    static Qt::TextFormat formatOf(const QString &message);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window manager's frame around the box, or, before it has framed the box, around its owner.
    QMargins frameExtents() const;
    // Fits the box into the screen's free area and, when its size has changed since it was last placed,
    // centres it on its owner again.
    void placeOnScreen();
    // The size Qt fixed for the box, or its size while none is fixed: while the box is mapped the window system
    // may report a passing size, which Qt then puts back.
    QSize ownSize() const;
    // Shrinks the box to the given size at most, cutting its text off rather than its buttons.
    void fitSize(int widest, int tallest);

    // The size the box was last centred at; none before it is first shown.
    QSize m_placedSize;
    bool m_textBounded = false;
    bool m_fitting = false;
};
