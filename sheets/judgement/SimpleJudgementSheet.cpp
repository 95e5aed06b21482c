/*
 * Keeps a small window that follows the active name list: whenever the list's selection changes
 * while the sheet is visible, it shows the selected record's five grid numbers, grid meanings with
 * level colours, the name's characters and readings, and a summary line. setCurrentList joins the
 * sheet to the list's selection, while showEvent and selectionChanged choose between showRecord
 * and clear. showRecord keeps the values last shown and rewrites only the boxes whose values
 * changed, and clear resets those values so the next record is written in full. The navigation
 * buttons and the favourite box act on the list through a NameListRowActions built anew for each
 * click.
 */
#include "sheets/judgement/SimpleJudgementSheet.h"

#include "sheets/judgement/SimpleTextBoxes.h"
#include "sheets/list/NameListRowActions.h"
#include "sheets/list/SelectedRow.h"
#include "ui/HoverHintMouseListener.h"
#include "ui/Layouts.h"
#include "ui/ScreenMetrics.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "ui/WindowFrameFit.h"
#include "env/AppEnvironment.h"
#include "judgement/FortuneTables.h"
#include "judgement/TriStateMark.h"
#include "model/NameListTableModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// clang-format off
const QString EMPTY_CAPTIONS[SimpleJudgementSheet::GRIDS] = {
    QStringLiteral("天\n格\n??"), QStringLiteral("人\n格\n??"), QStringLiteral("地\n格\n??"),
    QStringLiteral("外\n格\n??"), QStringLiteral("総\n格\n??")};
// clang-format off
// clang-format on
const QString CAPTION_PREFIXES[SimpleJudgementSheet::GRIDS] = {QStringLiteral("天\n格\n"), QStringLiteral("人\n格\n"),
                                                               QStringLiteral("地\n格\n"), QStringLiteral("外\n格\n"),
                                                               QStringLiteral("総\n格\n")};
// clang-format on
const QString EMPTY_COMMENTS[SimpleJudgementSheet::GRIDS] = {
    QStringLiteral("ここに天格のコメントが入ります。"), QStringLiteral("ここに人格のコメントが入ります。"),
    QStringLiteral("ここに地格のコメントが入ります。"), QStringLiteral("ここに外格のコメントが入ります。"),
    QStringLiteral("ここに総格のコメントが入ります。")};
// The levels whose colours the comment boxes get before any name is shown; m_shownLevels starts
// from them and clear sets them back.
constexpr std::array<int, SimpleJudgementSheet::GRIDS> INITIAL_LEVELS{10, 9, 8, 7, 6};
// The ideographic space used to blank a character box while keeping its width.
const QString FULL_WIDTH_SPACE = QStringLiteral("　");

// The navigation hints keep their own frame: an empty spacer cell, the text row with its own tag.
QString navigationHint(const QString &title, const QString &text)
{
    // A fixed 130-pixel table with an empty 10-pixel first cell over both rows; the title row gets
    // a colour of its own and the text goes in the row below.
    return QStringLiteral("<html><body leftmargin=\"5\" topmargin=\"5\"><table width=\"130\"><tr><td rowspan=\"2\" "
                          "width=\"10\"></td><td><font color=\"#994c00\">")
           + title + QStringLiteral("</font></td></tr><tr><td>") + text
           + QStringLiteral("</td></tr></table></body></html>");
}

// Turns the environment's Rgb values into the QColor the text boxes take.
QColor colour(const Rgb &rgb)
{
    return UiUtil::color(rgb);
}

} // namespace

SimpleJudgementSheet::SimpleJudgementSheet(QWidget *parent, SheetHost &host)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(QStringLiteral("簡易判断シート"));
    // Three ideographic spaces as the last shown family name, so the first real name differs from
    // it and all its boxes are written.
    m_shownFamilyName = QStringLiteral("　　　");
    m_shownGivenName = QStringLiteral("　　　");
    m_shownGivenReading = QStringLiteral("　　　");
    // Starting from the placeholder levels means a grid is rewritten unless the record has the
    // same number and level as last shown.
    m_shownLevels = INITIAL_LEVELS;
    buildLayout();
}

void SimpleJudgementSheet::buildLayout()
{
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);

    m_nameColumn = new QWidget;
    UiUtil::setBackground(m_nameColumn, AppEnvironment::BACKGROUND_COLOR);
    auto *names = Layouts::flush(new QVBoxLayout(m_nameColumn), 0);
    for (int p = 0; p < POSITIONS; ++p) {
        auto *row = m_nameRows[std::size_t(p)] = new QWidget;
        UiUtil::setBackground(row, AppEnvironment::BACKGROUND_COLOR);
        auto *line = Layouts::flush(new QHBoxLayout(row), 0);
        // Each name row pairs a character box with its reading box; the character boxes start as □
        // placeholders.
        line->addWidget(m_characterBoxes[std::size_t(p)] = new SimpleTextBox(SimpleTextBox::CHARACTER));
        line->addWidget(m_readingBoxes[std::size_t(p)] = new SimpleTextBox(SimpleTextBox::READING));
        m_characterBoxes[std::size_t(p)]->setBoxText(QStringLiteral("□"));
        names->addWidget(row);
    }
    names->addStretch(1);

    auto *gridColumn = new QWidget;
    UiUtil::setBackground(gridColumn, AppEnvironment::BACKGROUND_COLOR);
    auto *grids = Layouts::flush(new QVBoxLayout(gridColumn), 0);
    for (int g = 0; g < GRIDS; ++g) {
        auto *row = new QWidget;
        UiUtil::setBackground(row, AppEnvironment::BACKGROUND_COLOR);
        auto *line = Layouts::flush(new QHBoxLayout(row), 0);
        SimpleTextBox *caption = m_captionBoxes[std::size_t(g)] = new SimpleTextBox(SimpleTextBox::CAPTION);
        caption->setBoxText(EMPTY_CAPTIONS[g]);
        // Each caption box gets the fixed colour of its grid; only the comment boxes change colour
        // with the level.
        caption->setBoxBackground(colour(AppEnvironment::JUDGEMENT_PANEL_COLORS[std::size_t(g)]));
        SimpleTextBox *comment = m_commentBoxes[std::size_t(g)] = new SimpleTextBox(SimpleTextBox::COMMENT);
        comment->setBoxText(EMPTY_COMMENTS[g]);
        comment->setBoxBackground(colour(AppEnvironment::levelColor(INITIAL_LEVELS[std::size_t(g)])));
        line->addWidget(caption);
        line->addWidget(comment);
        line->addStretch(1);
        grids->addWidget(row);
    }
    grids->addStretch(1);

    grid->addWidget(buildButtonBar(), 0, 0, 1, 6);
    grid->addWidget(m_nameColumn, 1, 0, 7, 1);
    grid->addWidget(gridColumn, 1, 1, 7, 5);
    grid->setColumnStretch(1, 5);
    grid->setRowStretch(1, 7);

    const SimpleTextBox *character = m_characterBoxes[0];
    const SimpleTextBox *reading = m_readingBoxes[0];
    const SimpleTextBox *caption = m_captionBoxes[0];
    const SimpleTextBox *comment = m_commentBoxes[0];
    // Wide enough for one box of each kind in a row plus 16 pixels for margins and spacing.
    const int width = character->getBoxWidth() + reading->getBoxWidth() + caption->getBoxWidth()
                      + comment->getBoxWidth() + 16;
    // As tall as the taller column: with caption boxes 90 tall, the grid column needs 450, giving
    // 510 when no other column needs more.
    const int height = std::max({POSITIONS * character->getBoxHeight(), POSITIONS * reading->getBoxHeight(),
                                 GRIDS * caption->getBoxHeight(), GRIDS * comment->getBoxHeight()})
                       + 60;
    // On a small screen the boxes' fonts are small, and the row of buttons with the summary may need more width
    // than the boxes: the sheet takes it, and its corner keeps 30 pixels from the free area's bottom right.
    const QSize size = QSize(width, height).expandedTo(minimumSizeHint());
    resize(size);
    // CORNER_GAP keeps the sheet's corner off the bottom right of the free area.
    WindowFrameFit::placeInCorner(this, ScreenMetrics::availableArea(), CORNER_GAP);
}

QWidget *SimpleJudgementSheet::buildButtonBar()
{
    auto *bar = new QWidget;
    UiUtil::setBackground(bar, AppEnvironment::BACKGROUND_COLOR);
    auto *row = Layouts::flush(new QGridLayout(bar));
    m_summaryLabel = new QLabel(FULL_WIDTH_SPACE);
    // Plain text, so initials are never read as markup.
    m_summaryLabel->setTextFormat(Qt::PlainText);
    m_summaryLabel->setFont(UiUtil::applicationFont(12));
    // Room for the widest summary from the start, so that the sheet does not grow past its place when a name with
    // a longer one comes.
    m_summaryLabel->setMinimumWidth(m_summaryLabel->fontMetrics().horizontalAdvance(QStringLiteral("W.W.100点○")));
    row->addWidget(m_summaryLabel, 0, 0, Qt::AlignLeft);
    // Column 0 takes the spare width, which keeps the buttons at the right of the bar.
    row->setColumnStretch(0, 1);

    struct Control
    {
        QPushButton *button;
        void (SimpleJudgementSheet::*action)();
        const char16_t *hintTitle;
        const char16_t *hintText;
    };
    m_firstButton = new QPushButton(QStringLiteral("<<"));
    m_previousButton = new QPushButton(QStringLiteral("<"));
    m_nextButton = new QPushButton(QStringLiteral(">"));
    m_lastButton = new QPushButton(QStringLiteral(">>"));
    m_favouriteCheckBox = new QCheckBox(QStringLiteral("お気に入り"));
    const Control controls[] = {
        {m_firstButton, &SimpleJudgementSheet::gotoFirst, u"先頭 ボタン",
         u"現在表示中のおなまえリストシートの先頭の名前に移動してその診断結果を簡易判断シートに表示します。"},
        {m_previousButton, &SimpleJudgementSheet::gotoPrevious, u"前へ ボタン",
         u"現在表示中の名前の1つ上のおなまえリストシートの名前に移動してその診断結果を簡易判断シートに表示します。"},
        {m_nextButton, &SimpleJudgementSheet::gotoNext, u"次へ ボタン",
         u"現在表示中の名前の1つ下のおなまえリストシートの名前に移動してその診断結果を簡易判断シートに表示します。"},
        // The stored hint repeats the title of ">", yet the button goes to the last name.
        {m_lastButton, &SimpleJudgementSheet::gotoLast, u"最後 ボタン",
         u"現在表示中のおなまえリストシートの最後の名前に移動してその診断結果を簡易判断シートに表示します。"},
    };
    int column = 1;
    for (const Control &control : controls) {
        // Without auto-default, Enter in the dialog does not press a navigation button.
        control.button->setAutoDefault(false);
        control.button->setFont(UiUtil::applicationFont(12));
        // As wide as the caption needs, so the summary beside the buttons keeps its room.
        control.button->setFixedWidth(control.button->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 28);
        connect(control.button, &QPushButton::clicked, this, control.action);
        control.button->installEventFilter(new HoverHintMouseListener(
            navigationHint(QString::fromUtf16(control.hintTitle), QString::fromUtf16(control.hintText)), control.button,
            m_host));
        // The buttons fill columns 1 to 4 in the order of the table; the favourite box takes the
        // next two.
        row->addWidget(control.button, 0, column++, Qt::AlignCenter);
    }
    m_favouriteCheckBox->setFont(UiUtil::applicationFont(12));
    m_favouriteCheckBox->installEventFilter(new HoverHintMouseListener(
        navigationHint(QStringLiteral("お気に入りボタン"),
                       QStringLiteral("現在表示中の名前をお気に入りに追加します。お気に入りに追加すると、"
                                      "おなまえリストシートの該当する名前の左の□にチェックマークが入ります。")),
        m_favouriteCheckBox, m_host));
    // clicked, not toggled, so the setChecked calls in setFavouriteLook and clear do not run
    // toggleFavourite.
    connect(m_favouriteCheckBox, &QCheckBox::clicked, this, &SimpleJudgementSheet::toggleFavourite);
    row->addWidget(m_favouriteCheckBox, 0, column, 1, 2, Qt::AlignCenter);
    return bar;
}

void SimpleJudgementSheet::setCurrentList(NameListTableModel *model, QItemSelectionModel *selection)
{
    // The old connection is dropped first, so the previous list's selection stops driving the
    // sheet.
    disconnect(m_selectionConnection);
    m_model = model;
    // Without a model the selection is dropped too, and no connection is made.
    m_selection = model ? selection : nullptr;
    if (m_selection)
        m_selectionConnection = connect(m_selection, &QItemSelectionModel::selectionChanged, this,
                                        &SimpleJudgementSheet::selectionChanged);
}

int SimpleJudgementSheet::rowCount() const
{
    // With no list joined the sheet counts zero rows, and the callers clear it.
    return m_model ? m_model->rowCount() : 0;
}

NameRecordPtr SimpleJudgementSheet::selectedRecord() const
{
    if (!m_model)
        return nullptr;
    return m_model->getRecord(lowestSelectedRow(m_selection));
}

void SimpleJudgementSheet::selectionChanged()
{
    // While hidden, selection changes are ignored; showEvent catches up when the sheet appears.
    if (!isVisible() || !m_model)
        return;
    // An empty list clears the sheet; otherwise the selected record is shown, and a null record
    // leaves the previous name in place.
    if (rowCount() > 0)
        showRecord(selectedRecord());
    else
        clear();
}

void SimpleJudgementSheet::setVisible(bool visible)
{
    // The first time the sheet is shown it is placed again in the corner; later shows keep
    // wherever the user left it.
    if (visible && !m_shownBefore) {
        m_shownBefore = true;
        WindowFrameFit::placeInCorner(this, ScreenMetrics::availableArea(), CORNER_GAP);
    }
    QDialog::setVisible(visible);
}

void SimpleJudgementSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Refreshes on every show, since the selection may have changed while the sheet was hidden.
    if (m_model && rowCount() > 0)
        showRecord(selectedRecord());
    else
        clear();
}

void SimpleJudgementSheet::reject()
{
    hide();
    // Esc hides the sheet instead of closing it and tells the host.
    m_host.sheetHidden(SheetId::SimpleJudgement);
}

void SimpleJudgementSheet::showRecord(const NameRecordPtr &record)
{
    // A null record leaves all boxes as they were.
    if (!record)
        return;
    const FiveGridCalculator &calculator = record->calculator();
    for (int g = 0; g < GRIDS; ++g) {
        const auto i = std::size_t(g);
        const int number = calculator.grid(g);
        const int level = calculator.level(g);
        // A grid whose number and level both match what is shown is skipped, leaving its caption,
        // meaning and colour untouched.
        if (number == m_shownGrids[i] && level == m_shownLevels[i])
            continue;
        m_shownGrids[i] = number;
        m_shownLevels[i] = level;
        m_captionBoxes[i]->setBoxText(CAPTION_PREFIXES[g] + QString::number(number));
        m_commentBoxes[i]->setBoxText(FortuneTables::meaningText(number, false));
        m_commentBoxes[i]->setBoxBackground(colour(AppEnvironment::levelColor(level)));
    }

    int p = 0;
    const FamilyNameEntry &family = calculator.familyEntries();
    const NameEntry &given = calculator.givenEntries();
    // A new family name forces the family and the given boxes to be rewritten, since the given
    // part starts after the family characters.
    const bool familyRewritten = m_shownFamilyName != calculator.familyName();
    if (familyRewritten) {
        m_shownFamilyName = calculator.familyName();
        for (const KanjiEntry *entry : family.entries()) {
            if (p >= POSITIONS)
                break;
            m_characterBoxes[std::size_t(p)]->setBoxText(entry->getCharacter());
            // Family characters are shown without readings.
            m_readingBoxes[std::size_t(p)]->setBoxText(QString());
            ++p;
        }
    } else {
        // Unchanged family boxes are kept, but p still has to point past them, to where the given
        // name starts.
        p = std::min(family.size(), POSITIONS);
    }
    // The given part is rewritten when the family name, the given name or its reading changed.
    if (familyRewritten || m_shownGivenName != calculator.givenName()
        || m_shownGivenReading != calculator.givenReading()) {
        m_shownGivenName = calculator.givenName();
        m_shownGivenReading = calculator.givenReading();
        for (const KanjiEntry *entry : given) {
            if (p >= POSITIONS)
                break;
            m_characterBoxes[std::size_t(p)]->setBoxText(entry->getCharacter());
            m_readingBoxes[std::size_t(p)]->setBoxText(entry->getReading());
            ++p;
        }
    } else {
        // Unchanged given boxes are skipped the same way; with a two-character family and a
        // one-character given name, p ends at 3.
        p = std::min(p + given.size(), POSITIONS);
    }
    // Every box after the name is blanked, so a shorter name leaves no characters from the longer
    // one before it.
    for (; p < POSITIONS; ++p) {
        m_characterBoxes[std::size_t(p)]->setBoxText(FULL_WIDTH_SPACE);
        m_readingBoxes[std::size_t(p)]->setBoxText(QString());
    }

    // Reads as initials, score, the mark 点 and the yin-yang mark, e.g. "A.B.85点" followed by the
    // mark.
    m_summaryLabel->setText(record->getInitials() + QString::number(calculator.score()) + u'点'
                            + TriStateMark::markText(calculator.yinYang()));
    setFavouriteLook(record->getFavourite());
}

void SimpleJudgementSheet::setFavouriteLook(bool favourite)
{
    m_favouriteCheckBox->setChecked(favourite);
    // The name column, each name row and every character and reading box take the favourite colour
    // together, so the whole name area reads as one.
    const Rgb background = favourite ? AppEnvironment::ROW_FAVOURITE_COLOR : AppEnvironment::BACKGROUND_COLOR;
    UiUtil::setBackground(m_nameColumn, background);
    for (int p = 0; p < POSITIONS; ++p) {
        UiUtil::setBackground(m_nameRows[std::size_t(p)], background);
        m_characterBoxes[std::size_t(p)]->setBoxBackground(colour(background));
        m_readingBoxes[std::size_t(p)]->setBoxBackground(colour(background));
    }
}

void SimpleJudgementSheet::clear()
{
    // Resetting the shown values makes the next showRecord rewrite every grid and every name box.
    m_shownGrids.fill(0);
    m_shownLevels = INITIAL_LEVELS;
    // Empty optional names never equal a real name, so the next family and given names are written
    // in full.
    m_shownFamilyName.reset();
    m_shownGivenName.reset();
    m_summaryLabel->setText(QString());
    for (int p = 0; p < POSITIONS; ++p) {
        m_characterBoxes[std::size_t(p)]->setBoxText(QStringLiteral("□"));
        m_readingBoxes[std::size_t(p)]->setBoxText(QString());
    }
    for (int g = 0; g < GRIDS; ++g) {
        m_captionBoxes[std::size_t(g)]->setBoxText(EMPTY_CAPTIONS[g]);
        m_commentBoxes[std::size_t(g)]->setBoxText(EMPTY_COMMENTS[g]);
    }
    m_favouriteCheckBox->setChecked(false);
    const QColor white = colour(AppEnvironment::BACKGROUND_COLOR);
    UiUtil::setBackground(m_nameColumn, AppEnvironment::BACKGROUND_COLOR);
    for (int p = 0; p < POSITIONS; ++p) {
        UiUtil::setBackground(m_nameRows[std::size_t(p)], AppEnvironment::BACKGROUND_COLOR);
        m_characterBoxes[std::size_t(p)]->setBoxBackground(white);
        m_readingBoxes[std::size_t(p)]->setBoxBackground(white);
    }
}

// Built from whichever list and selection are joined at the time, so a list that has gone away
// gives actions without a list.
NameListRowActions SimpleJudgementSheet::rowActions() const
{
    return NameListRowActions(m_model, m_selection);
}

void SimpleJudgementSheet::gotoFirst()
{
    // The sheet is not redrawn here; a new name appears only through selectionChanged.
    rowActions().gotoTop();
}

void SimpleJudgementSheet::gotoPrevious()
{
    rowActions().previousRow();
}

void SimpleJudgementSheet::gotoNext()
{
    rowActions().nextRow();
}

void SimpleJudgementSheet::gotoLast()
{
    rowActions().gotoEnd();
}

void SimpleJudgementSheet::toggleFavourite()
{
    NameListRowActions actions = rowActions();
    const NameRecordPtr record = actions.selectedRecord();
    if (!record) {
        // The click ticked or cleared the box by itself; with no name to mark it goes back.
        m_favouriteCheckBox->setChecked(!m_favouriteCheckBox->isChecked());
        return;
    }
    // The new state is read back from the record, so the box and the colours follow whatever the
    // toggle left.
    actions.toggleFavourite();
    // The reselection shows the record again only while the sheet is shown.
    setFavouriteLook(record->getFavourite());
}
