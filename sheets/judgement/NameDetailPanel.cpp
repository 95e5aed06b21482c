/*
 * Builds one name's judgement page inside a red-bordered frame. At the top is a summary block of
 * eight character columns, with the grid brackets under them and an information block beside or
 * below. Below that, each grid has a section with its caption image, level image and number, and
 * meaning text. Everything is created once with placeholder content; showName fills it from a
 * record's calculator, and markAsSample greys the texts and adds a stamp. Each image label is
 * paired with a string holding the resource name it was last given. Screen size sets the comment
 * font, the corners and the information block's place.
 */
#include "sheets/judgement/NameDetailPanel.h"

#include "sheets/judgement/GridBracketStrip.h"
#include "ui/BackgroundImageLabel.h"
#include "ui/Layouts.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "judgement/FortuneTables.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

namespace {

// Indexed in calculator order (天, 人, 地, 外, 総), as are the caption images below.
const QString COMMENT_PLACEHOLDERS[NameDetailPanel::GRID_COUNT] = {
    QStringLiteral("ここに天格のコメントが入ります。"), QStringLiteral("ここに人格のコメントが入ります。"),
    QStringLiteral("ここに地格のコメントが入ります。"), QStringLiteral("ここに外格のコメントが入ります。"),
    QStringLiteral("ここに総格のコメントが入ります。"),
};

const QString GRID_CAPTION_IMAGES[NameDetailPanel::GRID_COUNT] = {
    QStringLiteral("common/html/detail_tenkaku.gif"), QStringLiteral("common/html/detail_jinkaku.gif"),
    QStringLiteral("common/html/detail_chikaku.gif"), QStringLiteral("common/html/detail_gaikaku.gif"),
    QStringLiteral("common/html/detail_soukaku.gif"),
};

const QString FULL_SPACE = QStringLiteral("　");
// Screens shorter than this hide the corner images; together with a width over 1000, this height
// also picks the comment font.
constexpr int SMALL_SCREEN_HEIGHT = 700;

QPixmap pixmapOf(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    // Uses the icon's first listed size, or gives a null pixmap when the icon lists no sizes.
    return sizes.isEmpty() ? QPixmap() : icon.pixmap(sizes.first());
}

int lineHeight(const QFont &font)
{
    return QFontMetrics(font).lineSpacing();
}

// A read-only box of one text at a fixed size measured in lines of its own font.
QLabel *textBox(const QString &text, int points, bool bold, int widthInLines)
{
    auto *box = new QLabel(text);
    QFont font = UiUtil::applicationFont(points);
    font.setBold(bold);
    box->setFont(font);
    box->setTextFormat(Qt::PlainText);
    box->setAlignment(Qt::AlignCenter);
    UiUtil::setBackground(box, AppEnvironment::BACKGROUND_COLOR);
    const int h = lineHeight(font);
    // Size is counted in line spacings of the box's own font. For example, a reading box three
    // lines wide with a 16-pixel line spacing is 48 by 16 pixels.
    UiUtil::setFixedSize(box, QSize(widthInLines * h, h));
    return box;
}

QLabel *commentArea(const QString &text)
{
    auto *area = new QLabel(text);
    // The 16-point font is used when the screen is taller than 700 or wider than 1000 pixels;
    // otherwise the font is 12-point.
    const bool large = ScreenMetrics::getScreenHeight() > SMALL_SCREEN_HEIGHT || ScreenMetrics::getScreenWidth() > 1000;
    const QFont font = UiUtil::applicationFont(large ? 16 : 12);
    area->setFont(font);
    area->setTextFormat(Qt::PlainText);
    area->setWordWrap(true);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    UiUtil::setBackground(area, AppEnvironment::BACKGROUND_COLOR);
    const QFontMetrics metrics(font);
    // Twenty-nine characters by five lines where the sheet has the room; on a narrower sheet the
    // meaning wraps onto more lines instead of running out of sight.
    const int width = metrics.horizontalAdvance(
        QStringLiteral("１２３４５６７８９０１２３４５６７８９０１２３４５６７８９"));
    // Between a minimum of twenty full-width characters and the cap of twenty-nine, the Expanding
    // policy lets the area take what the column offers. Five lines is only a minimum, so longer
    // text makes the area taller.
    area->setMinimumSize(metrics.horizontalAdvance(QStringLiteral("１２３４５６７８９０１２３４５６７８９０")),
                         5 * metrics.lineSpacing());
    area->setMaximumWidth(width);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    return area;
}

BackgroundImageLabel *separator(const QString &image)
{
    const auto path = AppEnvironment::getResourceUrl(QStringLiteral("images/common/html/") + image);
    // Falls back to an empty path when the separator image is not among the resources.
    auto *strip = new BackgroundImageLabel(path.value_or(QString()));
    strip->setText(QStringLiteral(" "));
    return strip;
}

} // namespace

NameDetailPanel::NameDetailPanel(QWidget *parent)
    : QFrame(parent)
{
    buildLayout();
}

QString NameDetailPanel::levelImageName(int level)
{
    // Levels 0–1, 2–4, 7, 8 and 9 have their own images; 5, 6 and any other value share the
    // default image.
    switch (level) {
    case 0:
    case 1: return QStringLiteral("common/detailjudge/detailjudge_daikyou.png");
    case 2:
    case 3:
    case 4: return QStringLiteral("common/detailjudge/detailjudge_kyou.png");
    case 7: return QStringLiteral("common/detailjudge/detailjudge_chukichi.png");
    case 8: return QStringLiteral("common/detailjudge/detailjudge_kichi.png");
    case 9: return QStringLiteral("common/detailjudge/detailjudge_daikichi.png");
    default: return QStringLiteral("common/detailjudge/detailjudge_syoukichi.png");
    }
}

QLabel *NameDetailPanel::imageLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setPixmap(pixmapOf(UiUtil::getIcon(this, name)));
    return label;
}

void NameDetailPanel::setImage(QLabel *label, QString &shownName, const QString &name)
{
    // The name is recorded before the image is loaded, so it stays what was asked for even if no
    // pixmap is found.
    shownName = name;
    label->setPixmap(pixmapOf(UiUtil::getIcon(this, name)));
}

void NameDetailPanel::buildLayout()
{
    // The red mat: 8 pixels above and below, 5 at the sides.
    setObjectName(QStringLiteral("detailPage"));
    // The selector is tied to the object name because QLabel is itself a QFrame, and a bare QFrame
    // rule would put the border on every label on the page.
    setStyleSheet(QStringLiteral("QFrame#detailPage { background: #ffffff; border-style: solid; border-color: #ff0000;"
                                 " border-width: 8px 5px 8px 5px; }"));
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);

    auto *grid = new QGridLayout(this);
    // The margins match the border widths, so the content starts inside the border.
    grid->setContentsMargins(5, 8, 5, 8);
    grid->setSpacing(0);
    const QString cornerImages[4] = {
        QStringLiteral("common/html/detail_left_top.gif"), QStringLiteral("common/html/detail_right_top.gif"),
        QStringLiteral("common/html/detail_left_bottom.gif"), QStringLiteral("common/html/detail_right_bottom.gif")};
    for (int i = 0; i < 4; ++i)
        m_corners[std::size_t(i)] = imageLabel(cornerImages[i]);
    m_corners[0]->setContentsMargins(0, 10, 10, 10);
    m_corners[1]->setContentsMargins(10, 10, 10, 10);
    m_corners[2]->setContentsMargins(10, 10, 10, 10);
    m_corners[3]->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(m_corners[0], 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(m_corners[1], 0, 4, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(buildSummaryRows(), 1, 0, 1, 5);
    grid->addWidget(separator(QStringLiteral("detail_topseparator.gif")), 2, 0, 1, 5);

    // Grid g takes row 3g+3 for its caption and comment and row 3g+4 for its level, with its
    // separator at 3g+5. Grid 0 uses rows 3–5; grid 4 uses rows 15–16 and has no separator, so the
    // bottom corners go in row 17.
    for (int g = 0; g < GRID_COUNT; ++g) {
        QLabel *caption = imageLabel(GRID_CAPTION_IMAGES[g]);
        caption->setContentsMargins(10, 10, 0, 0);
        grid->addWidget(caption, 3 * g + 3, 0, Qt::AlignLeft);

        // Until showName runs, each grid shows the level-9 image and an empty number.
        m_levelImageNames[std::size_t(g)] = levelImageName(9);
        auto *levelCell = new QWidget;
        auto *levelRow = new QHBoxLayout(levelCell);
        levelRow->setContentsMargins(10, 5, 0, 0);
        levelRow->addWidget(m_levelImages[std::size_t(g)] = imageLabel(m_levelImageNames[std::size_t(g)]));
        levelRow->addWidget(m_levelNumbers[std::size_t(g)] = new QLabel);
        QFont numberFont = UiUtil::applicationFont(16);
        numberFont.setBold(true);
        m_levelNumbers[std::size_t(g)]->setFont(numberFont);
        grid->addWidget(levelCell, 3 * g + 4, 0, Qt::AlignTop | Qt::AlignLeft);

        QLabel *comment = m_commentAreas[std::size_t(g)] = commentArea(COMMENT_PLACEHOLDERS[g]);
        auto *commentCell = new QWidget;
        auto *commentMargin = new QVBoxLayout(commentCell);
        commentMargin->setContentsMargins(5, 5, 5, 5);
        commentMargin->addWidget(comment);
        // The comment spans both rows of its grid and columns 1–4, to the right of the caption and
        // level.
        grid->addWidget(commentCell, 3 * g + 3, 1, 2, 4, Qt::AlignLeft);

        if (g < GRID_COUNT - 1)
            grid->addWidget(separator(QStringLiteral("detail_separator.gif")), 3 * g + 5, 0, 1, 5);
    }
    grid->addWidget(m_corners[2], 17, 0, Qt::AlignBottom | Qt::AlignLeft);
    grid->addWidget(m_corners[3], 17, 4, Qt::AlignBottom | Qt::AlignRight);
    // Column 1 takes the spare width, so the comments widen while the images keep their size.
    grid->setColumnStretch(1, 4);

    // The screen is checked only once, here; the corners are not shown again if the screen later
    // changes.
    if (ScreenMetrics::getScreenHeight() < SMALL_SCREEN_HEIGHT)
        for (QLabel *corner : m_corners)
            corner->hide();
}

void NameDetailPanel::markAsSample()
{
    // A second call does nothing, so the stamp is added only once.
    if (m_sampleStamp)
        return;
    m_sampleStamp = new QLabel(QStringLiteral("見本"));
    QFont stampFont = UiUtil::applicationFont(16);
    stampFont.setBold(true);
    m_sampleStamp->setFont(stampFont);
    m_sampleStamp->setObjectName(QStringLiteral("sampleStamp"));
    m_sampleStamp->setStyleSheet(QStringLiteral("QLabel#sampleStamp { color: #dd0000; border: 2px solid #dd0000;"
                                                " padding: 2px 8px; }"));
    // The stamp sits in the frame's own grid, in the top row between the two top corners.
    static_cast<QGridLayout *>(layout())->addWidget(m_sampleStamp, 0, 1, 1, 3, Qt::AlignCenter);

    // Greys the score, initials, comments, character boxes and stroke boxes; the reading boxes,
    // level numbers and images keep their colours.
    std::vector<QLabel *> texts = {m_scoreLabel, m_initialsLabel};
    texts.insert(texts.end(), m_commentAreas.begin(), m_commentAreas.end());
    texts.insert(texts.end(), m_characterBoxes.begin(), m_characterBoxes.end());
    texts.insert(texts.end(), m_strokeBoxes.begin(), m_strokeBoxes.end());
    for (QLabel *text : texts) {
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
        text->setPalette(palette);
    }
}

QString NameDetailPanel::sampleStamp() const
{
    return m_sampleStamp ? m_sampleStamp->text() : QString();
}

QColor NameDetailPanel::textColour() const
{
    // Read from the first comment area, so it reports grey once the panel has been marked as a
    // sample.
    return m_commentAreas[0]->palette().color(QPalette::WindowText);
}

QWidget *NameDetailPanel::buildSummaryRows()
{
    auto *block = new QWidget;
    UiUtil::setBackground(block, AppEnvironment::BACKGROUND_COLOR);
    auto *grid = Layouts::flush(new QGridLayout(block));
    grid->setHorizontalSpacing(0);
    // Each column stacks three boxes, centred: a reading box (12-point bold, three lines wide), a
    // character box (42-point, one line square) and a stroke box. The columns are also handed to
    // the bracket strip, which measures against them.
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        auto *column = new QWidget;
        UiUtil::setBackground(column, AppEnvironment::BACKGROUND_COLOR);
        auto *stack = Layouts::flush(new QVBoxLayout(column), 0);
        stack->addWidget(m_readingBoxes[std::size_t(c)] = textBox(QString(), 12, true, 3), 0, Qt::AlignHCenter);
        stack->addWidget(m_characterBoxes[std::size_t(c)] = textBox(QStringLiteral("□"), 42, false, 1), 0,
                         Qt::AlignHCenter);
        stack->addWidget(m_strokeBoxes[std::size_t(c)] = textBox(QStringLiteral("○"), 12, true, 1), 0,
                         Qt::AlignHCenter);
        m_columns[std::size_t(c)] = column;
        grid->addWidget(column, 0, c);
    }
    m_brackets = new GridBracketStrip(m_columns);
    // Placeholder brackets for a two-character family name and a two-character given name starting
    // at column 2, with captions that carry no numbers.
    m_brackets->placeName(2, 2, 2, {});
    grid->addWidget(m_brackets, 1, 0, 1, COLUMN_COUNT);
    // The information block stands beside the name where the sheet is wide enough for both, and
    // under it otherwise, so nothing of it lies outside the page's width.
    if (informationBeside())
        grid->addWidget(buildInformationBlock(), 0, COLUMN_COUNT, 2, 2, Qt::AlignRight);
    else
        grid->addWidget(buildInformationBlock(), 2, 0, 1, COLUMN_COUNT, Qt::AlignLeft);
    return block;
}

QWidget *NameDetailPanel::buildInformationBlock()
{
    auto *block = new QWidget;
    UiUtil::setBackground(block, AppEnvironment::BACKGROUND_COLOR);
    auto *grid = new QGridLayout(block);
    grid->setHorizontalSpacing(5);
    // Items past the grids get their level images here; slots 5 and 6 are the ones laid out below.
    for (int item = GRID_COUNT; item < ITEM_COUNT; ++item) {
        m_levelImageNames[std::size_t(item)] = levelImageName(9);
        m_levelImages[std::size_t(item)] = imageLabel(m_levelImageNames[std::size_t(item)]);
    }
    // Placeholder images, each with its name recorded in the same way as the level images.
    m_yinYangImageName = QStringLiteral("common/detailjudge/detailjudge_inyou_bad.png");
    m_yinYangImage = imageLabel(m_yinYangImageName);
    m_methodImageName = QStringLiteral("common/html/detail_sinji.gif");
    m_methodImage = imageLabel(m_methodImageName);
    m_sexImageName = QStringLiteral("common/html/detail_male.gif");
    m_sexImage = imageLabel(m_sexImageName);
    m_scoreLabel = new QLabel(QStringLiteral("69"));
    QFont scoreFont = UiUtil::applicationFont(16);
    scoreFont.setBold(true);
    m_scoreLabel->setFont(scoreFont);
    // A label shows either a picture or a text; the initials have both, so the text sits beside it.
    m_initialsLabel = new QLabel(QStringLiteral("K.K."));
    m_initialsLabel->setFont(scoreFont);
    auto *initialsCell = new QWidget;
    auto *initialsRow = Layouts::flush(new QHBoxLayout(initialsCell));
    initialsRow->addWidget(imageLabel(QStringLiteral("common/html/detail_initial.gif")));
    initialsRow->addWidget(m_initialsLabel);

    // On each row, columns 0–1 and 2–3 hold caption/value pairs, and the initials cell ends the
    // first row.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    grid->addWidget(imageLabel(QStringLiteral("common/html/detail_tenjin.gif")), 0, 0, left);
    grid->addWidget(m_levelImages[5], 0, 1, left);
    grid->addWidget(imageLabel(QStringLiteral("common/html/detail_score.gif")), 0, 2, left);
    grid->addWidget(m_scoreLabel, 0, 3, left);
    grid->addWidget(initialsCell, 0, 4, left);
    grid->addWidget(imageLabel(QStringLiteral("common/html/detail_jinchi.gif")), 1, 0, left);
    grid->addWidget(m_levelImages[6], 1, 1, left);
    grid->addWidget(imageLabel(QStringLiteral("common/html/detail_sex.gif")), 1, 2, left);
    grid->addWidget(m_sexImage, 1, 3, left);
    grid->addWidget(imageLabel(QStringLiteral("common/html/detail_inyou.png")), 2, 0, left);
    grid->addWidget(m_yinYangImage, 2, 1, left);
    grid->addWidget(imageLabel(QStringLiteral("common/html/detail_stroke.gif")), 2, 2, left);
    grid->addWidget(m_methodImage, 2, 3, left);
    return block;
}

void NameDetailPanel::showName(const NameRecordPtr &record)
{
    // A null record leaves the page as it was, showing either the placeholders or the previous
    // name.
    if (!record)
        return;
    const FiveGridCalculator &calculator = record->calculator();
    for (int item = 0; item < ITEM_COUNT; ++item) {
        const auto i = std::size_t(item);
        // Every item gets its level image, but only the grids also get a number and a meaning
        // text.
        setImage(m_levelImages[i], m_levelImageNames[i], levelImageName(calculator.level(item)));
        if (item < GRID_COUNT) {
            // The number shown is the grid value modulo 81, so 85 shows as 4; the bracket captions
            // show the value unreduced.
            m_levelNumbers[i]->setText(QString::number(calculator.grid(item) % 81));
            m_commentAreas[i]->setText(FortuneTables::meaningText(calculator.grid(item), true));
        }
    }
    setImage(m_yinYangImage, m_yinYangImageName,
             calculator.yinYang() == 1 ? QStringLiteral("common/detailjudge/detailjudge_inyou_good.png")
                                       : QStringLiteral("common/detailjudge/detailjudge_inyou_bad.png"));
    showCharacterColumns(calculator);
    // Code 1 shows the male image and 0 the female image; any other code keeps the image already
    // shown.
    if (calculator.sex().code() == 1)
        setImage(m_sexImage, m_sexImageName, QStringLiteral("common/html/detail_male.gif"));
    else if (calculator.sex().code() == 0)
        setImage(m_sexImage, m_sexImageName, QStringLiteral("common/html/detail_female.gif"));
    setImage(m_methodImage, m_methodImageName,
             calculator.strokeMethod() == CountingMethod::OLD_FORM ? QStringLiteral("common/html/detail_honji.gif")
                                                                   : QStringLiteral("common/html/detail_sinji.gif"));
    m_initialsLabel->setText(record->getInitials());
    m_scoreLabel->setText(QString::number(calculator.score()));
    m_record = record;
}

void NameDetailPanel::showCharacterColumns(const FiveGridCalculator &calculator)
{
    const FamilyNameEntry &family = calculator.familyEntries();
    const NameEntry &given = calculator.givenEntries();
    const CountingMethod method = calculator.strokeMethod();
    // The name is centred in the eight columns. Two family and three given characters use 5
    // columns, so lead is (8 − 5) / 2 = 1, leaving column 0 and columns 6–7 blank. A name longer
    // than eight characters starts at column 0 and is cut at the end.
    const int used = std::min(family.size() + given.size(), COLUMN_COUNT);
    const int lead = (COLUMN_COUNT - used) / 2;
    int column = 0;
    const auto fill = [&](const QString &reading, const QString &character, const QString &strokes) {
        const auto c = std::size_t(column++);
        m_readingBoxes[c]->setText(reading);
        m_characterBoxes[c]->setText(character);
        m_strokeBoxes[c]->setText(strokes);
    };
    // The leading columns blank only the character and stroke boxes; their reading boxes keep
    // whatever text they already had.
    for (; column < lead; ++column) {
        m_characterBoxes[std::size_t(column)]->setText(FULL_SPACE);
        m_strokeBoxes[std::size_t(column)]->setText(FULL_SPACE);
    }
    int familyShown = 0;
    for (const KanjiEntry *entry : family.entries()) {
        if (column >= COLUMN_COUNT)
            break;
        // Family characters show a full-width space in place of a reading.
        fill(FULL_SPACE, entry->getCharacter(), QString::number(entry->getStrokes(method)));
        ++familyShown;
    }
    int givenShown = 0;
    // fill advances column, so both loops stop once all eight columns are used.
    for (const KanjiEntry *entry : given) {
        if (column >= COLUMN_COUNT)
            break;
        fill(entry->getReading(), entry->getCharacter(), QString::number(entry->getStrokes(method)));
        ++givenShown;
    }
    while (column < COLUMN_COUNT)
        fill(FULL_SPACE, FULL_SPACE, FULL_SPACE);

    std::array<QString, GRID_COUNT> numbers;
    for (int g = 0; g < GRID_COUNT; ++g)
        numbers[std::size_t(g)] = QString::number(calculator.grid(g));
    // The counts passed are of the characters actually shown, so no bracket spans past the last
    // column.
    m_brackets->placeName(lead, familyShown, givenShown, numbers);
}

QString NameDetailPanel::levelNumberText(int grid) const
{
    // Like the other text accessors, the index is not checked and must lie within range.
    return m_levelNumbers[std::size_t(grid)]->text();
}

QString NameDetailPanel::commentText(int grid) const
{
    return m_commentAreas[std::size_t(grid)]->text();
}

QString NameDetailPanel::readingText(int column) const
{
    return m_readingBoxes[std::size_t(column)]->text();
}

QString NameDetailPanel::characterText(int column) const
{
    return m_characterBoxes[std::size_t(column)]->text();
}

QString NameDetailPanel::strokeText(int column) const
{
    return m_strokeBoxes[std::size_t(column)]->text();
}

QString NameDetailPanel::scoreText() const
{
    return m_scoreLabel->text();
}

QString NameDetailPanel::initialsText() const
{
    return m_initialsLabel->text();
}

bool NameDetailPanel::informationBeside()
{
    // The sheet is 0.8 of the screen wide; its buttons take about 160 pixels of that, the name and
    // the information block side by side about 940.
    return ScreenMetrics::getScreenWidth() * 0.8 - 160 >= 940;
}

bool NameDetailPanel::cornersShown() const
{
    // Uses isHidden rather than isVisible, so the answer holds even before the panel is shown; the
    // corners are hidden when buildLayout finds a short screen.
    return !m_corners[0]->isHidden();
}
