/*
 * Drives NameListFileReader::read over in-memory files and checks the four ways a read can end.
 * The reader passes the header's version to a callback and goes on only if the callback returns
 * true. A file whose first word is wrong, or whose header is cut short, never reaches the
 * callback. Names read before damage stay in the list, and the progress bar ends at 100 only when
 * the read completed, at 0 otherwise.
 */
#include "listfile/NameListFileReader.h"

#include "core/listfile/ListFileFixture.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>
#include <optional>

using namespace ListFileFixture;

// The reader tells its caller what it found and reads on only when asked to; it shows no box itself.
TEST(NameListFileReader, AsksWithTheVersionAndAnswersHowTheReadEnded)
{
    // readOn is the callback's answer; asked, outcome and names are the version it must be shown,
    // how the read ends and how many names the list keeps.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool readOn;
        std::optional<int> asked;
        ListReadOutcome outcome;
        int names;
    };
    // clang-format off
    const Case cases[] = {
        {"version 3, read on", header(3, 2) + yamadaTaroRecord() + yamadaTaroRecord(), true, 3, ListReadOutcome::COMPLETE, 2},
        {"version 3, declined", header(3, 1) + yamadaTaroRecord(), false, 3, ListReadOutcome::DECLINED, 0},
        {"version 1, without reading runs", header(1, 1) + legacyYamadaTaroRecord(), true, 1, ListReadOutcome::COMPLETE, 1},
        {"version 4 has no layout", header(4, 1) + yamadaTaroRecord(), true, 4, ListReadOutcome::DAMAGED, 0},
        {"wrong magic", DictionaryFixture::intBytes({0x12345679, 0x00030000}), true, std::nullopt,
         ListReadOutcome::NOT_A_LIST_FILE, 0},
        {"shorter than the header", header(3, 0).left(6), true, std::nullopt, ListReadOutcome::DAMAGED, 0},
        {"truncated in the second record", header(3, 2) + yamadaTaroRecord() + yamadaTaroRecord().left(30), true, 3,
         ListReadOutcome::DAMAGED, 1},
        {"a record after the counted one", header(3, 1) + yamadaTaroRecord() + yamadaTaroRecord(), true, 3,
         ListReadOutcome::DAMAGED, 1},
    };
    // clang-format on
    FakeFeedback feedback;
    // One recorder spans every case, so only the last progress value belongs to the case just run.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NameListSheet list;
        // A copy, since this QBuffer constructor takes a pointer to a modifiable array.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        // Stays empty unless the reader calls back, which tells apart the cases that stop at the
        // header.
        std::optional<int> asked;
        const ListReadOutcome outcome =
            NameListFileReader(list, dictionary()).read(buffer, QStringLiteral("a.vrl"), [&](int version) {
                asked = version;
                return c.readOn;
            });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(list.size(), c.names);
        EXPECT_FALSE(buffer.isOpen());
        // A read that did not complete leaves no percentage on the bar.
        ASSERT_FALSE(feedback.progressValues().empty());
        EXPECT_EQ(feedback.progressValues().back(), outcome == ListReadOutcome::COMPLETE ? 100 : 0);
    }
    // Even damaged and foreign files show no box: telling the user is left to the caller.
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("showError")).empty());
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("showInformation")).empty());
}
