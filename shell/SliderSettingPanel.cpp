#include "shell/SliderSettingPanel.h"

#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int FONT_SIZE = 12;
constexpr int CAPTION_WIDTH = 200;
constexpr int TICK_SPACING = 10;

} // namespace

SliderSettingPanel::SliderSettingPanel(const QString &caption, int minimum, int maximum, int initialValue,
                                       QWidget *parent)
    : QWidget(parent)
    , m_captionLabel(new QLabel(caption))
    , m_valueLabel(new QLabel)
    , m_slider(new QSlider(Qt::Horizontal))
{
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    const QFont font = UiUtil::applicationFont(FONT_SIZE);
    m_captionLabel->setFont(font);
    m_captionLabel->setTextFormat(Qt::PlainText);
    m_captionLabel->setMinimumWidth(CAPTION_WIDTH);
    m_valueLabel->setObjectName(QStringLiteral("value"));
    m_valueLabel->setFont(font);
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for the largest value, so the slider does not move as the digits change.
    m_valueLabel->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QString::number(maximum)) + 4);

    m_slider->setRange(minimum, maximum);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(TICK_SPACING);
    m_slider->setPageStep(TICK_SPACING);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(m_captionLabel, 1);
    row->addWidget(m_valueLabel);
    row->addWidget(m_slider, 1);

    connect(m_slider, &QSlider::valueChanged, m_valueLabel,
            [this](int current) { m_valueLabel->setText(QString::number(current)); });
    setValue(initialValue);
    m_valueLabel->setText(QString::number(m_slider->value()));
}

void SliderSettingPanel::setValue(int value)
{
    m_slider->setValue(value);
}

int SliderSettingPanel::value() const
{
    return m_slider->value();
}
