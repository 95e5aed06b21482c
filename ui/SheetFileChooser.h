#pragma once

#include <QFileDialog>

// The file chooser for opening and saving name lists: it lists folders and name-list files only.
class SheetFileChooser : public QFileDialog
{
    Q_OBJECT

public:
    explicit SheetFileChooser(QWidget *parent = nullptr);
};
