#pragma once

#include <QAction>
#include <QComboBox>
#include <QCloseEvent>
#include <QDialog>
#include <QEnterEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

// Records what the browser was asked to show, in place of starting one.
struct BrowserRecorder
{
    BrowserRecorder();
    ~BrowserRecorder();
    QStringList opened;
};

// The pointer entering and leaving a widget, as the windowing system reports it.
void sendEnter(QWidget *widget);
void sendLeave(QWidget *widget);

// A name-list window's content that refuses to close, as one does when the user cancels its save question.
class RefusingWidget : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Chooses the entry with the label, which the combo box must hold.
void chooseText(QComboBox *combo, const QString &label);

// Writes a typed-line state or settings file in the per-user folder.
void writeUserFile(const QString &fileName, const QByteArray &content);
