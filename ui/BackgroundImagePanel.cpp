/*
 * Paints a panel's image behind its children in the way drawMode selects: tiled, stretched to the
 * panel, or placed once by the alignment fractions. The path constructor fetches the picture
 * through PicturePreloading and then defers to the image constructor.
 */
#include "ui/BackgroundImagePanel.h"

#include "ui/PicturePreloading.h"

#include <QPainter>

BackgroundImagePanel::BackgroundImagePanel(const QImage &image, int drawMode, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
    , m_drawMode(drawMode)
{
}

BackgroundImagePanel::BackgroundImagePanel(const QString &location, int drawMode, QWidget *parent)
    : BackgroundImagePanel(PicturePreloading::picture(location), drawMode, parent)
{
}

void BackgroundImagePanel::paintTiled(QPainter &painter, const QImage &image, const QSize &area)
{
    // The null check also protects the loops, since a null image has zero width and height and the
    // steps would never advance.
    if (image.isNull())
        return;
    for (int x = 0; x < area.width(); x += image.width()) {
        for (int y = 0; y < area.height(); y += image.height())
            painter.drawImage(x, y, image);
    }
}

void BackgroundImagePanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    switch (m_drawMode) {
    case TILE: paintTiled(painter, m_image, size()); break;
    case SCALE: painter.drawImage(rect(), m_image); break;
    // At the default 0.5 alignment a 100-wide image in a 300-wide panel starts at (300 - 100) ×
    // 0.5 = 100. An image larger than the panel gets a negative offset and is cut off evenly on
    // both sides.
    case ALIGNED:
        painter.drawImage(int(static_cast<float>(width() - m_image.width()) * m_alignmentX),
                          int(static_cast<float>(height() - m_image.height()) * m_alignmentY), m_image);
        break;
    // Any other drawMode paints nothing over the base widget.
    default: break;
    }
}
