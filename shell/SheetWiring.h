#pragma once

#include <QObject>

class MainWindow;
class NameListSheetBundle;

// Who listens to whom: the signals by which the sheets pass inputs and settings to each other, the sheets
// that follow the current list, and what each list's table asks of the sheets and the main window.
class SheetWiring : public QObject
{
    Q_OBJECT

public:
    // The sheets follow the window's current list from now on.
    explicit SheetWiring(MainWindow &window);

    // Connects the sheets to each other, once they all exist.
    void connectSheets();
    // A new list's table reaches the sheets that act on it.
    void connectList(const NameListSheetBundle &bundle);

private:
    void handCurrentListToSheets(NameListSheetBundle *bundle);
    // A new selection shows the simple judgement sheet when the settings ask for it.
    void showSimpleJudgementWhenAsked();

    MainWindow &m_window;
    QMetaObject::Connection m_selectionConnection;
};
