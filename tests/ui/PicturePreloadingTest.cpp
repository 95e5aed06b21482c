#include "ui/PicturePreloading.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QString builtIn(const char *name)
{
    return QStringLiteral(":/resources/win/images/") + QLatin1String(name);
}

const QStringList LISTED = {builtIn("special/splash_real.gif"), builtIn("common/wizard/wizard_bg.jpg"),
                            builtIn("common/top/top_new.gif"), builtIn("common/search/search.png"),
                            builtIn("common/no_such_picture.gif")};

bool samePicture(const QImage &got, const QImage &expected)
{
    return got.isNull() == expected.isNull() && got.size() == expected.size()
           && got.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(PicturePreloading, EveryPictureComesOutAsItsFileHoldsInWhateverOrderItIsAskedFor)
{
    // The last listed first, before the worker can have come to it; one that is not listed; a listed
    // one that does not exist; and the first listed last.
    const QStringList asked = {LISTED[3], builtIn("common/back500.gif"), LISTED[4], LISTED[1], LISTED[2], LISTED[0]};
    const PicturePreloading preloading(LISTED);
    for (const QString &path : asked) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(samePicture(PicturePreloading::picture(path), QImage(path)));
    }
    EXPECT_TRUE(PicturePreloading::picture(LISTED[4]).isNull());
    EXPECT_FALSE(PicturePreloading::picture(LISTED[0]).isNull());
}

TEST(PicturePreloading, AListedPictureIsDecodedOnceForEveryoneWhileItLasts)
{
    const QString unlisted = builtIn("common/back500.gif");
    qint64 listedKey = 0;
    {
        const PicturePreloading preloading(LISTED);
        listedKey = PicturePreloading::picture(LISTED[1]).cacheKey();
        EXPECT_EQ(PicturePreloading::picture(LISTED[1]).cacheKey(), listedKey);
        EXPECT_NE(PicturePreloading::picture(unlisted).cacheKey(), PicturePreloading::picture(unlisted).cacheKey());
    }
    // Once it is over, every request decodes the file anew.
    EXPECT_NE(PicturePreloading::picture(LISTED[1]).cacheKey(), listedKey);
    EXPECT_TRUE(samePicture(PicturePreloading::picture(LISTED[1]), QImage(LISTED[1])));
}

TEST(PicturePreloading, ADroppedPreloadingEndsWithItsWorkerAndTheNextOneServesPictures)
{
    // Dropped while its worker may still be decoding: the destructor waits for the one picture being
    // decoded, not for the list, and leaves nothing behind that the next preloading would trip over.
    {
        const PicturePreloading preloading(LISTED);
    }
    const PicturePreloading next(LISTED);
    EXPECT_TRUE(samePicture(PicturePreloading::picture(LISTED[0]), QImage(LISTED[0])));
}
