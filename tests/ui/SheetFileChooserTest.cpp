#include "ui/SheetFileChooser.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The files a press on the chooser's button would take as it stands: the name typed, else the files
// chosen in its list.
QStringList filesTakenAtOnce(const QFileDialog &chooser)
{
    QStringList names;
    for (const QString &selected : chooser.selectedFiles())
        if (!QFileInfo(selected).isDir())
            names.append(QFileInfo(selected).fileName());
    return names;
}

} // namespace

// Each time it comes up the chooser offers only the name it is given: the name typed and the file chosen in its
// list the time before are gone.
TEST(SheetFileChooser, OffersOnlyTheNameItIsGivenEachTime)
{
    QTemporaryDir folder;
    for (const char *name : {"a.vrl", "b.vrl"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SheetFileChooser chooser;
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    auto *files = chooser.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    ASSERT_NE(files, nullptr);

    const struct
    {
        QString listFile;
        QString name;
    } showings[] = {
        {folder.filePath(QStringLiteral("a.vrl")), QStringLiteral("a.vrl")},
        {QString(), QString()},
        {folder.filePath(QStringLiteral("b.vrl")), QStringLiteral("b.vrl")},
        {folder.filePath(QStringLiteral("a.vrl")), QString()},
    };
    for (const auto &showing : showings) {
        SCOPED_TRACE(showing.name.toStdString());
        chooser.startBeside(showing.listFile, showing.name);
        chooser.show();
        EXPECT_EQ(chooser.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), showing.name);
        const QStringList offered = showing.name.isEmpty() ? QStringList() : QStringList{showing.name};
        EXPECT_EQ(filesTakenAtOnce(chooser), offered);
        // The list shows the folder and picks the named file once it has read the folder.
        if (!showing.name.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return files->selectionModel()->hasSelection(); }));
        }
        // The user types over the name, or picks another file, before the chooser goes.
        chooser.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(folder.filePath(QStringLiteral("typed")));
        chooser.hide();
    }
}
