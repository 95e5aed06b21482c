#include "shell/EnvironmentCheckSheetDialog.h"

#include "shell/EnvironmentReport.h"
#include "shell/DecorativeStrip.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The report's longest lines are folder paths; the area shows this many characters and lines.
constexpr int REPORT_COLUMNS = 72;
constexpr int REPORT_LINES = 24;

} // namespace

EnvironmentCheckSheetDialog::EnvironmentCheckSheetDialog(QWidget *owner)
    : QDialog(owner)
    , m_reportArea(new QPlainTextEdit)
    , m_closeButton(new QPushButton(QStringLiteral("閉じる")))
{
    UiUtil::setUpModelessSheet(this, QStringLiteral("environmentCheckSheet"), QStringLiteral("環境チェックシート"));
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);

    m_reportArea->setObjectName(QStringLiteral("report"));
    m_reportArea->setPlainText(EnvironmentReport::buildReport(true));
    m_reportArea->setReadOnly(true);
    // Read-only text can still be selected and copied with the keyboard, as the report says.
    m_reportArea->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_reportArea->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(m_reportArea->font());
    m_reportArea->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * REPORT_COLUMNS,
                                 metrics.lineSpacing() * REPORT_LINES);

    m_closeButton->setObjectName(QStringLiteral("close"));
    m_closeButton->setAutoDefault(false);
    m_closeButton->setToolTip(QStringLiteral("環境チェックシートを閉じます"));

    auto *column = new QVBoxLayout(this);
    column->addWidget(createDecorativeStrip());
    column->addWidget(m_reportArea, 1);
    column->addWidget(m_closeButton, 0, Qt::AlignHCenter);
    column->addWidget(createDecorativeStrip());

    // At the laid-out size: adjustSize would cap it at two thirds of the screen.
    resize(sizeHint());
    UiUtil::centerOnScreen(this, size());
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
}
