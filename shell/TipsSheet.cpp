#include "shell/TipsSheet.h"

#include "ui/HelpPageText.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "ui/WindowFrameFit.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

struct TipPage
{
    int tip;
    const char *page;
};

// clang-format off
// The pages are named by the tips' numbers.
constexpr TipPage TIP_PAGES[] = {
    {10, "inputsheetwizard_show.htm"},     {11, "inputsheetwizard_next.htm"},
    {20, "inputsheet_show.htm"},           {40, "shortcommentdialog_show.htm"},
    {41, "shortcommentdialog_option.htm"}, {50, "detailcommentdialog_show.htm"},
    {51, "detailcommentdialog_select.htm"}, {60, "optiondialog_show.htm"},
    {61, "optiondialog_button.htm"},       {90, "listsheet_color.htm"},
    {91, "listsheet_header.htm"},          {92, "listsheet_keyboard.htm"},
    {93, "listsheet_print.htm"},           {94, "listsheet_print2.htm"},
    {110, "userjisyo_show.htm"},           {111, "userjisyo_info.htm"},
};
// clang-format on

constexpr bool everyTipHasItsPage()
{
    for (const Tip tip : EVERY_TIP) {
        int pages = 0;
        for (const TipPage &entry : TIP_PAGES)
            pages += entry.tip == int(tip) ? 1 : 0;
        if (pages != 1)
            return false;
    }
    return std::size(TIP_PAGES) == EVERY_TIP.size();
}
static_assert(everyTipHasItsPage(), "one page for every tip");

const QString TIPS_FOLDER = QStringLiteral("document/tips/");

// The pane is small: list items are indented by a little more than a bullet, not Qt's 40 pixels.
constexpr int LIST_INDENT = 16;

// Qt sizes a heading by a relative step (h1: twice the document's default font) that overrides the
// point size the page's style gives it; without the step the heading keeps the page's size.
void keepStatedHeadingSizes(QTextDocument *page)
{
    struct Run
    {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
    }
    for (Run &run : runs) {
        run.format.clearProperty(QTextFormat::FontSizeAdjustment);
        QTextCursor cursor(page);
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
}

} // namespace

TipsSheet::TipsSheet(QWidget *owner)
    : QDialog(owner)
    , m_tipPane(new QTextBrowser)
    , m_dismissCheckBox(new QCheckBox)
    , m_closeButton(new QPushButton(QStringLiteral("閉じる")))
{
    UiUtil::setUpModelessSheet(this, QStringLiteral("tipsSheet"), QStringLiteral("おたすけシート"));
    // A tip comes beside what the user does and leaves the keyboard where it is: the sheet or the main window the
    // user types in keeps its keys (Alt+F, Esc) until the user clicks the tip.
    setAttribute(Qt::WA_ShowWithoutActivating);
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);

    m_tipPane->setObjectName(QStringLiteral("tipPane"));
    m_tipPane->setReadOnly(true);
    // Both bars always, so the pane keeps one size and its text one layout whatever the page.
    m_tipPane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tipPane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_tipPane->document()->setIndentWidth(LIST_INDENT);
    loadPage(QStringLiteral("blank.htm"));

    auto *dismissLabel = new QLabel(QStringLiteral("このテクニックは覚えたので今後表示は必要ない"));
    m_dismissCheckBox->setObjectName(QStringLiteral("dismiss"));
    m_closeButton->setObjectName(QStringLiteral("close"));
    m_closeButton->setAutoDefault(false);
    m_closeButton->setToolTip(QStringLiteral("おたすけシートを閉じます"));

    // The label reads on one line from the pane's left edge with its check box beside it; the button
    // sits under them at the right, so the row is no wider than the pane. With the button beside them the
    // sheet would be wider by a third, too wide at 1024 x 768 to lie beside the naming sheet's fields.
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_tipPane, 0, 0, 6, 6, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(dismissLabel, 6, 0, 1, 3, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_dismissCheckBox, 6, 3, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_closeButton, 7, 0, 1, 6, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    UiUtil::setFixedSize(m_tipPane, QSize(280, 200));

    adjustSize();
    move(corner(size()));
    setSizeGripEnabled(true);

    connect(m_dismissCheckBox, &QCheckBox::toggled, this, &TipsSheet::onDismissToggled);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    loadState();
}

QString TipsSheet::pageName(Tip tip)
{
    for (const TipPage &entry : TIP_PAGES) {
        if (entry.tip == int(tip))
            return QString::fromLatin1(entry.page);
    }
    return {};
}

void TipsSheet::loadState()
{
    // A damaged file only costs the dismissals: every tip shows again.
    if (m_state.load() == TipsState::UNREADABLE)
        AppEnvironment::getFeedback().showError(QStringLiteral("設定保存ファイルの読込に失敗しました。"),
                                                QStringLiteral("設定保存ファイル読込エラー"));
}

void TipsSheet::loadPage(const QString &pageName)
{
    const QString location = TIPS_FOLDER + pageName;
    const auto device = pageName.isEmpty() ? nullptr : AppEnvironment::openResource(location);
    const auto path = AppEnvironment::getResourceUrl(location);
    // Pictures in a page are found beside it in the resources.
    m_tipPane->document()->setBaseUrl(path ? QUrl(QStringLiteral("qrc") + *path) : QUrl());
    m_tipPane->setHtml(device ? decodeHelpPage(device->readAll()) : QString());
    keepStatedHeadingSizes(m_tipPane->document());
}

bool TipsSheet::showTip(Tip tip)
{
    if (isDismissed(tip))
        return false;
    m_currentTip = tip;
    loadPage(pageName(tip));
    // A sheet in sight keeps its place in the stack: raised over every sheet at every tip, it would lie over the
    // buttons of the sheet the user works in and take the clicks meant for them. One that other sheets hide
    // entirely is not in sight, and comes up as a hidden one does.
    if (isHidden() || isWhollyCovered()) {
        placeClearOfControls();
        show();
        // The action that asked for the tip may still open a sheet (finishing the wizard asks for one and then
        // opens the naming sheet); once it is over, the tip moves off that sheet's controls too and stays in front
        // of it, as a sheet that has just opened does. Raising leaves the focus where the user works.
        QTimer::singleShot(0, this, [this] {
            placeClearOfControls();
            raise();
        });
    }
    return true;
}

QPoint TipsSheet::corner(const QSize &frame)
{
    return {ScreenMetrics::getScreenWidth() - frame.width() - CORNER_GAP,
            ScreenMetrics::getScreenHeight() - frame.height() - CORNER_GAP};
}

bool TipsSheet::isWhollyCovered() const
{
    return isVisible()
           && TipPlacement::isWhollyCovered(geometry().marginsAdded(WindowFrameFit::expectedFrameMargins(this)),
                                            TipPlacement::occupiedBesides(this, parentWidget()).sheets);
}

TipPlacement::Occupied TipsSheet::occupiedNow() const
{
    const QWidget *owner = parentWidget();
    TipPlacement::Occupied occupied = TipPlacement::occupiedBesides(this, owner);
    // The main window's status line tells how a command went; the tip leaves it readable.
    if (const auto *status = owner ? owner->findChild<QLabel *>(QStringLiteral("statusLabel")) : nullptr;
        status && status->isVisible())
        occupied.controls.append(QRect(status->mapToGlobal(QPoint(0, 0)), status->size()));
    return occupied;
}

void TipsSheet::keepClearOfControls()
{
    if (!isVisible())
        return;
    const QRect frame = geometry().marginsAdded(WindowFrameFit::expectedFrameMargins(this));
    const TipPlacement::Occupied occupied = occupiedNow();
    if (std::any_of(occupied.controls.begin(), occupied.controls.end(),
                    [&frame](const QRect &control) { return frame.intersects(control); }))
        placeClearOf(occupied);
}

void TipsSheet::placeClearOf(const TipPlacement::Occupied &occupied)
{
    const QMargins frame = WindowFrameFit::expectedFrameMargins(this);
    const QSize outer = geometry().marginsAdded(frame).size();
    const QPoint place = TipPlacement::clearOf(outer, corner(outer), ScreenMetrics::availableArea(), occupied.controls,
                                               occupied.sheets);
    // The inside is placed, not the frame: a frame's place goes through the margins Qt last knew, and a sheet
    // shown again is framed anew while it is moved.
    setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size()));
}

void TipsSheet::onDismissToggled(bool checked)
{
    if (!checked)
        return;
    const int answer = AppEnvironment::getFeedback().confirmYesNo(
        QStringLiteral(
            "このテクニックは今後表示されなくなります。\n再度表示する場合は「設定シート」で初期化ボタンを押して"
            "ください。\nまた、このテクニックはヘルプシートのテクニック一覧からも調べることができます。"),
        QStringLiteral("確認"));
    m_dismissCheckBox->setChecked(false);
    if (answer != ApplicationFeedback::YES)
        return;
    if (m_currentTip)
        m_state.dismiss(int(*m_currentTip));
    hide();
}
