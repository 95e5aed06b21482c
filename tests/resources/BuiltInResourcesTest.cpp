// The pictures and help pages compiled into the program, read back the way the windows read them.
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Windows looks under "resources/win/", every other system under "resources/mac/".
const QStringList resourceFolders{QStringLiteral(":/resources/win/"), QStringLiteral(":/resources/mac/")};

// A missing file reads as an empty array, which the tests treat as a failure.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One manifest entry: a path under images/ and the width and height the loaded image must have.
struct Picture
{
    QString name;
    QSize size;
};

// The pictures as the image generator listed them, one "path width height" a line.
std::vector<Picture> manifest()
{
    // VAROLA_IMAGE_MANIFEST is a build-time macro naming the manifest file; if it cannot be opened
    // the list is empty, and the size assertion in the picture test then fails.
    QFile file(QStringLiteral(VAROLA_IMAGE_MANIFEST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<Picture> pictures;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u' ');
        // Lines are split on single spaces, so a line with extra spaces has more than three fields
        // and is skipped, as are lines starting with #; a non-numeric size reads as 0.
        if (fields.size() == 3 && !fields[0].startsWith(u'#'))
            pictures.push_back({fields[0], QSize(fields[1].toInt(), fields[2].toInt())});
    }
    return pictures;
}

// Walks the tips and wizard folders under both roots. Each file must decode as EUC-JP without
// error or replacement characters, declare that charset in any letter case, and contain </html>.
// The count makes sure the walk found files at all.
TEST(BuiltInPages, EveryPageDecodesAsTheEucJpItDeclares)
{
    int pages = 0;
    for (const QString &root : resourceFolders) {
        for (const char *folder : {"document/tips", "document/wizard"}) {
            QDirIterator it(root + QLatin1String(folder), QDir::Files);
            while (it.hasNext()) {
                const QString path = it.next();
                const QByteArray bytes = readResource(path);
                QStringDecoder decoder("EUC-JP");
                // Stops the test outright if Qt has no EUC-JP codec, instead of failing every
                // page.
                ASSERT_TRUE(decoder.isValid());
                const QString text = decoder(bytes);
                EXPECT_FALSE(decoder.hasError()) << qPrintable(path);
                EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << qPrintable(path);
                EXPECT_TRUE(text.contains(QLatin1String("charset=EUC-JP"), Qt::CaseInsensitive)) << qPrintable(path);
                EXPECT_TRUE(text.contains(QLatin1String("</html>"))) << qPrintable(path);
                ++pages;
            }
        }
    }
    EXPECT_GT(pages, 0);
}

// Each requested page must be non-empty under the Windows root and byte-identical under the other
// root, so a page missing from either folder fails.
TEST(BuiltInPages, EveryPageTheWindowsAskForIsThereUnderBothFolders)
{
    const QStringList tips{"blank",
                           "inputsheetwizard_show",
                           "inputsheetwizard_next",
                           "inputsheet_show",
                           "shortcommentdialog_show",
                           "shortcommentdialog_option",
                           "detailcommentdialog_show",
                           "detailcommentdialog_select",
                           "optiondialog_show",
                           "optiondialog_button",
                           "listsheet_color",
                           "listsheet_header",
                           "listsheet_keyboard",
                           "listsheet_print",
                           "listsheet_print2",
                           "userjisyo_show",
                           "userjisyo_info"};
    const QStringList wizard{"wizard1-0",    "wizard1-1",    "wizard8-0",    "wizard2-0", "wizard2-1", "wizard2-2",
                             "wizard2-8",    "wizard2-3",    "wizard2-4",    "wizard2-5", "wizard2-6", "wizard2-7",
                             "wizard2-1_XP", "wizard2-2_XP", "wizard2-8_XP", "wizard3-0", "wizard3-1", "wizard3-2",
                             "wizard10-0",   "wizard10-1",   "wizard10-2",   "wizard4-0", "wizard4-1", "wizard12-0",
                             "wizard9-0",    "wizard5-0",    "wizard5-3",    "wizard6-0", "wizard6-3", "wizard7-0",
                             "wizard7-1",    "wizard11-0"};
    QStringList names;
    for (const QString &tip : tips)
        names << QStringLiteral("document/tips/") + tip + QStringLiteral(".htm");
    for (const QString &step : wizard)
        names << QStringLiteral("document/wizard/") + step + QStringLiteral(".htm");
    for (const QString &name : names) {
        const QByteArray win = readResource(resourceFolders[0] + name);
        EXPECT_FALSE(win.isEmpty()) << qPrintable(name);
        EXPECT_EQ(readResource(resourceFolders[1] + name), win) << qPrintable(name);
    }
}

TEST(BuiltInPictures, EveryListedPictureLoadsAtItsSizeUnderBothFolders)
{
    const std::vector<Picture> pictures = manifest();
    // More than 90 entries guards against an empty or cut-short manifest.
    ASSERT_GT(pictures.size(), 90u);
    for (const Picture &picture : pictures) {
        for (const QString &root : resourceFolders) {
            const QString path = root + QStringLiteral("images/") + picture.name;
            QImageReader reader(path);
            // The format is read from the contents, so a GIF named ".png" would fail here.
            const QString suffix = picture.name.section(u'.', -1);
            // Qt names the JPEG format "jpeg", so a .jpg suffix is compared against that name; any
            // other suffix must equal the detected format.
            EXPECT_EQ(QString::fromLatin1(reader.format()), suffix == u"jpg" ? QStringLiteral("jpeg") : suffix)
                << qPrintable(path);
            const QImage image = reader.read();
            // The test stops here on a null image, since a null image has no size to compare.
            ASSERT_FALSE(image.isNull()) << qPrintable(path) << ' ' << qPrintable(reader.errorString());
            EXPECT_EQ(image.size(), picture.size) << qPrintable(path);
        }
    }
}

TEST(BuiltInPictures, TableIconsFitTheThirtyPixelRow)
{
    for (const Picture &picture : manifest()) {
        // Only icons under the list-sheet and user-dictionary folders are held to 28 pixels tall.
        if (picture.name.startsWith(u"common/listsheet/") || picture.name.startsWith(u"common/userjisyo/")) {
            EXPECT_LE(picture.size.height(), 28) << qPrintable(picture.name);
        }
    }
}

} // namespace
