#pragma once

#include <QEventLoop>
#include <QObject>
#include <memory>

class QThread;

// Loads the kanji dictionary and then the name dictionary on a worker thread, from construction on,
// so that start-up builds its windows meanwhile. The loader reports progress and asks questions
// through the application's feedback, which carries them over to the interface's thread.
class DictionaryLoading : public QObject
{
    Q_OBJECT

public:
    DictionaryLoading();
    // Waits for the loader: the program never ends with a dictionary half loaded.
    ~DictionaryLoading() override;

    // Runs the event loop, without user input, until the loading has ended. Everything the loader
    // reported before its end has been delivered by then.
    void waitUntilLoaded();

private:
    std::unique_ptr<QThread> m_loader;
    QEventLoop m_waiting;
    // Set on the interface's thread when the loader's end arrives there, behind all its reports.
    bool m_ended = false;
};
