#pragma once

#include <QImage>
#include <QLabel>

// A decorative strip: a label with an image tiled over its whole area.
class BackgroundImageLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BackgroundImageLabel(const QString &location, QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
