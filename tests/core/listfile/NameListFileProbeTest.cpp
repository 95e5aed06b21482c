/*
 * Checks how NameListFileProbe::probeFileFormat sorts a list file by its eight-byte header: a
 * fixed first word, then a word whose high half is the version. Each case feeds bytes through an
 * in-memory buffer and checks both the result and the error boxes shown. Only a wrong first word
 * shows a box. Short or empty input, and a file that cannot be opened, come back UNREADABLE
 * without any message.
 */
#include "listfile/NameListFileProbe.h"

#include "env/AppEnvironment.h"
#include "core/listfile/ListFileFixture.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>

using namespace ListFileFixture;

TEST(NameListFileProbe, ClassifiesByTheHeader)
{
    // One input, the format it must be sorted into, and the error texts expected for it.
    struct Case
    {
        QByteArray bytes;
        int probe;
        QStringList errors;
    };
    // The only message expected in this test, for a header whose first word is not 0x12345678.
    const QString notOurs = AppEnvironment::productTitle() + QStringLiteral("用のファイルではありません。");
    const Case cases[] = {
        {header(3, 0), NameListFileFormat::VERSION_3, {}},
        {header(2, 7), NameListFileFormat::VERSION_2, {}},
        {header(1, 7), NameListFileFormat::VERSION_1, {}},
        {header(0, 7), NameListFileFormat::OLDER_THAN_VERSION_1, {}},
        {header(4, 0), NameListFileFormat::NEWER_THAN_VERSION_3, {}},
        {header(0x7FFF, 0), NameListFileFormat::NEWER_THAN_VERSION_3, {}},
        // The version is the word's high half read unsigned: 0x8000 and above are newer still.
        {DictionaryFixture::intBytes({0x12345678, int(0xFFFF0000u)}), NameListFileFormat::NEWER_THAN_VERSION_3, {}},
        {DictionaryFixture::intBytes({0x78563412, 0x00030000}), NameListFileFormat::UNREADABLE, {notOurs}},
        {header(3, 0).left(7), NameListFileFormat::UNREADABLE, {}},
        // Shorter than the header: a read failure, whatever the first word says.
        {DictionaryFixture::intBytes({0x78563412}), NameListFileFormat::UNREADABLE, {}},
        {DictionaryFixture::intBytes({0x78563412, 0}).left(7), NameListFileFormat::UNREADABLE, {}},
        {QByteArray(), NameListFileFormat::UNREADABLE, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "bytes " << c.bytes.toHex().toStdString());
        // A fresh recorder for each case, so each case sees only its own messages.
        FakeFeedback feedback;
        QBuffer buffer;
        buffer.setData(c.bytes);
        EXPECT_EQ(NameListFileProbe::probeFileFormat(buffer), c.probe) << c.bytes.toHex().constData();
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")), c.errors) << c.bytes.toHex().constData();
        // The probe leaves the device closed afterwards, whether it succeeded or failed.
        EXPECT_FALSE(buffer.isOpen());
    }
}

TEST(NameListFileProbe, MissingFileIsUnreadableWithoutAMessage)
{
    FakeFeedback feedback;
    EXPECT_EQ(NameListFileProbe::probeFileFormat(QStringLiteral("/nonexistent/list.vrl")),
              NameListFileFormat::UNREADABLE);
    // No feedback call at all, not even a status line, for a file that cannot be opened.
    EXPECT_TRUE(feedback.calls.empty());
}
