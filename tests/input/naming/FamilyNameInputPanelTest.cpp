/*
 * Tests the family name panel, which holds a name and its reading, checks both against the shared
 * kanji dictionary and builds an error text with a slot for each field. The fixture panel starts
 * with a sample name and reading. Each check sets both texts before validating, so getErrorText
 * reflects the latest pair only. Other tests put text into the reading field by key events, input
 * method commits, clipboard paste and setText, and show that the panel keeps whatever arrives and
 * leaves the refusal to the check.
 */
#include "input/naming/FamilyNameInputPanel.h"
#include "input/support/InputTestHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Keys that carry a character each, as a keyboard in kana mode sends them.
void typeKeys(QWidget *widget, const QString &text)
{
    // Each character goes as a press and a release with no key code, only text, so the line edit
    // inserts it as typed text.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &release);
    }
}

class FamilyNameCheck : public ::testing::Test
{
public:
    static void SetUpTestSuite() { loadShippedDictionaries(); }

    // Both texts are replaced before the check, so nothing from an earlier case can pass or fail
    // this one.
    bool check(const QString &name, const QString &reading)
    {
        panel.setFamilyName(name);
        panel.setFamilyNameReading(reading);
        return panel.validateInput(KanjiDictionary::shared());
    }

    FamilyNameInputPanel panel{QStringLiteral("山田"), QStringLiteral("やまだ"), LayoutMode::SideBySide};
};

// Only the first problem of each field is reported, and the field's whole text is quoted back,
// including leading or trailing spaces and markup. A passing pair still leaves a lone newline
// between the two empty slots, while a missing name replaces the whole text with one line.
TEST_F(FamilyNameCheck, ReportsTheFirstProblemOfEachFieldQuotingTheWholeText)
{
    // clang-format off
    const struct { const char16_t *name; const char16_t *reading; bool passes; const char16_t *errorText; } cases[] = {
        {u"田中", u"たなか", true, u"\n"},
        {u"", u"", false, u"姓が入力されていません\n"},
        {u"田中", u"", false, u"\n姓の読みが入力されていません"},
        {u"田中A", u"たなか", false, u"\n姓(田中A)の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。\n"},
        {u"田中", u"タナカ", false, u"\n\n姓の読み(タナカ)の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。"},
        {u" 田中", u"たなか", false, u"\n姓( 田中)の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。\n"},
        {u"田中", u"たなか ", false, u"\n\n姓の読み(たなか )の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。"},
        {u"<b>田</b>", u"た", false, u"\n姓(<b>田</b>)の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。\n"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString() + " " + QString::fromUtf16(c.reading).toStdString());
        EXPECT_EQ(check(QString::fromUtf16(c.name), QString::fromUtf16(c.reading)), c.passes)
            << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(panel.getErrorText(), QString::fromUtf16(c.errorText)) << QString::fromUtf16(c.name).toStdString();
    }
}

// The empty-name message replaces the whole text, so the reading complaint about abc from the
// first call is gone.
TEST_F(FamilyNameCheck, ALaterCheckDoesNotRepeatAnEarlierReadingMessage)
{
    EXPECT_FALSE(check(QStringLiteral("田中"), QStringLiteral("abc")));
    EXPECT_FALSE(check(QString(), QStringLiteral("たなか")));
    EXPECT_EQ(panel.getErrorText(), QStringLiteral("姓が入力されていません\n"));
}

// Neither the getter nor copyFrom trims spaces. The copy starts empty under another layout mode
// and takes over the reading the fixture panel was built with.
TEST_F(FamilyNameCheck, TextsAreHandedOnAsTyped)
{
    panel.setFamilyName(QStringLiteral(" 田中 "));
    EXPECT_EQ(panel.getFamilyName(), QStringLiteral(" 田中 "));
    FamilyNameInputPanel copy(QString(), QString(), LayoutMode::Below);
    copy.copyFrom(panel);
    EXPECT_EQ(copy.getFamilyName(), QStringLiteral(" 田中 "));
    EXPECT_EQ(copy.getFamilyNameReading(), QStringLiteral("やまだ"));
    EXPECT_EQ(panel.getFamilyNameField()->caption()->text(), QStringLiteral("姓"));
    EXPECT_EQ(panel.getReadingField()->caption()->text(), QStringLiteral("姓(よみ)"));
}

// Each field gets focus, then a preedit, then a commit. Only the committed string lands in the
// field, so the name field ends with kanji although the preedit was kana.
TEST(FamilyNameTyping, ComposedTextArrivesInBothFields)
{
    FamilyNameInputPanel panel(QString(), QString(), LayoutMode::SideBySide);
    panel.show();
    const auto compose = [](QLineEdit *field, const QString &preedit, const QString &commit) {
        field->setFocus();
        QInputMethodEvent composing(preedit, {});
        QCoreApplication::sendEvent(field, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(commit);
        QCoreApplication::sendEvent(field, &committed);
    };
    compose(panel.getFamilyNameField()->textField(), QStringLiteral("たなか"), QStringLiteral("田中"));
    compose(panel.getReadingField()->textField(), QStringLiteral("たなか"), QStringLiteral("たなか"));
    EXPECT_EQ(panel.getFamilyName(), QStringLiteral("田中"));
    EXPECT_EQ(panel.getFamilyNameReading(), QStringLiteral("たなか"));
}

// Katakana is not the hiragana the reading asks for: the field keeps it as it came, and the check
// refuses it with the reading message, whichever way it reached the field.
TEST_F(FamilyNameCheck, KatakanaInTheReadingIsKeptAndRefusedHoweverItArrives)
{
    // clang-format off
    const struct { const char *way; std::function<void(QLineEdit *, const QString &)> put; } ways[] = {
        {"typed", [](QLineEdit *field, const QString &text) { typeKeys(field, text); }},
        {"composed", [](QLineEdit *field, const QString &text) {
             QInputMethodEvent committed;
             committed.setCommitString(text);
             QCoreApplication::sendEvent(field, &committed);
         }},
        {"pasted", [](QLineEdit *field, const QString &text) {
             // Pasting goes through the system clipboard and the line edit's Ctrl+V shortcut.
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
         }},
        {"set as the saved state and the wizard do", [](QLineEdit *field, const QString &text) { field->setText(text); }},
    };
    // clang-format on
    panel.show();
    // The reading is cleared before each way so text from the previous way cannot mix in. The name
    // is set to a valid one so that only the reading is refused.
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        QLineEdit *reading = panel.getReadingField()->textField();
        reading->clear();
        reading->setFocus();
        way.put(reading, QStringLiteral("タナカ"));
        EXPECT_EQ(panel.getFamilyNameReading(), QStringLiteral("タナカ"));
        panel.setFamilyName(QStringLiteral("田中"));
        EXPECT_FALSE(panel.validateInput(KanjiDictionary::shared()));
        EXPECT_EQ(
            panel.getErrorText(),
            QStringLiteral(
                "\n\n姓の読み(タナカ)の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。"));
    }
}

} // namespace
