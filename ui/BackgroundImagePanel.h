#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// A panel with an image painted behind its children: tiled, scaled to the panel, or placed once
// by its alignment. Without an image it is a plain panel.
class BackgroundImagePanel : public QWidget
{
    Q_OBJECT

public:
    enum DrawMode { TILE = 0, SCALE = 1, ALIGNED = 2 };

    BackgroundImagePanel(const QImage &image, int drawMode, QWidget *parent = nullptr);
    // Reads the image from a resource path; a missing resource gives a plain panel.
    BackgroundImagePanel(const QString &location, int drawMode, QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    int drawMode() const { return m_drawMode; }

    // Repeats the image from the top-left corner, columns outermost, until the area is covered.
    static void paintTiled(QPainter &painter, const QImage &image, const QSize &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    int m_drawMode;
    float m_alignmentX = 0.5f;
    float m_alignmentY = 0.5f;
};
