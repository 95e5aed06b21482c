/*
 * Tests the naming sheet, the window that collects a family name, search choices and up to five
 * kanji and reading positions, and turns them into search conditions. The fixture builds the sheet
 * over a test host and the shared dictionaries. Selector changes decide which positions and
 * selectors are editable. conditions() and inputs() read the state back, and validateInput fills
 * lastError. Other tests cover closing, Escape on open combo lists, tab order and layout at
 * several screen sizes, each size set through ScreenMetrics before a fresh sheet is built.
 */
#include "input/naming/NamingSheet.h"
#include "input/support/InputTestHost.h"
#include "support/SampleNamingInputs.h"
#include "ui/PopupEscape.h"
#include "ui/ScreenMetrics.h"

#include <QApplication>
#include <QComboBox>
#include <QWindow>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Dictionaries that have not been loaded, for the checks that wait for them.
struct EmptyDictionaries
{
    // Default-constructed, unlike the shared dictionaries that loadShippedDictionaries fills.
    KanjiDictionary kanji;
    NameDictionary names;
};

class NamingSheetTest : public ::testing::Test
{
public:
    static void SetUpTestSuite() { loadShippedDictionaries(); }

    // Both arguments are combo indexes, not the values the selectors map them to.
    void choose(int nameData, int kanjiLength)
    {
        sheet.nameDataSelector()->setSelectedIndex(nameData);
        sheet.kanjiLengthSelector()->setSelectedIndex(kanjiLength);
    }
    // Each kanji field must be exactly as editable as the reading field at the same position, so
    // one vector describes both panels.
    std::vector<bool> editablePositions() const
    {
        std::vector<bool> open;
        for (int position = 0; position < 5; ++position) {
            const bool kanji = sheet.kanjiPanel()->field(position)->isEditable();
            EXPECT_EQ(sheet.readingPanel()->field(position)->isEditable(), kanji);
            open.push_back(kanji);
        }
        return open;
    }

    InputTestHost host;
    NamingSheet sheet{host, &host.window, KanjiDictionary::shared(), NameDictionary::shared()};
};

TEST_F(NamingSheetTest, StartsWithTheSampleNameTheFirstChoicesAndTheStopButtonOff)
{
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("命名シート"));
    EXPECT_EQ(sheet.familyNameInput()->getFamilyName(), SavedInputState::sampleFamilyName());
    EXPECT_EQ(sheet.familyNameInput()->getFamilyNameReading(), SavedInputState::sampleFamilyReading());
    EXPECT_EQ(sheet.nameDataSelector()->getSelectedIndex(), 0);
    EXPECT_EQ(sheet.searchButton()->text(), QStringLiteral("検索"));
    EXPECT_EQ(sheet.stopButton()->text(), QStringLiteral("停止"));
    EXPECT_EQ(sheet.closeButton()->text(), QStringLiteral("閉じる"));
    EXPECT_TRUE(sheet.searchButton()->isEnabled());
    EXPECT_FALSE(sheet.stopButton()->isEnabled());
    // Equal minimum and maximum sizes mean the sheet cannot be resized.
    EXPECT_EQ(sheet.minimumSize(), sheet.maximumSize());
    // The first choice is the dictionary search, which opens every position from the start.
    EXPECT_EQ(editablePositions(), std::vector<bool>(5, true));
}

// For combination choices, the number of open positions follows the length index: index 0 opens
// one, 1 opens two, 2 opens three and 5 opens all five. Choices 0, 7 and 8 open every position
// whatever the length.
TEST_F(NamingSheetTest, TheNameDataAndLengthDecideWhatCanBeEdited)
{
    // clang-format off
    const struct { int nameData; int kanjiLength; bool readingsOn; bool lengthsOn; std::vector<bool> open; } cases[] = {
        {0, 1, false, false, {true, true, true, true, true}},   // 名前データから探す
        {7, 0, true, false, {true, true, true, true, true}},    // 名前を指定して姓名判断(チェック有)
        {8, 2, true, false, {true, true, true, true, true}},
        {1, 1, true, true, {true, true, false, false, false}},  // 2文字
        {2, 2, true, true, {true, true, true, false, false}},   // 3文字
        {4, 5, true, true, {true, true, true, true, true}},     // 任意の長さ
        {3, 0, true, true, {true, false, false, false, false}}, // 1文字
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "name data " << c.nameData << " kanji length " << c.kanjiLength);
        // Texts are refilled before each case so that the check on position five shows a closed
        // field keeping its text.
        sheet.kanjiPanel()->setTexts({"一", "二", "三", "四", "五"});
        choose(c.nameData, c.kanjiLength);
        EXPECT_EQ(sheet.allReadingsSelector()->isEnabled(), c.readingsOn) << c.nameData;
        EXPECT_EQ(sheet.kanjiLengthSelector()->isEnabled(), c.lengthsOn) << c.nameData;
        EXPECT_EQ(sheet.kanjiLengthSelector()->comboBox()->isEnabled(), c.lengthsOn) << c.nameData;
        EXPECT_EQ(sheet.readingLengthSelector()->isEnabled(), c.lengthsOn) << c.nameData;
        for (const QRadioButton *button : sheet.allReadingsSelector()->buttons())
            EXPECT_EQ(button->isEnabled(), c.readingsOn) << c.nameData;
        EXPECT_EQ(editablePositions(), c.open) << c.nameData << "/" << c.kanjiLength;
        // Closed fields keep their text and are never disabled.
        EXPECT_EQ(sheet.kanjiPanel()->getText(4), QStringLiteral("五"));
        EXPECT_TRUE(sheet.kanjiPanel()->field(4)->textField()->isEnabled());
    }
}

// Length index 1 under data choice 1 gives mask 2, two characters, so position three is closed.
// Its kanji and reading are then left out of the conditions, even though the fields still hold
// their text.
TEST_F(NamingSheetTest, ClosedPositionsAreNoCondition)
{
    choose(1, 1);
    sheet.kanjiPanel()->setTexts({"翔", "", "太"});
    sheet.readingPanel()->setTexts({"", "", "た"});
    const SearchConditions c = sheet.conditions();
    EXPECT_EQ(c.kanji[0], QStringLiteral("翔"));
    EXPECT_EQ(c.kanji[2], QString());
    EXPECT_EQ(c.readings[2], QString());
    EXPECT_EQ(c.nameDataMode, SearchConditions::ALL_NAME_KANJI);
    EXPECT_EQ(c.lengthMask, 2);
    // The hidden second initial is passed on.
    sheet.initialPanel()->setInitials({"K", "M"});
    EXPECT_EQ(sheet.conditions().initials[1], QStringLiteral("M"));
}

// The family name is checked first. Once it passes, the kanji panel is checked under the chosen
// data and length, and its message begins with the newline the panel puts before each problem.
TEST_F(NamingSheetTest, TheInputCheckReportsTheFirstProblemInItsOrder)
{
    sheet.familyNameInput()->setFamilyName(QString());
    EXPECT_FALSE(sheet.validateInput());
    EXPECT_EQ(sheet.lastError(), QStringLiteral("姓が入力されていません\n"));

    sheet.familyNameInput()->setFamilyName(QStringLiteral("田中"));
    choose(4, 5); // 全ひらがなから作る
    sheet.kanjiPanel()->setTexts({"聖"});
    EXPECT_FALSE(sheet.validateInput());
    EXPECT_TRUE(sheet.lastError().startsWith(QStringLiteral("\n漢字指定1文字目の漢字「聖」は")))
        << sheet.lastError().toStdString();

    sheet.kanjiPanel()->setTexts({""});
    EXPECT_TRUE(sheet.validateInput());
    // A passing check leaves the previous message.
    EXPECT_TRUE(sheet.lastError().contains(QStringLiteral("聖")));
}

// Every caption, choice and field of the sheet reads in one face, so no row stands out in another.
TEST_F(NamingSheetTest, EveryCaptionChoiceAndFieldReadsInOneFace)
{
    const QString face = QFontInfo(sheet.familyNameInput()->getFamilyNameField()->caption()->font()).family();
    // Labels with blank text are skipped, since their font shows nothing.
    for (const QWidget *text : sheet.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(text);
        const bool showsText = (label && !label->text().trimmed().isEmpty()) || qobject_cast<const QRadioButton *>(text)
                               || qobject_cast<const QComboBox *>(text) || qobject_cast<const QLineEdit *>(text);
        if (showsText) {
            EXPECT_EQ(QFontInfo(text->font()).family(), face)
                << text->metaObject()->className() << " " << text->objectName().toStdString();
        }
    }
}

// This sheet gets the loaded kanji dictionary but an empty name dictionary. The default dictionary
// search therefore fails with a request to wait, while data choice 1 does not need names and
// passes.
TEST(NamingSheetDictionaries, WaitForTheDictionariesTheSearchNeeds)
{
    loadShippedDictionaries();
    InputTestHost host;
    EmptyDictionaries empty;
    NamingSheet withoutNames(host, &host.window, KanjiDictionary::shared(), empty.names);
    withoutNames.familyNameInput()->setFamilyName(QStringLiteral("田中"));
    withoutNames.familyNameInput()->setFamilyNameReading(QStringLiteral("たなか"));
    EXPECT_FALSE(withoutNames.validateInput());
    EXPECT_EQ(withoutNames.lastError(), QStringLiteral("名前辞書の読込が終了するまでしばらくお待ちください。"));
    withoutNames.nameDataSelector()->setSelectedIndex(1);
    EXPECT_TRUE(withoutNames.validateInput());

    NamingSheet withoutKanji(host, &host.window, empty.kanji, empty.names);
    EXPECT_FALSE(withoutKanji.validateInput());
    // The family name is checked first, against a dictionary that knows nothing yet.
    EXPECT_TRUE(withoutKanji.lastError().contains(QStringLiteral("不正な文字")))
        << withoutKanji.lastError().toStdString();
}

// Both the close button and Escape hide the sheet. Each close is reported to the host once as a
// hidden sheet and once as a visibility change, and emits closedByUser once.
TEST_F(NamingSheetTest, ClosingHidesTheSheetAsksForTheTipAndHandsOverToTheWizard)
{
    sheet.show();
    int handedOver = 0;
    QObject::connect(&sheet, &NamingSheet::closedByUser, [&] { ++handedOver; });
    QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    // The host shows the tip the sheet leaves.
    EXPECT_EQ(host.hiddenSheets, (std::vector<SheetId>{SheetId::NamingSheet, SheetId::NamingSheet}));
    EXPECT_EQ(host.visibilityChanges, (std::vector<SheetId>{SheetId::NamingSheet, SheetId::NamingSheet}));
    EXPECT_EQ(handedOver, 2);
}

// X gives the key to the open list; a native Wayland session gives it to the sheet under the list.
TEST_F(NamingSheetTest, EscOnAnOpenComboListClosesOnlyTheListWhereverTheKeyIsSent)
{
    PopupEscape::install();
    sheet.show();
    // Escape is sent once to the popup's own window and once to the sheet's window, covering both
    // places the key can arrive.
    const std::pair<const char *, std::function<QWindow *()>> addressees[] = {
        {"the list", [] { return QApplication::activePopupWidget()->windowHandle(); }},
        {"the sheet", [this] { return sheet.windowHandle(); }},
    };
    int lists = 0;
    // Only visible, enabled combos can open a list. Each one is opened once per addressee, and the
    // sheet must still be showing after its list closes.
    for (QComboBox *combo : sheet.findChildren<QComboBox *>()) {
        if (!combo->isVisible() || !combo->isEnabled())
            continue;
        ++lists;
        for (const auto &[addressee, window] : addressees) {
            SCOPED_TRACE(addressee);
            combo->showPopup();
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            QTest::keyClick(window(), Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            ASSERT_TRUE(sheet.isVisible());
        }
    }
    // At least three combos must have been tried, so an empty loop cannot pass. A final Escape
    // with no list open then closes the sheet itself.
    EXPECT_GE(lists, 3);
    QTest::keyClick(sheet.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
}

// Choices travel as indexes, so applyInputs followed by inputs() gives back equal inputs.
TEST_F(NamingSheetTest, InputsGoOutAndComeBackByChoicePositions)
{
    NamingInputs inputs = sampleNamingInputs();
    inputs.nameDataIndex = 2;
    inputs.kanjiLengthIndex = 1;
    sheet.applyInputs(inputs);
    EXPECT_EQ(sheet.inputs(), inputs);
    // Restored choices run the data-change rule: "2文字" closes positions 3 to 5.
    EXPECT_EQ(editablePositions(), (std::vector<bool>{true, true, false, false, false}));
    // After applying, conditions() carries the stroke limit, counting method and all-readings flag
    // that the sample inputs hold.
    EXPECT_EQ(sheet.conditions().maxTotalStrokes, 80);
    EXPECT_EQ(sheet.conditions().countingMethod, CountingMethod::NEW_FORM);
    EXPECT_FALSE(sheet.conditions().allReadings);
}

// Where the screen has room, the sex and the counting method stand beside the family name and the initial
// beside the readings choice; on a small screen the initial moves up beside the counting method.
struct TopRowsCase
{
    QSize screen;
    // True when Tab reaches the initial combo before the all-readings buttons, which is what
    // happens on the small screen.
    bool initialBeforeReadings;
};

TEST(NamingSheetTabOrder, TabFollowsTheSheetFromTopLeftToTheButtons)
{
    loadShippedDictionaries();
    for (const TopRowsCase &c : {TopRowsCase{{1280, 1024}, false}, TopRowsCase{{800, 600}, true}}) {
        SCOPED_TRACE(c.screen.width());
        // The size is set before the host and sheet are built, and every loop pass builds them
        // anew.
        ScreenMetrics::setScreenSize(c.screen);
        InputTestHost host;
        NamingSheet sheet{host, &host.window, KanjiDictionary::shared(), NameDictionary::shared()};
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        QLineEdit *family = sheet.familyNameInput()->getFamilyNameField()->textField();
        std::vector<QWidget *> expected{sheet.familyNameInput()->getReadingField()->textField(),
                                        sheet.sexSelector()->buttons()[0], sheet.strokeMethodSelector()->buttons()[0]};
        QWidget *readings = sheet.allReadingsSelector()->buttons()[0];
        QWidget *initial = sheet.initialPanel()->combo(0);
        expected.push_back(c.initialBeforeReadings ? initial : readings);
        expected.push_back(c.initialBeforeReadings ? readings : initial);
        expected.push_back(sheet.nameDataSelector()->comboBox());
        expected.push_back(sheet.kanjiLengthSelector()->comboBox());
        // Choose a combination so that the length selectors take part.
        sheet.nameDataSelector()->setSelectedIndex(1);
        expected.push_back(sheet.readingLengthSelector()->comboBox());
        expected.push_back(sheet.luckSelector()->comboBox());
        expected.push_back(sheet.maxStrokesSelector()->comboBox());
        for (int position = 0; position < 5; ++position)
            expected.push_back(sheet.kanjiPanel()->field(position)->textField());
        for (int position = 0; position < 5; ++position)
            expected.push_back(sheet.readingPanel()->field(position)->textField());
        expected.push_back(sheet.searchButton());
        expected.push_back(sheet.closeButton()); // 停止 is off and skipped
        family->setFocus();
        // Each Tab is sent to whatever widget holds focus now, so a single wrong step shifts every
        // later comparison.
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
        }
        // The initial stands on the row it comes in.
        const int initialTop = initial->mapTo(&sheet, QPoint()).y();
        const int strokeTop = sheet.strokeMethodSelector()->mapTo(&sheet, QPoint()).y();
        // The initial counts as being on the stroke-method row when the two tops differ by less
        // than the initial's height, and this must hold only on the small screen.
        EXPECT_EQ(std::abs(initialTop - strokeTop) < initial->height(), c.initialBeforeReadings);
    }
}

// The left edge of a widget of the sheet and the right edge, in the sheet's coordinates.
int leftOf(const QWidget *widget)
{
    return widget->mapTo(widget->window(), QPoint(0, 0)).x();
}
int rightOf(const QWidget *widget)
{
    return leftOf(widget) + widget->width();
}

// Where a caption's text starts, as its label lays the text out.
int textLeftOf(const QLabel *caption)
{
    // alignedRect places the text's natural size inside the contents rect according to the label's
    // alignment, so the text of a right-aligned caption starts past the label's left edge.
    const QRect text = QStyle::alignedRect(caption->layoutDirection(), caption->alignment(),
                                           caption->fontMetrics().size(0, caption->text()), caption->contentsRect());
    return leftOf(caption) + text.left();
}

bool shareARow(const QWidget *a, const QWidget *b)
{
    const QRect first(a->mapTo(a->window(), QPoint()), a->size());
    const QRect second(b->mapTo(b->window(), QPoint()), b->size());
    // The two share a row only when their vertical extents overlap by more than one pixel line,
    // because QRect::bottom is the last pixel row.
    return first.top() < second.bottom() && second.top() < first.bottom();
}

TEST(NamingSheetLayout, TheTopRowsKeepTheirGroupsApartAndTheSheetFitsEveryScreen)
{
    loadShippedDictionaries();
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
        SCOPED_TRACE(screen.width());
        ScreenMetrics::setScreenSize(screen);
        InputTestHost host;
        NamingSheet sheet{host, &host.window, KanjiDictionary::shared(), NameDictionary::shared()};
        sheet.show();
        // Room is left for the borders and the title bar that a window manager puts around the sheet.
        EXPECT_LE(sheet.width() + 8, screen.width());
        EXPECT_LE(sheet.height() + 38, screen.height());

        const FamilyNameInputPanel *family = sheet.familyNameInput();
        struct Neighbours
        {
            const char *between;
            const QWidget *left;
            const QLabel *right;
        };
        // Each pair is a widget and the caption that follows it. The 10 pixel gap is measured to
        // where the caption's text begins, and only when the two share a row at this screen size.
        const Neighbours groups[] = {
            {"姓 and 姓(よみ)", family->getFamilyNameField()->textField(), family->getReadingField()->caption()},
            {"姓(よみ) and 性別", family->getReadingField()->textField(), sheet.sexSelector()->label()},
            {"男 and 画数", sheet.sexSelector()->buttons().back(), sheet.strokeMethodSelector()->label()},
            {"本体字 and イニシャル", sheet.strokeMethodSelector()->buttons().back(), sheet.initialPanel()->caption()},
            {"しない and イニシャル", sheet.allReadingsSelector()->buttons().back(), sheet.initialPanel()->caption()},
        };
        for (const Neighbours &pair : groups) {
            if (shareARow(pair.left, pair.right)) {
                EXPECT_GE(textLeftOf(pair.right) - rightOf(pair.left), 10) << pair.between;
            }
        }
        // The last widget of each top row must stay at least 6 pixels clear of the sheet's right
        // edge.
        for (const QWidget *last : {static_cast<const QWidget *>(sheet.strokeMethodSelector()->buttons().back()),
                                    static_cast<const QWidget *>(sheet.initialPanel()->combo(0)),
                                    static_cast<const QWidget *>(sheet.allReadingsSelector()->buttons().back())})
            EXPECT_GE(sheet.width() - rightOf(last), 6) << "the edge";
        // No caption is clipped: its text's advance must fit within the label's width.
        for (const QLabel *caption : {family->getFamilyNameField()->caption(), family->getReadingField()->caption(),
                                      sheet.sexSelector()->label(), sheet.strokeMethodSelector()->label(),
                                      sheet.allReadingsSelector()->label(), sheet.initialPanel()->caption()})
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
                << caption->text().toStdString();
    }
}

} // namespace
