/*
 * Builds the quick search panel: a tab widget with one page per kind of search (name, luck, score
 * and length, other list operations), whose combo boxes hold the arguments of the model calls as
 * item values, plus a run and an undo button. The panel works on whichever model setCurrentList
 * last gave it. run captures that model, saves an undo snapshot, dispatches on the current tab to
 * one of the model's mark or list-operation calls, and reports the returned count with the list's
 * new size on the host's hover panel. setBusy brackets both run and undo: it disables the buttons,
 * shows a wait cursor and keeps the focus on the button panel. A tab change swaps the tab pictures
 * and shows that tab's explanation.
 */
#include "sheets/list/QuickSearchPanel.h"

#include "sheets/list/StyledComboBox.h"
#include "ui/ComboBoxValue.h"
#include "ui/FixedSizeButton.h"
#include "ui/Layouts.h"
#include "ui/ScreenMetrics.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "judgement/FiveGridCalculator.h"
#include "list/MarkCriteria.h"
#include "list/NameListSheet.h"
#include "model/NameListTableModel.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using MarkAction = NameListSheet::Action;
using MarkCriteria::Comparison;
using MarkCriteria::Condition;
using MarkCriteria::TextMode;

// clang-format off
const char16_t *const TAB_IMAGES[QuickSearchPanel::TAB_COUNT] = {
    u"common/search/searchhead_name.png", u"common/search/searchhead_luck.png",
    u"common/search/searchhead_score.png", u"common/search/searchhead_other.png"};
// clang-format on
const char16_t *const SELECTED_TAB_IMAGES[QuickSearchPanel::TAB_COUNT] = {
    u"common/search/searchhead_selected_name.png", u"common/search/searchhead_selected_luck.png",
    u"common/search/searchhead_selected_score.png", u"common/search/searchhead_selected_other.png"};

// The texts of one tab: the heading and explanation go to the hover panel when the tab is chosen,
// the start text shows while a run works, and the end text opens the result line.
struct TabTexts
{
    const char16_t *heading;
    const char16_t *explanation;
    const char16_t *startText;
    const char16_t *endText;
};

// Indexed by the tab's index, the same index that buildPage and runSelectedTab switch on.
const TabTexts TAB_TEXTS[QuickSearchPanel::TAB_COUNT] = {
    {u"名前検索", u"おなまえリストシート中の名前を漢字と読みから検索します。", u"名前検索開始", u"名前検索終了"},
    {u"吉凶検索", u"おなまえリストシート中の名前を吉凶の基準から検索します。", u"吉凶検索開始", u"吉凶検索終了"},
    {u"スコア/長さ検索", u"おなまえリストシート中の名前を読みの長さ、漢字の長さ、スコアの基準から検索します。",
     u"スコア/名前長さ検索開始", u"スコア/名前長さ検索終了"},
    {u"その他",
     u"おなまえリストシート中でお気に入りとして選択している名前を削除したり並び替えて上に移動するなどの操作をします。",
     u"その他検索開始", u"その他検索完了"},
};

// The tab explanations keep their own frame: an empty spacer cell, the text row with its own tag.
QString explanationHtml(const QString &heading, const QString &body)
{
    return QStringLiteral("<html><body leftmargin=\"5\" topmargin=\"5\"><table width=\"130\"><tr><td rowspan=\"2\" "
                          "width=\"10\"></td><td><font color=\"#994c00\">")
           + heading + QStringLiteral("</font></td></tr><tr><td>") + body
           + QStringLiteral("</td></tr></table></body></html>");
}

// Shown while the pointer is over the search picture; eventFilter shows it and blanks it again.
QString panelHint()
{
    return UiUtil::hintHtml(
        QStringLiteral("一発名前検索"),
        QStringLiteral(
            "名前、吉凶、スコア、名前の長さの条件を指定することでおなまえリスト中の名前を検索することができます。"));
}

QString backgroundLocation()
{
    // The panel and every page tile this same picture; when the resource is not found, an empty
    // location is passed on.
    return AppEnvironment::getResourceUrl(QStringLiteral("images/common/luckback.gif")).value_or(QString());
}

// A fresh combo for each search page, since a widget can have only one parent; each item's value
// is the NameListSheet action the model applies to the matching names.
StyledComboBox *actionCombo()
{
    return new StyledComboBox({{u"上にもってくる", MarkAction::MOVE_TO_HEAD},
                               {u"お気に入りに追加して上にもってくる", MarkAction::FAVOURITE_AND_MOVE_TO_HEAD},
                               {u"削除する", MarkAction::REMOVE},
                               {u"お気に入りに追加する", MarkAction::SET_FAVOURITE},
                               {u"お気に入りからはずす", MarkAction::CLEAR_FAVOURITE}});
}

// A titled box holding its widgets in one row, pushed to the left by the closing stretch; most
// pages stack two of these: what to search for, then what to do with it.
QGroupBox *group(const QString &title, std::initializer_list<QWidget *> widgets)
{
    auto *box = new QGroupBox(title);
    box->setFont(UiUtil::applicationFont(10));
    box->setFlat(false);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(2, 0, 2, 2);
    row->setSpacing(2);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    return box;
}

// The icon at the first size it offers, so the label shows it unscaled; an icon with no sizes
// gives an empty pixmap.
QPixmap iconPixmap(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QPixmap() : icon.pixmap(sizes.first());
}

// A screen narrower than this, so 800 pixels or less, gets the small-screen layout in the
// constructor.
constexpr int SMALL_SCREEN_WIDTH = 801;

} // namespace

QuickSearchPanel::QuickSearchPanel(QWidget *parent, SheetHost &host)
    : BackgroundImagePanel(backgroundLocation(), BackgroundImagePanel::TILE, parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("quickSearch"));
    m_tabs = new QTabWidget;
    m_figureLabel = new QLabel;
    m_figureLabel->setPixmap(iconPixmap(UiUtil::getIcon(this, QStringLiteral("common/search/hudeman.png"))));
    m_searchIconLabel = new QLabel;
    m_searchIconLabel->setPixmap(iconPixmap(UiUtil::getIcon(this, QStringLiteral("common/search/search.png"))));
    // The filter lets eventFilter follow the pointer entering and leaving the search picture.
    m_searchIconLabel->installEventFilter(this);

    m_tabs->setDocumentMode(true);
    // Matches the 84 by 22 pixel tab size that the style sheet below sets, so each picture fills
    // its tab.
    m_tabs->setIconSize(QSize(84, 22));
    m_tabs->tabBar()->setDrawBase(false);
    m_tabs->setUsesScrollButtons(false);
    // The tab pictures are the tabs: each tab is exactly its picture. The rule stays on the tab bar:
    // on the tab widget it would restyle every control of the pages, at a high cost at start-up. In
    // document mode the pane has no frame to hide.
    m_tabs->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { width: 84px; height: 22px; padding: 0; margin: 0; border: 0; background: transparent; }"));
    // Each page is added without text: its icon, set by showTabImages, is the tab's only label.
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        m_tabs->addTab(buildPage(tab), QString());

    // The search picture sits over the two buttons, so the tabs keep the width the tool-bar row leaves. A small
    // screen has no room beside the tabs: the pictures give way and the buttons stand in a row under the tabs.
    const bool smallScreen = ScreenMetrics::getScreenWidth() < SMALL_SCREEN_WIDTH;
    // The main layout holds the tabs, then the search picture with the buttons, then the figure;
    // on a small screen the same three stack from top to bottom.
    auto *row = new QBoxLayout(smallScreen ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(0);
    row->addWidget(m_tabs, 1);
    auto *controls = new QVBoxLayout;
    controls->setSpacing(2);
    controls->addWidget(m_searchIconLabel, 0, Qt::AlignHCenter);
    controls->addWidget(buildButtonPanel(smallScreen ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom), 0,
                        Qt::AlignRight);
    controls->addStretch(1);
    row->addLayout(controls);
    row->addWidget(m_figureLabel, 0, Qt::AlignVCenter);
    UiUtil::setBackground(this, Rgb{204, 187, 161});

    // The panel starts on "その他" with its picture selected; the hover panel keeps its blank start
    // text until the user changes the tab.
    m_tabs->setCurrentIndex(OTHER_TAB);
    // Called by hand because currentChanged is connected only after the starting tab is set, so
    // tabChanged does not run for it.
    showTabImages(OTHER_TAB);
    connect(m_tabs, &QTabWidget::currentChanged, this, &QuickSearchPanel::tabChanged);
    // A hidden widget takes no room in its layout, which leaves the space to the tabs and the
    // buttons.
    if (smallScreen) {
        m_searchIconLabel->hide();
        m_figureLabel->hide();
    }
}

// Makes the page for one tab and creates that tab's input widgets as members, which runSelectedTab
// reads later; any index not named in the switch gets the list-operation page.
QWidget *QuickSearchPanel::buildPage(int tab)
{
    auto *page = new BackgroundImagePanel(backgroundLocation(), BackgroundImagePanel::TILE);
    auto *stack = new QVBoxLayout(page);
    stack->setContentsMargins(0, 2, 0, 0);
    stack->setSpacing(0);
    const QString target = QStringLiteral("以下の検索対象を");
    const QString how = QStringLiteral("どう処理しますか？");
    switch (tab) {
    case NAME_TAB:
        m_nameText = new StyledTextField(6);
        // The chosen item's value is the TextMode that markByText receives together with the
        // entered text.
        m_containsCombo = new StyledComboBox({{u"を漢字に含むデータを", TextMode::CHARACTER_CONTAINED},
                                              {u"を漢字に含まないデータを", TextMode::CHARACTER_ABSENT},
                                              {u"を読みに含むデータを", TextMode::READING_CONTAINED},
                                              {u"を読みに含まないデータを", TextMode::READING_ABSENT},
                                              {u"をイニシャルに含むデータを", TextMode::INITIAL_SAME},
                                              {u"をイニシャルに含まないデータを", TextMode::INITIAL_DIFFERENT}});
        m_nameActionCombo = actionCombo();
        stack->addWidget(group(target, {m_nameText, m_containsCombo}));
        stack->addWidget(group(how, {m_nameActionCombo}));
        break;
    case LUCK_TAB:
        m_gridCombo = new StyledComboBox({{u"天格が", FiveGridCalculator::HEAVEN},
                                          {u"人格が", FiveGridCalculator::PERSON},
                                          {u"地格が", FiveGridCalculator::EARTH},
                                          {u"外格が", FiveGridCalculator::OUTER},
                                          {u"総格が", FiveGridCalculator::TOTAL},
                                          {u"天人相性が", FiveGridCalculator::HEAVEN_PERSON},
                                          {u"人地相性が", FiveGridCalculator::PERSON_EARTH}});
        // Values run from 9 for the first item down to 0 for the last, with no item for 5;
        // markMatching receives the number together with the chosen grid item and comparison.
        m_levelCombo = new StyledComboBox({{u"大吉", 9},
                                           {u"吉", 8},
                                           {u"中吉", 7},
                                           {u"小吉", 6},
                                           {u"小凶", 4},
                                           {u"中凶", 3},
                                           {u"凶", 2},
                                           {u"大凶", 1},
                                           {u"最大凶", 0}});
        m_comparisonCombo = new StyledComboBox(
            {{u"以上を", Comparison::AT_LEAST}, {u"以下を", Comparison::AT_MOST}, {u"と同じ", Comparison::SAME}});
        m_luckActionCombo = actionCombo();
        stack->addWidget(group(target, {m_gridCombo, m_levelCombo, m_comparisonCombo}));
        stack->addWidget(group(how, {m_luckActionCombo}));
        break;
    case SCORE_TAB:
        m_valueText = new StyledTextField(2);
        // One number box serves every condition: it is a score, a kanji length or a reading
        // length, as the chosen condition says, and markByCondition receives both.
        m_conditionCombo = new StyledComboBox({{u"以上のスコアを", Condition::SCORE_AT_LEAST},
                                               {u"以下のスコアを", Condition::SCORE_AT_MOST},
                                               {u"と同じスコアを", Condition::SCORE_SAME},
                                               {u"文字以上の長さ(漢字)の名前を", Condition::KANJI_LENGTH_AT_LEAST},
                                               {u"文字以下の長さ(漢字)の名前を", Condition::KANJI_LENGTH_AT_MOST},
                                               {u"文字(漢字)の名前を", Condition::KANJI_LENGTH_SAME},
                                               {u"文字以上の長さ(読み)の名前を", Condition::READING_LENGTH_AT_LEAST},
                                               {u"文字以下の長さ(読み)の名前を", Condition::READING_LENGTH_AT_MOST},
                                               {u"文字(読み)の名前を", Condition::READING_LENGTH_SAME}});
        m_valueActionCombo = actionCombo();
        stack->addWidget(group(target, {m_valueText, m_conditionCombo}));
        stack->addWidget(group(how, {m_valueActionCombo}));
        break;
    default:
        // This page has no criteria, only the whole-list operation that is handed to
        // applyListOperation.
        m_listOperationCombo = new StyledComboBox(
            {{u"重複する名前を削除", NameListSheet::REMOVE_DUPLICATES},
             {u"お気に入りの名前を削除", NameListSheet::REMOVE_FAVOURITES},
             {u"お気に入りでない名前を削除", NameListSheet::REMOVE_NON_FAVOURITES},
             {u"全項目をお気に入りにする", NameListSheet::FAVOURITE_ALL},
             {u"全項目をお気に入りからはずす", NameListSheet::UNFAVOURITE_ALL}});
        stack->addWidget(group(how, {m_listOperationCombo}));
        break;
    }
    stack->addStretch(1);
    return page;
}

// Puts the run and undo buttons in a panel of their own; the panel is kept as a member because
// setBusy parks the focus and the wait cursor on it during a run.
QWidget *QuickSearchPanel::buildButtonPanel(QBoxLayout::Direction direction)
{
    m_buttonPanel = new QWidget;
    auto *stack = Layouts::flush(new QBoxLayout(direction, m_buttonPanel), 4);
    m_undoButton = new FiveCharButton(QStringLiteral("戻す"));
    m_runButton = new FixedSizeButton(QStringLiteral("実行"), 5);
    // The run button is added first, so it stands above undo, or to its left on a small screen.
    for (FixedSizeButton *button : {m_runButton, m_undoButton}) {
        button->setAutoDefault(false);
        UiUtil::setBackground(button, AppEnvironment::BACKGROUND_COLOR);
        stack->addWidget(button);
    }
    UiUtil::createHoverListener(
        m_undoButton,
        UiUtil::hintHtml(
            QStringLiteral("戻すボタン"),
            QStringLiteral("検索結果を1つ前の状態に戻します。検索条件によっては元に戻せない場合もあります。")),
        m_host);
    UiUtil::createHoverListener(
        m_runButton,
        UiUtil::hintHtml(QStringLiteral("検索ボタン"),
                         QStringLiteral("指定した条件でおなまえリストシートの名前を検索します。")),
        m_host);
    // Undo starts disabled; the setBusy(false) that ends the first run enables it along with the
    // run button.
    m_undoButton->setEnabled(false);
    connect(m_runButton, &QPushButton::clicked, this, &QuickSearchPanel::run);
    connect(m_undoButton, &QPushButton::clicked, this, &QuickSearchPanel::undo);
    return m_buttonPanel;
}

// Only records the model: a run already under way keeps its own pointer. While this is null, run
// and undo return at once.
void QuickSearchPanel::setCurrentList(NameListTableModel *model)
{
    m_model = model;
}

void QuickSearchPanel::showInfo(const QString &info)
{
    m_host.showHoverHint(info);
}

// Gives the selected tab its selected picture and every other tab its plain one, keeping the paths
// in m_tabImages.
void QuickSearchPanel::showTabImages(int selected)
{
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        m_tabImages[std::size_t(tab)] = QString::fromUtf16(tab == selected ? SELECTED_TAB_IMAGES[tab]
                                                                           : TAB_IMAGES[tab]);
        m_tabs->setTabIcon(tab, UiUtil::getIcon(this, m_tabImages[std::size_t(tab)]));
    }
}

// currentChanged sends -1 when the widget has no tabs; the range check keeps that from indexing
// TAB_TEXTS, while all pictures are still reset to plain.
void QuickSearchPanel::tabChanged(int selected)
{
    showTabImages(selected);
    if (selected >= 0 && selected < TAB_COUNT)
        showInfo(explanationHtml(QString::fromUtf16(TAB_TEXTS[selected].heading),
                                 QString::fromUtf16(TAB_TEXTS[selected].explanation)));
}

// Entering the search picture shows the panel hint and leaving it blanks the hover panel; every
// event still goes on to the base filter, which decides the result.
bool QuickSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchIconLabel && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        showInfo(event->type() == QEvent::Enter ? panelHint() : UiUtil::blankHint());
    return BackgroundImagePanel::eventFilter(watched, event);
}

// Only an optional sign and digits pass, so " 7", "7.0" and an empty text are refused;
// "99999999999" passes the pattern, but toInt overflows and reports failure, so it also gives
// none.
std::optional<int> QuickSearchPanel::parseInteger(const QString &value)
{
    // \z, not $: a dollar also matches before a final line break, which would let "7\n" through.
    static const QRegularExpression whole(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!whole.match(value).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// Brackets a run or an undo: true disables both buttons and shows the wait cursor, false puts back
// the kept cursor and the focus of the pressed button. Calls must pair true then false, because
// each true overwrites the kept cursor and button.
void QuickSearchPanel::setBusy(bool busy)
{
    if (busy) {
        // Qt hands the focus of a button being disabled to the next control in the window, which may be
        // a table of another list: the list area would then bring that list to the front mid-run. The
        // button panel, which stays enabled, holds the focus for the run (also when a box of the run
        // closes and the window gets its focus back), and the pressed button takes it back afterwards.
        m_focusedButton = qobject_cast<QPushButton *>(QApplication::focusWidget());
        // Only a focused run or undo button is remembered; focus anywhere else is left alone and
        // is not restored afterwards.
        if (m_focusedButton == m_runButton || m_focusedButton == m_undoButton)
            m_buttonPanel->setFocus(Qt::OtherFocusReason);
        else
            m_focusedButton = nullptr;
    }
    m_runButton->setEnabled(!busy);
    m_undoButton->setEnabled(!busy);
    if (busy) {
        m_keptCursor = m_buttonPanel->cursor();
        m_buttonPanel->setCursor(Qt::WaitCursor);
    } else {
        m_buttonPanel->setCursor(m_keptCursor);
        if (m_focusedButton)
            m_focusedButton->setFocus(Qt::OtherFocusReason);
    }
}

// Shows the tab's start text, hands back its end text through endText, and runs the current tab's
// search on the model; the result is the model's count, and it is none at least when an entry is
// refused and an error box has been shown.
std::optional<int> QuickSearchPanel::runSelectedTab(NameListTableModel &model, QString &endText)
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    const int tab = m_tabs->currentIndex();
    showInfo(QString::fromUtf16(TAB_TEXTS[tab].startText));
    endText = QString::fromUtf16(TAB_TEXTS[tab].endText);
    switch (tab) {
    case NAME_TAB:
        // An empty entry is refused before the model is called, though run has already taken the
        // undo snapshot.
        if (m_nameText->text().isEmpty()) {
            feedback.showError(QStringLiteral("検索対象の漢字/読みが入力されていません。"), QStringLiteral("エラー"));
            return std::nullopt;
        }
        // The current items of the two combos give the text mode and the action to apply.
        return model.markByText(m_nameText->text(), comboBoxValue<TextMode>(*m_containsCombo),
                                comboBoxValue<MarkAction>(*m_nameActionCombo));
    case LUCK_TAB:
        return model.markMatching(comboBoxValue<FiveGridCalculator::Item>(*m_gridCombo),
                                  comboBoxValue<int>(*m_levelCombo), comboBoxValue<Comparison>(*m_comparisonCombo),
                                  comboBoxValue<MarkAction>(*m_luckActionCombo));
    case SCORE_TAB: {
        // For example, "12" gives 12, while "12a" or an empty box gives none and the error below.
        const std::optional<int> value = parseInteger(m_valueText->text());
        if (!value) {
            feedback.showError(QStringLiteral("整数を入力してください。"), QStringLiteral("エラー"));
            return std::nullopt;
        }
        return model.markByCondition(*value, comboBoxValue<Condition>(*m_conditionCombo),
                                     comboBoxValue<MarkAction>(*m_valueActionCombo));
    }
    // Every other tab index, the list-operation page included, runs the chosen whole-list
    // operation.
    default: return model.applyListOperation(comboBoxValue<NameListSheet::ListOperation>(*m_listOperationCombo));
    }
}

// The model is held through a QPointer, so if the list is destroyed while the run works, the
// result line is skipped instead of reading a model that is gone.
void QuickSearchPanel::run()
{
    // The list in front when 実行 is pressed is the one the run works on to its end, whatever
    // becomes current meanwhile.
    const QPointer<NameListTableModel> model = m_model;
    if (!model)
        return;
    setBusy(true);
    // The snapshot comes first, so a refused run has taken one too and undo puts back the same list.
    model->saveUndoSnapshot();
    QString endText;
    const std::optional<int> count = runSelectedTab(*model, endText);
    // For example, with 3 matches and 120 names left, the tab's end text is followed by
    // "3件該当(現在120件)".
    if (count && model)
        showInfo(QStringLiteral("%1%2件該当(現在%3件)").arg(endText).arg(*count).arg(model->list().size()));
    // Reached after a refused run too, so the buttons always come back enabled.
    setBusy(false);
}

// Asks the current model to undo, bracketed by setBusy like run so that focus and cursor behave
// the same way; a null model does nothing.
void QuickSearchPanel::undo()
{
    const QPointer<NameListTableModel> model = m_model;
    if (!model)
        return;
    setBusy(true);
    model->undo();
    setBusy(false);
}
