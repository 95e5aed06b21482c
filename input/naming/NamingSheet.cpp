/*
 * Builds the naming sheet dialog and keeps its condition widgets consistent. The constructor gets
 * the shared condition widgets from ConditionWidgets::create, lays them out in a grid between two
 * image strips, and fixes the dialog at its packed size. It then wires the selectors to
 * applyDataChangeRule and the buttons to their actions and hover hints. Before a search,
 * validateInput checks the input in a fixed order, and conditions() copies the widget values into
 * a SearchConditions, leaving out closed positions. The close button and Esc both go through
 * closeByUser, which hides the sheet and then emits closedByUser.
 */
#include "input/naming/NamingSheet.h"

#include "input/naming/SheetPlacement.h"
#include "input/search/NameSearchJob.h"
#include "input/search/SearchExecuteAction.h"
#include "ui/BackgroundImageLabel.h"
#include "ui/Layouts.h"
#include "ui/SheetHost.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "ui/WindowFrameFit.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"
#include "state/NameDataChoices.h"

#include <QComboBox>
#include <QLabel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace {

// The title and body of the hover hint for one of the three sheet buttons.
struct ButtonHint
{
    const char16_t *title;
    const char16_t *text;
};

const ButtonHint BUTTON_HINTS[] = {
    {u"検索ボタン", u"入力した条件で検索を開始します。条件によっては検索に時間がかかる場合があります。"},
    {u"停止ボタン", u"検索に時間がかかる場合に停止ボタンを押すことで検索を中止することができます。"},
    {u"閉じるボタン", u"命名シートを閉じます。"},
};

// which is an index into BUTTON_HINTS and must be 0, 1 or 2; setUpActions passes 0 for search, 1
// for stop and 2 for close.
QString buttonHint(int which)
{
    return UiUtil::hintHtml(QString::fromUtf16(BUTTON_HINTS[which].title),
                            QString::fromUtf16(BUTTON_HINTS[which].text));
}

// Between the groups of the top rows: enough to tell the groups apart.
constexpr int GROUP_SPACING = 12;
// Around the rows between the two strips.
constexpr QMargins CONTENT_MARGINS(6, 4, 6, 4);

// Turning off auto-default keeps any of these buttons from becoming the dialog's default button,
// so Enter in a field does not press one.
QPushButton *sheetButton(const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setAutoDefault(false);
    button->setFont(UiUtil::applicationFont(15));
    UiUtil::setBackground(button, AppEnvironment::BACKGROUND_COLOR);
    return button;
}

// When the image resource cannot be located, value_or hands the label an empty path. The
// full-width space gives the label one line of text height.
BackgroundImageLabel *strip()
{
    auto *label = new BackgroundImageLabel(
        AppEnvironment::getResourceUrl(QStringLiteral("images/common/back500.gif")).value_or(QString()));
    label->setText(QStringLiteral("　"));
    return label;
}

// One row of cells, each the given room after the one before it.
struct Cell
{
    QWidget *widget;
    int spacingBefore;
};

// Installing the layout on row makes every cell widget a child of row, in order, with its
// spacingBefore pixels ahead of it.
QWidget *transparentRow(const std::vector<Cell> &cells)
{
    auto *row = new QWidget;
    auto *layout = Layouts::flush(new QHBoxLayout(row), 0);
    for (const Cell &cell : cells) {
        layout->addSpacing(cell.spacingBefore);
        layout->addWidget(cell.widget);
    }
    return row;
}

// Estimates a row's width from the size hints plus the spacings. For example, hints of 120 and 80
// with spacings of 0 and 12 give 212.
int widthOf(const std::vector<Cell> &cells)
{
    int width = 0;
    for (const Cell &cell : cells)
        width += cell.spacingBefore + cell.widget->sizeHint().width();
    return width;
}

} // namespace

NamingSheet::NamingSheet(SheetHost &host, QWidget *parent, const KanjiDictionary &kanji, const NameDictionary &names)
    : QDialog(parent)
    , ConditionWidgetsAccess(ConditionWidgets::create(LayoutMode::SideBySide, SavedInputState::sampleFamilyName(),
                                                      SavedInputState::sampleFamilyReading(), host))
    , m_host(host)
    , m_kanji(kanji)
    , m_names(names)
    , m_searchButton(sheetButton(QStringLiteral("検索")))
    , m_stopButton(sheetButton(QStringLiteral("停止")))
    , m_closeButton(sheetButton(QStringLiteral("閉じる")))
    , m_topStrip(strip())
    , m_bottomStrip(strip())
{
    setWindowTitle(QStringLiteral("命名シート"));
    // The layout must exist before sizeHint is read, so that the packed size covers every row.
    buildLayout();
    const QSize packed = sizeHint();
    // The dialog is placed at its packed size and then frozen at whatever size placement left, so
    // the user cannot resize the sheet.
    UiUtil::placeDialog(this, packed.width(), packed.height());
    setFixedSize(size());

    // A change to either selector reruns the rule that enables the selectors and opens the
    // position fields.
    connect(kanjiLengthSelector(), &LabeledComboPanel::selectionChanged, this, &NamingSheet::applyDataChangeRule);
    connect(nameDataSelector(), &LabeledComboPanel::selectionChanged, this, &NamingSheet::applyDataChangeRule);
    setUpActions();
    // No search is running yet, so only the search button starts enabled; showSearchRunning swaps
    // the pair later.
    m_stopButton->setEnabled(false);
    // The connections only react to later changes, so the rule is applied once here for the
    // initial choices.
    applyDataChangeRule();
}

NamingSheet::~NamingSheet() = default;

void NamingSheet::buildLayout()
{
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    // The strips run from edge to edge; the rows between them keep a margin.
    auto *column = Layouts::flush(new QVBoxLayout(this), 0);
    auto *content = new QWidget;
    // The grid has four columns. Its outer margins are CONTENT_MARGINS, while the strips outside
    // it sit at zero margin.
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(CONTENT_MARGINS);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    // addTopRows starts at grid row 1 and returns the next free row: 3 when the top rows fit side
    // by side, 4 when they are stacked.
    int row = addTopRows(grid);
    QWidget *const centred[] = {nameDataSelector(), kanjiLengthSelector(), readingLengthSelector(), luckSelector(),
                                maxStrokesSelector()};
    // Each selector takes one row, spans all four columns and is centred, so the five selectors
    // take five rows.
    for (QWidget *selector : centred)
        grid->addWidget(selector, row++, 0, 1, 4, Qt::AlignHCenter);
    // Gives the five selectors a shared caption width and a shared combo width, so their centred
    // rows are the same width and line up.
    alignSelectors(
        {nameDataSelector(), kanjiLengthSelector(), readingLengthSelector(), luckSelector(), maxStrokesSelector()});
    // The kanji and reading position panels share one cell that spans five rows, so row advances
    // by the same five.
    grid->addWidget(transparentRow({{kanjiPanel(), 0}, {readingPanel(), GROUP_SPACING}}), row, 0, 5, 4,
                    Qt::AlignHCenter);
    row += 5;
    auto *buttons = new QWidget;
    auto *buttonRow = Layouts::flush(new QHBoxLayout(buttons), 4);
    for (QPushButton *button : {m_searchButton, m_stopButton, m_closeButton})
        buttonRow->addWidget(button, 1);
    grid->addWidget(buttons, row, 0, 1, 4);

    column->addWidget(m_topStrip);
    column->addWidget(content);
    column->addWidget(m_bottomStrip);
    for (BackgroundImageLabel *each : {m_topStrip, m_bottomStrip})
        each->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This runs last because the tab order depends on m_topRowsStacked, which addTopRows sets.
    setTabOrderAsShown();
}

int NamingSheet::addTopRows(QGridLayout *grid)
{
    // The family name and its reading stand side by side with nothing between the one's field and the other's
    // caption, then the sex and the counting method; below them the readings choice and, at the right, the
    // initial. Where the screen has no room for that first row, the family name takes a row of its own and the
    // initial moves up beside the counting method.
    const std::vector<Cell> family{{familyNameInput()->getFamilyNameField(), 0},
                                   {familyNameInput()->getReadingField(), 0}};
    // The single top row is the two family fields followed by sex and stroke method, each set
    // GROUP_SPACING apart.
    std::vector<Cell> oneRow = family;
    oneRow.insert(oneRow.end(), {{sexSelector(), GROUP_SPACING}, {strokeMethodSelector(), GROUP_SPACING}});
    // The usable width is the room inside the window frame on the available screen, less the 6 + 6
    // content margins.
    const int room = WindowFrameFit::roomInside(this, ScreenMetrics::availableArea()).width() - CONTENT_MARGINS.left()
                     - CONTENT_MARGINS.right();
    // This is the width of the second row in the side-by-side layout: the readings selector, then
    // the initial panel after a group gap.
    const int readingsRow = widthOf({{allReadingsSelector(), 0}, {initialPanel(), GROUP_SPACING}});
    // The rows stack when either row is too wide. For example, a room of 800 leaves 788, so a
    // one-row width of 820 stacks the rows.
    m_topRowsStacked = std::max(widthOf(oneRow), readingsRow) > room;
    // The row takes the family-name panel's two fields; the emptied panel still belongs to the sheet.
    familyNameInput()->setParent(this);
    // After its fields move into a row widget, the panel is hidden so that, as a child of the
    // sheet, it shows nothing on its own yet is still deleted with the sheet.
    familyNameInput()->hide();
    if (!m_topRowsStacked) {
        grid->addWidget(transparentRow(oneRow), 1, 0, 1, 4, Qt::AlignLeft);
        grid->addWidget(allReadingsSelector(), 2, 0, 1, 3, Qt::AlignLeft);
        // The initial panel takes column 3, right-aligned, beside the readings selector, which
        // spans columns 0 to 2.
        grid->addWidget(initialPanel(), 2, 3, Qt::AlignRight);
        return 3;
    }
    // In the stacked layout, the family fields fill row 1, sex and stroke method share row 2 with
    // the initial at its right, and the readings selector moves down to row 3.
    grid->addWidget(transparentRow(family), 1, 0, 1, 4, Qt::AlignLeft);
    grid->addWidget(transparentRow({{sexSelector(), 0}, {strokeMethodSelector(), GROUP_SPACING}}), 2, 0, 1, 3,
                    Qt::AlignLeft);
    grid->addWidget(initialPanel(), 2, 3, Qt::AlignRight);
    grid->addWidget(allReadingsSelector(), 3, 0, 1, 4, Qt::AlignLeft);
    return 4;
}

void NamingSheet::alignSelectors(std::initializer_list<LabeledComboPanel *> selectors)
{
    // One column of captions and one of combo boxes, so the centred rows line up.
    int captionWidth = 0;
    int comboWidth = 0;
    for (const LabeledComboPanel *selector : selectors) {
        // Takes the widest caption and the widest combo box among the selectors, as each reports
        // its width at this point.
        captionWidth = std::max(captionWidth, selector->caption()->width());
        comboWidth = std::max(comboWidth, selector->comboBox()->width());
    }
    for (LabeledComboPanel *selector : selectors) {
        selector->caption()->setFixedWidth(captionWidth);
        selector->comboBox()->setFixedWidth(comboWidth);
    }
}

void NamingSheet::setTabOrderAsShown()
{
    // Left to right, then top to bottom; the kanji column before the reading column.
    QList<QWidget *> order{familyNameInput()->getFamilyNameField()->textField(),
                           familyNameInput()->getReadingField()->textField()};
    // Appends a setting panel's buttons in the order the panel returns them.
    const auto appendButtons = [&order](const SettingOptionPanel *panel) {
        for (QWidget *button : panel->buttons())
            order.append(button);
    };
    appendButtons(sexSelector());
    appendButtons(strokeMethodSelector());
    // The initial combo takes its place in the tab order where it is shown: after the stroke
    // method when the rows are stacked, otherwise after the readings selector.
    if (m_topRowsStacked)
        order.append(initialPanel()->combo(0));
    appendButtons(allReadingsSelector());
    if (!m_topRowsStacked)
        order.append(initialPanel()->combo(0));
    using ComboPanels = std::initializer_list<const LabeledComboPanel *>;
    for (const LabeledComboPanel *selector : ComboPanels{nameDataSelector(), kanjiLengthSelector(),
                                                         readingLengthSelector(), luckSelector(), maxStrokesSelector()})
        order.append(selector->comboBox());
    // All five kanji positions come before all five reading positions.
    for (const PositionFieldsPanel *panel :
         std::initializer_list<const PositionFieldsPanel *>{kanjiPanel(), readingPanel()})
        for (int position = 0; position < PositionFieldsPanel::POSITIONS; ++position)
            order.append(panel->field(position)->textField());
    order << m_searchButton << m_stopButton << m_closeButton;
    // Linking each widget to the one after it builds one chain over the whole list, from the
    // family name field through to the close button.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void NamingSheet::setUpActions()
{
    // Both actions are children of the sheet, so they live as long as it does.
    m_searchAction = new SearchExecuteAction(*this, this);
    connect(m_searchButton, &QPushButton::clicked, m_searchAction, &SearchExecuteAction::actionPerformed);
    UiUtil::createHoverListener(m_searchButton, buttonHint(0), m_host);
    m_stopAction = new EasySheetResetAction(*this, this);
    connect(m_stopButton, &QPushButton::clicked, m_stopAction, &EasySheetResetAction::actionPerformed);
    UiUtil::createHoverListener(m_stopButton, buttonHint(1), m_host);
    // The close button goes through closeByUser, the same path reject takes for Esc.
    connect(m_closeButton, &QPushButton::clicked, this, &NamingSheet::closeByUser);
    UiUtil::createHoverListener(m_closeButton, buttonHint(2), m_host);
}

void NamingSheet::setCurrentList(NameListTableModel *model, NameSearchJob *job)
{
    // The previous job is disconnected first, so it can no longer hide the sheet once it has been
    // replaced.
    if (m_searchJob)
        disconnect(m_searchJob, &NameSearchJob::namingSheetCloseRequested, this, &NamingSheet::hideSheet);
    // The model and job are kept only as a pair: if either one is null, both stored pointers
    // become null. For example, (model, nullptr) stores nothing.
    m_model = job ? model : nullptr;
    m_searchJob = model ? job : nullptr;
    if (m_searchJob)
        connect(m_searchJob, &NameSearchJob::namingSheetCloseRequested, this, &NamingSheet::hideSheet);
}

void NamingSheet::showSearchRunning(bool running)
{
    // While a search runs, only stop is enabled and the sheet shows a wait cursor; the other
    // branch undoes both.
    if (running) {
        m_searchButton->setEnabled(false);
        m_stopButton->setEnabled(true);
        setCursor(Qt::WaitCursor);
        return;
    }
    unsetCursor();
    m_stopButton->setEnabled(false);
    m_searchButton->setEnabled(true);
}

void NamingSheet::applyDataChangeRule()
{
    const QVariant mask = kanjiLengthSelector()->getSelectedValue();
    // Until the length selector has a valid value, nothing is changed.
    if (!mask.isValid())
        return;
    bool allPositionsOpen = false;
    // With no mode selected, the selectors keep their enabled state and only the mask opens
    // positions.
    if (const auto mode = nameDataSelector()->selectedMode()) {
        const bool dictionary = *mode == SearchConditions::NAME_DICTIONARY;
        const bool typedName = *mode == SearchConditions::TYPED_NAME_CHECKED || *mode == SearchConditions::TYPED_NAME;
        allReadingsSelector()->setEnabled(!dictionary);
        kanjiLengthSelector()->setEnabled(!dictionary && !typedName);
        readingLengthSelector()->setEnabled(!dictionary && !typedName);
        // The dictionary and typed-name modes open every position whatever the mask says.
        allPositionsOpen = dictionary || typedName;
    }
    // A position is open when the mask accepts a name that long or longer.
    bool open = allPositionsOpen;
    // The loop walks from the last position down, and once any bit at or above a position is set,
    // open stays true. For example, a mask of 0b00100 closes positions 4 and 3 and opens positions
    // 2, 1 and 0.
    for (int position = PositionFieldsPanel::POSITIONS - 1; position >= 0; --position) {
        open = open || (mask.toInt() & (1 << position));
        kanjiPanel()->setEditable(open, position);
        readingPanel()->setEditable(open, position);
    }
}

bool NamingSheet::validateInput()
{
    // The checks run in order and the first failure sets m_lastError and ends the check, so a
    // family-name error is reported before a dictionary that has not finished loading.
    if (!familyNameInput()->validateInput(m_kanji)) {
        m_lastError = familyNameInput()->getErrorText();
        return false;
    }
    if (!m_kanji.isLoaded()) {
        m_lastError = QStringLiteral("漢字辞書の読込が終了するまでしばらくお待ちください。");
        return false;
    }
    const int choice = nameDataSelector()->getSelectedIndex();
    // A negative or too large index fails here rather than reading past the NameDataChoices
    // tables.
    if (choice < 0 || choice >= NameDataChoices::COUNT) {
        m_lastError = QStringLiteral("漢字入力チェックルーチンでエラーが発生しました。");
        return false;
    }
    const NameDataChoices::SearchKind kind = NameDataChoices::searchKindByChoice[std::size_t(choice)];
    // The name dictionary is needed only for the dictionary search kind.
    if (kind == NameDataChoices::SearchKind::NameDictionary && !m_names.isLoaded()) {
        m_lastError = QStringLiteral("名前辞書の読込が終了するまでしばらくお待ちください。");
        return false;
    }
    // The kanji check is given the character class and search kind for this choice, along with the
    // length mask.
    if (!kanjiPanel()->validateInput(NameDataChoices::characterClassByChoice[std::size_t(choice)], kind,
                                     kanjiLengthSelector()->getSelectedValue().toInt(), m_kanji)) {
        m_lastError = kanjiPanel()->getErrorText();
        return false;
    }
    readingPanel()->validateInput();
    return true;
}

SearchConditions NamingSheet::conditions() const
{
    SearchConditions c;
    c.familyName = familyNameInput()->getFamilyName();
    c.familyReading = familyNameInput()->getFamilyNameReading();
    c.sex = sexSelector()->selectedSex();
    // The selector holds a numeric code, which is turned into the counting method here.
    c.countingMethod = countingMethodFromCode(strokeMethodSelector()->getSelectedValue().toInt());
    c.allReadings = allReadingsSelector()->getSelectedValue().toBool();
    // When no mode or luck criterion is selected, the SearchConditions default stays.
    if (const auto mode = nameDataSelector()->selectedMode())
        c.nameDataMode = *mode;
    c.lengthMask = kanjiLengthSelector()->getSelectedValue().toInt();
    c.readingLength = readingLengthSelector()->getSelectedValue().toInt();
    if (const auto criterion = luckSelector()->selectedCriterion())
        c.luckCriterion = *criterion;
    // A position the choices have closed may still show an earlier text; it is no condition.
    for (int position = 0; position < PositionFieldsPanel::POSITIONS; ++position) {
        const std::size_t at = std::size_t(position);
        // A position counts only while its field is editable; the text of a closed position is
        // left at its default.
        if (kanjiPanel()->field(position)->isEditable())
            c.kanji[at] = kanjiPanel()->getText(position);
        if (readingPanel()->field(position)->isEditable())
            c.readings[at] = readingPanel()->getText(position);
    }
    // The two initials are read from combos 0 and 1 of the initial panel.
    c.initials = {initialPanel()->getInitial(0), initialPanel()->getInitial(1)};
    c.maxTotalStrokes = maxStrokesSelector()->getSelectedValue().toInt();
    return c;
}

NamingInputs NamingSheet::inputs() const
{
    return m_conditions.read();
}

void NamingSheet::applyInputs(const NamingInputs &inputs)
{
    m_conditions.apply(inputs);
}

void NamingSheet::hideSheet()
{
    hide();
    // Hiding comes first, then the host is told which sheet went away.
    m_host.sheetHidden(SheetId::NamingSheet);
}

void NamingSheet::closeByUser()
{
    hideSheet();
    // The signal fires after the sheet is hidden, so receivers see it already closed.
    emit closedByUser();
}

void NamingSheet::showEvent(QShowEvent *event)
{
    // The main window has its final layout only once it is shown, which comes before this sheet.
    if (!m_placed) {
        // The flag is set before placing, so only the first show moves the sheet.
        m_placed = true;
        SheetPlacement::placeBelowToolbar(this, m_host);
    }
    QDialog::showEvent(event);
}

void NamingSheet::reject()
{
    // Esc closes the sheet as its close button does, never by ending the dialog on its own.
    closeByUser();
}
