// One empty main window and nothing else: what any Qt program pays before its first window shows.
// It marks the moment its window is first shown with the program's own ShownMarker.
#include "ShownMarker.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    ShownMarker::watchIfAsked(&window);
    return QApplication::exec();
}
