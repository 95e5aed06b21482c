/*
 * Checks that DictionaryLoading::waitUntilLoaded still returns when the loader has finished, and
 * its end has been delivered, before anyone waits.
 */
#include "shell/DictionaryLoading.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

TEST(DictionaryLoading, WaitingReturnsAlsoWhenTheLoaderEndedBeforeAnyoneWaited)
{
    DictionaryLoading loading;
    while (!NameDictionary::shared().isLoaded())
        QThread::msleep(1);
    // The loader's end arrives here before the waiting starts.
    QThread::msleep(20);
    QCoreApplication::processEvents();

    bool hung = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&hung] {
        hung = true;
        QCoreApplication::exit(1);
    });
    // If waiting has not returned after five seconds, the timer sets hung and asks the event loop
    // to exit with code 1.
    rescue.start(5000);
    loading.waitUntilLoaded();
    EXPECT_FALSE(hung);
    EXPECT_TRUE(KanjiDictionary::shared().isLoaded());
}
