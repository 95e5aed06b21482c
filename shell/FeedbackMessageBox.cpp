#include "shell/FeedbackMessageBox.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <algorithm>

FeedbackMessageBox::FeedbackMessageBox(Icon icon, const QString &title, const QString &message, StandardButtons buttons,
                                       QWidget *owner)
    : QMessageBox(icon, title, message, buttons, owner)
{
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
    if (resized && isVisible() && !m_fitting)
        keepWithinScreen();
    return handled;
}

void FeedbackMessageBox::showEvent(QShowEvent *event)
{
    // Sizes the box to its text, then centres it over its owner.
    QMessageBox::showEvent(event);
    keepWithinScreen();
}

QMargins FeedbackMessageBox::frameExtents() const
{
    const auto extentsOf = [](const QWidget *window) {
        const QRect frame = window->frameGeometry();
        const QRect inside = window->geometry();
        return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                        frame.bottom() - inside.bottom());
    };
    const QMargins own = extentsOf(this);
    if (!own.isNull() || !parentWidget())
        return own;
    return extentsOf(parentWidget()->window());
}

void FeedbackMessageBox::keepWithinScreen()
{
    const QRect free = screen()->availableGeometry();
    const QMargins frame = frameExtents();
    const int widest = free.width() - frame.left() - frame.right();
    // A box as tall as the screen is placed by the window manager as it likes, partly off the screen, and
    // before the box is framed its frame is only estimated: a box that must be cut stays well inside.
    const int tallest = (free.height() - frame.top() - frame.bottom()) * 3 / 4;
    if (width() > widest || height() > tallest) {
        m_fitting = true;
        fitSize(widest, tallest);
        m_fitting = false;
    }
    // Where the box was centred over its owner before it shrank, its frame may still reach past an edge.
    const QRect outer = geometry().marginsAdded(frame);
    const QPoint shift(
        std::clamp(outer.left(), free.left(), std::max(free.left(), free.right() - outer.width() + 1)) - outer.left(),
        std::clamp(outer.top(), free.top(), std::max(free.top(), free.bottom() - outer.height() + 1)) - outer.top());
    if (!shift.isNull())
        move(pos() + shift);
}

void FeedbackMessageBox::fitSize(int widest, int tallest)
{
    const int width = std::min(this->width(), widest);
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
    adjustPosition(parentWidget());
}
