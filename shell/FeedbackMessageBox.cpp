#include "shell/FeedbackMessageBox.h"

#include "ui/UiUtil.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

FeedbackMessageBox::FeedbackMessageBox(Icon icon, const QString &title, const QString &message, StandardButtons buttons,
                                       QWidget *owner)
    : QMessageBox(icon, title, message, buttons, owner)
{
    setFont(UiUtil::applicationFont(FONT_SIZE));
    setTextFormat(formatOf(message));
    // Closing a question answers its most careful choice.
    if (buttons & Cancel)
        setEscapeButton(Cancel);
    else if (buttons & No)
        setEscapeButton(No);
    else
        setEscapeButton(Ok);
}

Qt::TextFormat FeedbackMessageBox::formatOf(const QString &message)
{
    const bool ownPage = message.startsWith(QStringLiteral("<html>")) && message.endsWith(QStringLiteral("</html>"));
    return ownPage ? Qt::RichText : Qt::PlainText;
}

bool FeedbackMessageBox::event(QEvent *event)
{
    // QMessageBox sizes itself anew on layout requests and changes of style or font.
    const bool handled = QMessageBox::event(event);
    const bool resized = event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize;
    // Before its first show has sized it, the box has no place to keep: Qt would take a move then for a place
    // the program chose and leave the box where an unplaced window lies, at the screen's top left.
    if (resized && m_placedSize.isValid() && isVisible() && !m_fitting)
        placeOnScreen();
    return handled;
}

void FeedbackMessageBox::showEvent(QShowEvent *event)
{
    // Sizes the box to its text, then centres it on its owner.
    const bool opening = !event->spontaneous();
    if (opening)
        m_placedSize = QSize();
    QMessageBox::showEvent(event);
    if (opening)
        placeOnScreen();
}

QMargins FeedbackMessageBox::frameExtents() const
{
    // The window system's record, not the widget's: a widget keeps the frame it first read, which is none
    // when it read it before the window manager framed the window.
    const auto extentsOf = [](const QWidget *window) {
        const QWindow *handle = window->windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    };
    const QMargins own = extentsOf(this);
    if (!own.isNull() || !parentWidget())
        return own;
    return extentsOf(parentWidget()->window());
}

void FeedbackMessageBox::placeOnScreen()
{
    const QRect free = screen()->availableGeometry();
    const QMargins frame = frameExtents();
    const int widest = free.width() - frame.left() - frame.right();
    // A box as tall as the screen is placed by the window manager as it likes, partly off the screen, and
    // before the box is framed its frame is only estimated: a box that must be cut stays well inside.
    const int tallest = (free.height() - frame.top() - frame.bottom()) * 3 / 4;
    if (ownSize().width() > widest || ownSize().height() > tallest) {
        m_fitting = true;
        fitSize(widest, tallest);
        m_fitting = false;
    }
    const QSize own = ownSize();
    QRect outer = QRect(geometry().topLeft(), own).marginsAdded(frame);
    if (own != m_placedSize) {
        const QWindow *owner = parentWidget() ? parentWidget()->window()->windowHandle() : nullptr;
        outer.moveCenter((owner ? owner->frameGeometry() : free).center());
        m_placedSize = own;
    }
    outer.moveTo(std::clamp(outer.left(), free.left(), std::max(free.left(), free.right() - outer.width() + 1)),
                 std::clamp(outer.top(), free.top(), std::max(free.top(), free.bottom() - outer.height() + 1)));
    // The inside is placed, not the frame: a frame's place goes through the margins Qt last knew, which are
    // none before the window manager has framed the box.
    const QRect inside(outer.topLeft() + QPoint(frame.left(), frame.top()), own);
    if (inside != geometry())
        setGeometry(inside);
}

QSize FeedbackMessageBox::ownSize() const
{
    return minimumSize() == maximumSize() ? minimumSize() : size();
}

void FeedbackMessageBox::fitSize(int widest, int tallest)
{
    const int width = std::min(ownSize().width(), widest);
    const auto heightAt = [this](int atWidth) {
        return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(atWidth)
                                             : layout()->totalMinimumSize().height();
    };
    auto *text = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!m_textBounded && text && heightAt(width) > tallest) {
        // What the box needs besides the text, measured once with the text taking no height at all.
        text->setMaximumHeight(0);
        const int rest = heightAt(width);
        text->setMaximumHeight(std::max(0, tallest - rest));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_textBounded = true;
    }
    setFixedSize(width, std::min(heightAt(width), tallest));
}
