/*
 * Checks that comboBoxData and comboBoxValue carry a code through a combo box's item data
 * unchanged, for a signed 8-bit enum class, a plain enum and int.
 */
#include "ui/ComboBoxValue.h"

#include <QComboBox>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The int8_t extremes and a negative value test that a narrow signed code comes back with its sign
// and full value.
enum class NarrowCode : std::int8_t { LOWEST = -128, BELOW = -1, NONE = 0, SPARSE = 0x30, HIGHEST = 127 };
enum PlainCode { FIRST = 0, SECOND = 1, FAR = 0x309 };

template <class T>
void expectEveryItemReadsBack(const std::vector<T> &codes)
{
    QComboBox box;
    // Codes are added out of order, so reading the current index in place of the data would give
    // the wrong code.
    for (const T code : codes)
        box.addItem(QStringLiteral("item %1").arg(int(code)), comboBoxData(code));
    ASSERT_EQ(box.count(), int(codes.size()));
    for (int index = 0; index < box.count(); ++index) {
        const T code = codes[std::size_t(index)];
        SCOPED_TRACE(::testing::Message() << "code " << int(code));
        box.setCurrentIndex(index);
        EXPECT_EQ(comboBoxValue<T>(box), code);
        // Kept as the bare number, the code is found by it whatever type wrote it.
        EXPECT_EQ(box.findData(int(code)), index);
    }
}

} // namespace

TEST(ComboBoxValue, EveryItemReadsBackAsTheCodeItWasAddedWith)
{
    expectEveryItemReadsBack<NarrowCode>(
        {NarrowCode::SPARSE, NarrowCode::LOWEST, NarrowCode::NONE, NarrowCode::HIGHEST, NarrowCode::BELOW});
    expectEveryItemReadsBack<PlainCode>({FAR, SECOND, FIRST});
    expectEveryItemReadsBack<int>({9, 0, -3, 0x10000});
}
