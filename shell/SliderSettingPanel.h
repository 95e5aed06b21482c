#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// A settings row for a number, in a titled border without a title like the option rows: its
// caption, the current value as digits, and a slider.
class SliderSettingPanel : public QWidget
{
    Q_OBJECT

public:
    SliderSettingPanel(const QString &caption, int minimum, int maximum, int initialValue, QWidget *parent = nullptr);

    // Wraps the caption at the width, as the option rows' captions wrap.
    void setCaptionWidth(int width);
    void setValue(int value);
    int value() const;

    QLabel *captionLabel() const { return m_captionLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QSlider *slider() const { return m_slider; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_captionLabel;
    QLabel *m_valueLabel;
    QSlider *m_slider;
};
