/*
 * A QLabel whose own text and frame are painted first, after which a picture fetched through
 * PicturePreloading is tiled over its whole area using BackgroundImagePanel's tiling routine, so
 * the picture covers whatever the label drew.
 */
#include "ui/BackgroundImageLabel.h"

#include "ui/BackgroundImagePanel.h"
#include "ui/PicturePreloading.h"

#include <QPainter>

BackgroundImageLabel::BackgroundImageLabel(const QString &location, QWidget *parent)
    : QLabel(parent)
    , m_image(PicturePreloading::picture(location))
{
}

void BackgroundImageLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    BackgroundImagePanel::paintTiled(painter, m_image, size());
}
