#pragma once

#include <QFileDialog>

// The file chooser for opening and saving name lists: it lists folders and name-list files only.
class SheetFileChooser : public QFileDialog
{
    Q_OBJECT

public:
    explicit SheetFileChooser(QWidget *parent = nullptr);

    // Makes the chooser open next in the folder of the list's file; for a list without a file, in the folder
    // a file was last chosen in, and before any was, in the home folder. Never in the program's working folder.
    // The name field starts with the name given, or empty: never with what was typed or chosen last time.
    void startBeside(const QString &listFile, const QString &name);

    void done(int result) override;

private:
    QString startFolder(const QString &listFile) const;

    QString m_lastFolder;
};
