/*
 * Builds the non-modal dialog that frames a step-by-step sheet. From top to bottom it holds a
 * decorative strip, a caption bar, a stacked area that shows one step's page at a time, three step
 * buttons, a read-only help pane and a second strip. Subclasses add their pages with addPage and
 * switch between them with setCurrentPage. The caption and the help page change for each step
 * through setCaption and showHelpPage. The buttons are only created here and handed out by
 * getButton; what they do is wired by the code that uses the sheet.
 */
#include "input/wizard/WizardSheet.h"

#include "ui/BackgroundImageLabel.h"
#include "ui/HelpPageText.h"
#include "ui/Layouts.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <optional>

namespace {

// The decorative strips above and below the contents.
QString wizardStripImage()
{
    // Falls back to an empty string when no resource URL is found for the strip image.
    return AppEnvironment::getResourceUrl(QStringLiteral("images/common/back500.gif")).value_or(QString());
}

QPushButton *stepButton(const QString &caption, const QString &hintTitle, const QString &hintText, SheetHost &host)
{
    // Auto-default is off, so pressing Enter in a step's field does not press one of these
    // buttons; the hover hint is routed to the host.
    auto *button = new QPushButton(caption);
    button->setAutoDefault(false);
    button->setFont(UiUtil::applicationFont(12));
    UiUtil::setBackground(button, AppEnvironment::BACKGROUND_COLOR);
    UiUtil::createHoverListener(button, UiUtil::hintHtml(hintTitle, hintText), host);
    return button;
}

// A built-in help page as HTML; none when it is missing.
std::optional<QString> helpPageHtml(const QString &name)
{
    const auto device = AppEnvironment::openResource(name);
    if (!device)
        return std::nullopt;
    return decodeHelpPage(device->readAll());
}

} // namespace

WizardSheet::WizardSheet(QWidget *owner, SheetHost &host, const QString &stepTitle)
    : QDialog(owner)
    , m_stepTitleLabel(new QLabel)
    , m_pagePanel(new QStackedWidget)
    , m_helpPane(new QTextBrowser)
    , m_prevButton(stepButton(QStringLiteral("<<戻る"), QStringLiteral("前へボタン"),
                              QStringLiteral("前のページに移動します。"), host))
    , m_nextButton(stepButton(QStringLiteral("次へ>>"), QStringLiteral("次へボタン"),
                              QStringLiteral("次のページに移動します。"), host))
    , m_closeButton(stepButton(QStringLiteral("閉じる"), QStringLiteral("閉じるボタン"),
                               QStringLiteral("簡単命名シートを閉じます。入力をやめる場合に使用します。"), host))
{
    // Non-modal, so the owner window stays usable while the sheet is open.
    setModal(false);
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    // The object names let the buttons be looked up by name with findChild.
    m_prevButton->setObjectName(QStringLiteral("prev"));
    m_nextButton->setObjectName(QStringLiteral("next"));
    m_closeButton->setObjectName(QStringLiteral("close"));

    m_stepTitleLabel->setObjectName(QStringLiteral("stepTitle"));
    UiUtil::setBackground(m_stepTitleLabel, AppEnvironment::WIZARD_COLOR_LIGHT);
    m_stepTitleLabel->setContentsMargins(8, 4, 8, 4);
    setCaption(stepTitle);

    UiUtil::setBackground(m_pagePanel, AppEnvironment::BACKGROUND_COLOR);
    // Every step gets the same room, so the window does not jump between steps; a step wider than
    // the usual room widens it for all.
    m_pagePanel->setMinimumSize(PAGE_WIDTH, PAGE_HEIGHT);
    // A Fixed vertical policy makes the panel take its size hint's height, never less than
    // PAGE_HEIGHT, and keeps it from stretching with the dialog.
    m_pagePanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_helpPane->setObjectName(QStringLiteral("helpPane"));
    m_helpPane->setReadOnly(true);
    // Links are not followed, so clicking one cannot replace the step's help page in the pane.
    m_helpPane->setOpenLinks(false);
    // With the vertical bar always present, the text has the same width whether a page is short or
    // long.
    m_helpPane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_helpPane->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One size for every page: a longer page scrolls, so the window keeps its size and place from step to step.
    m_helpPane->setMinimumSize(HELP_WIDTH, HELP_HEIGHT);

    // Grid rows, top to bottom: strip 0, caption 1–2, page 3–5, buttons 6 (each takes two of the
    // six columns), help 7–11, strip 12.
    auto *grid = Layouts::flush(new QGridLayout(this), 4);
    auto *topStrip = new BackgroundImageLabel(wizardStripImage());
    auto *bottomStrip = new BackgroundImageLabel(wizardStripImage());
    for (BackgroundImageLabel *strip : {topStrip, bottomStrip}) {
        strip->setText(QStringLiteral("　"));
        strip->setFixedHeight(20);
    }
    grid->addWidget(topStrip, 0, 0, 1, 6);
    grid->addWidget(m_stepTitleLabel, 1, 0, 2, 6);
    grid->addWidget(m_pagePanel, 3, 0, 3, 6);
    grid->addWidget(m_prevButton, 6, 0, 1, 2);
    grid->addWidget(m_nextButton, 6, 2, 1, 2);
    grid->addWidget(m_closeButton, 6, 4, 1, 2);
    grid->addWidget(m_helpPane, 7, 0, 5, 6);
    grid->addWidget(bottomStrip, 12, 0, 1, 6);
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it; the
    // stacked panel's hint follows its largest page.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton *WizardSheet::getButton(int index) const
{
    switch (index) {
    case 0: return m_prevButton;
    case 1: return m_nextButton;
    case 2: return m_closeButton;
    default: return nullptr;
    }
}

void WizardSheet::setPrevEnabled(bool enabled)
{
    m_prevButton->setEnabled(enabled);
}

QString WizardSheet::formatCaption(const QString &text)
{
    // Size 5 is an HTML font size on the 1 to 7 scale, not a point size.
    return QStringLiteral("<html><body><font size=\"5\" face=\"メイリオ, Meiryo, Hiragino Kaku Gothic Pro, "
                          "ヒラギノ角ゴ Pro W3, ＭＳ Ｐゴシック\">")
           + text + QStringLiteral("</font></body></html>");
}

void WizardSheet::setCaption(const QString &text)
{
    m_stepTitleLabel->setText(formatCaption(text));
}

void WizardSheet::showHelpPage(const QString &name)
{
    // The name is recorded even when the page is missing, so shownHelpPage reports what was asked
    // for rather than what loaded.
    m_shownHelpPage = name;
    if (const auto html = helpPageHtml(name))
        m_helpPane->setHtml(*html);
    else // A page that is missing must not leave the previous step's explanation standing.
        m_helpPane->setPlainText(QStringLiteral("この手順の説明は見つかりませんでした。"));
}

void WizardSheet::addPage(QWidget *page)
{
    // The stacked widget takes ownership of the page, and the first page added becomes the current
    // one.
    m_pagePanel->addWidget(page);
}

void WizardSheet::setCurrentPage(QWidget *page)
{
    // The page must already have been added with addPage; the stacked widget ignores any widget it
    // does not hold.
    m_pagePanel->setCurrentWidget(page);
}

QWidget *WizardSheet::currentPage() const
{
    // Returns nullptr until a page has been added.
    return m_pagePanel->currentWidget();
}
