#include "shell/SliderSettingPanel.h"

#include "ui/EmptyTitledBorder.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int FONT_SIZE = 12;
constexpr int SLIDER_CAPTION_WIDTH = 200;
constexpr int TICK_SPACING = 10;

} // namespace

SliderSettingPanel::SliderSettingPanel(const QString &caption, int minimum, int maximum, int initialValue,
                                       QWidget *parent)
    : QWidget(parent)
    , m_captionLabel(new QLabel(caption))
    , m_valueLabel(new QLabel)
    , m_slider(new QSlider(Qt::Horizontal))
{
    // The caption, the digits and the slider take the panel's colour and font, like the option rows.
    UiUtil::setTransparentBackground(this, AppEnvironment::BACKGROUND_COLOR);
    setFont(UiUtil::environmentFont(FONT_SIZE));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(EmptyTitledBorder::margins());
    row->addWidget(m_captionLabel);
    row->addWidget(m_valueLabel);
    row->addWidget(m_slider, 1);

    m_captionLabel->setTextFormat(Qt::PlainText);
    setCaptionWidth(SLIDER_CAPTION_WIDTH);
    m_valueLabel->setObjectName(QStringLiteral("value"));
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for the largest value, so the slider does not move as the digits change.
    m_valueLabel->setMinimumWidth(m_valueLabel->fontMetrics().horizontalAdvance(QString::number(maximum)) + 4);

    m_slider->setRange(minimum, maximum);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(TICK_SPACING);
    m_slider->setPageStep(TICK_SPACING);

    connect(m_slider, &QSlider::valueChanged, m_valueLabel,
            [this](int current) { m_valueLabel->setText(QString::number(current)); });
    setValue(initialValue);
    m_valueLabel->setText(QString::number(m_slider->value()));
}

void SliderSettingPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    EmptyTitledBorder::paint(*this);
}

void SliderSettingPanel::setCaptionWidth(int width)
{
    UiUtil::wrapLabel(m_captionLabel, width);
    // The layout around the panel learns its new size now, not at the next turn of the event loop.
    updateGeometry();
}

void SliderSettingPanel::setValue(int value)
{
    m_slider->setValue(value);
}

int SliderSettingPanel::value() const
{
    return m_slider->value();
}
