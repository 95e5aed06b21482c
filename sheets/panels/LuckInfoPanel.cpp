#include "sheets/panels/LuckInfoPanel.h"

#include "ui/Layouts.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int PICTURE_WIDTH = 150;
// Where the text of an HTML hint starts (body margin, the empty first cell and the table's spacing),
// so that plain progress texts line up with the hints.
constexpr QMargins PLAIN_TEXT_MARGINS(14, 5, 0, 0);

} // namespace

LuckInfoPanel::LuckInfoPanel(QWidget *parent)
    : QWidget(parent)
    , m_pictureLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("luckInfoPanel"));
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    auto *grid = Layouts::flush(new QGridLayout(this));

    m_pictureLabel->setObjectName(QStringLiteral("picture"));
    const QImage picture = UiUtil::loadImage(this, QStringLiteral("common/luckinfo150.gif"));
    if (!picture.isNull())
        m_pictureLabel->setPixmap(QPixmap::fromImage(picture));
    // Without the picture the hints keep the width it would give them.
    m_pictureLabel->setMinimumWidth(PICTURE_WIDTH);
    m_pictureLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pictureLabel->setVisible(ScreenMetrics::getScreenHeight() >= 700);
    grid->addWidget(m_pictureLabel, 0, 0);

    m_textLabel->setObjectName(QStringLiteral("info"));
    m_textLabel->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_textLabel->setWordWrap(true);
    // A hint is as wide as its table; it must not push the divider of the split area when it arrives.
    m_textLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_textLabel->setMinimumWidth(1);
    grid->addWidget(m_textLabel, 1, 0, 5, 1);
    grid->setRowStretch(1, 5);
    setInfoHtml(UiUtil::blankHint());
}

void LuckInfoPanel::setInfoHtml(const QString &text)
{
    const bool html = text.startsWith(QLatin1String("<html>"));
    m_textLabel->setTextFormat(html ? Qt::RichText : Qt::PlainText);
    m_textLabel->setContentsMargins(html ? QMargins() : PLAIN_TEXT_MARGINS);
    m_textLabel->setText(text);
}

QString LuckInfoPanel::infoHtml() const
{
    return m_textLabel->text();
}

bool LuckInfoPanel::isPictureShown() const
{
    return !m_pictureLabel->isHidden();
}
