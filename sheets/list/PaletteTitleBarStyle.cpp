#include "sheets/list/PaletteTitleBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>

namespace {

// Room above and below the buttons; they are as tall as the caption's line.
constexpr int BUTTON_MARGIN = 3;
// How much smaller than the window's own font the caption is, in points.
constexpr qreal CAPTION_STEP = 1.0;
constexpr qreal SMALLEST_CAPTION = 7.0;

constexpr QStyle::SubControl TITLE_BAR_BUTTONS[] = {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarNormalButton,
                                                    QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarCloseButton};

// The caption's font for a window whose own font is given: smaller than an ordinary title's.
QFont captionFont(const QFont &windowFont)
{
    QFont caption(windowFont);
    if (windowFont.pointSizeF() > 0)
        caption.setPointSizeF(std::max(SMALLEST_CAPTION, windowFont.pointSizeF() - CAPTION_STEP));
    return caption;
}

// What each button shows, drawn with lines in the square g inside the button.
void drawGlyph(QPainter *painter, QStyle::SubControl button, const QRectF &g, const QColor &ink)
{
    switch (button) {
    case QStyle::SC_TitleBarMinButton:
        painter->setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPointF(g.left(), g.bottom() - 0.5), QPointF(g.right(), g.bottom() - 0.5));
        break;
    case QStyle::SC_TitleBarMaxButton:
        painter->setPen(QPen(ink, 1.2));
        painter->drawRect(g);
        painter->drawLine(QPointF(g.left(), g.top() + 1), QPointF(g.right(), g.top() + 1));
        break;
    case QStyle::SC_TitleBarNormalButton: {
        // A window in front of another.
        const qreal offset = g.width() / 3;
        const QRectF front = g.adjusted(0, offset, -offset, 0);
        const QRectF back = g.adjusted(offset, 0, 0, -offset);
        painter->setPen(QPen(ink, 1.2));
        painter->drawRect(front);
        painter->drawPolyline(QPolygonF({QPointF(back.left(), front.top()), back.topLeft(), back.topRight(),
                                         back.bottomRight(), QPointF(front.right(), back.bottom())}));
        break;
    }
    default:
        painter->setPen(QPen(ink, 1.5));
        painter->drawLine(g.topLeft(), g.bottomRight());
        painter->drawLine(g.topRight(), g.bottomLeft());
        break;
    }
}

// A button shows a light face while the pointer is over it and a darker one while it is pressed.
int faceAlpha(const QStyleOptionTitleBar &bar, QStyle::SubControl button)
{
    if (!(bar.activeSubControls & button))
        return 0;
    if (bar.state & QStyle::State_Sunken)
        return 90;
    return bar.state & QStyle::State_MouseOver ? 45 : 0;
}

} // namespace

PaletteTitleBarStyle::PaletteTitleBarStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

int PaletteTitleBarStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric != PM_TitleBarHeight)
        return QProxyStyle::pixelMetric(metric, option, widget);
    const QFont windowFont = widget ? widget->font() : QApplication::font();
    return QFontMetrics(captionFont(windowFont)).height() + 2 * BUTTON_MARGIN;
}

void PaletteTitleBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                              QPainter *painter, const QWidget *widget) const
{
    const auto *titleBar = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
    if (control != CC_TitleBar || !titleBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The application's style draws the bar, the icon and the caption; its buttons are drawn for
    // a bar of its own height and lose their pictures on a lower one.
    QStyleOptionTitleBar bar(*titleBar);
    for (const SubControl button : TITLE_BAR_BUTTONS)
        bar.subControls &= ~button;
    painter->save();
    painter->setFont(captionFont(painter->font()));
    QProxyStyle::drawComplexControl(control, &bar, painter, widget);
    painter->restore();
    for (const SubControl button : TITLE_BAR_BUTTONS) {
        if (titleBar->subControls & button)
            drawButton(*titleBar, button, painter, widget);
    }
}

void PaletteTitleBarStyle::drawButton(const QStyleOptionTitleBar &bar, SubControl button, QPainter *painter,
                                      const QWidget *widget) const
{
    // The style leaves out the buttons that the window's state and flags do not offer.
    const QRect area = proxy()->subControlRect(CC_TitleBar, &bar, button, widget);
    if (!area.isValid())
        return;
    const bool active = bar.state & State_Active;
    const QColor ink = bar.palette.color(active ? QPalette::HighlightedText : QPalette::WindowText);
    QColor face = ink;
    face.setAlpha(faceAlpha(bar, button));
    QColor edge = ink;
    edge.setAlpha(120);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(edge, 1));
    painter->setBrush(face);
    painter->drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->setBrush(Qt::NoBrush);
    const int inset = std::max(3, area.width() / 4);
    drawGlyph(painter, button, QRectF(area).adjusted(inset, inset, -inset, -inset), ink);
    painter->restore();
}
