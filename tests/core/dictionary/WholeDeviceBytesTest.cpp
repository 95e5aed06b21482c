#include "dictionary/WholeDeviceBytes.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

// A file is mapped and a buffer read; either way the bytes are those from the device's position on.
TEST(WholeDeviceBytes, FromTheCurrentPositionOn)
{
    const QByteArray content = QByteArrayLiteral("\x01\x02\x03"
                                                 "dictionary bytes"
                                                 "\xff");
    for (const qint64 position : {qint64(0), qint64(3), qint64(content.size())}) {
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        ASSERT_EQ(file.write(content), content.size());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.seek(position));
        EXPECT_EQ(wholeDeviceBytes(file), content.mid(position)) << position;

        QBuffer buffer;
        buffer.setData(content);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        ASSERT_TRUE(buffer.seek(position));
        EXPECT_EQ(wholeDeviceBytes(buffer), content.mid(position)) << position;
    }
}

} // namespace
