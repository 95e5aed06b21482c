#include "shell/DictionaryLoading.h"

#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "report/UserKanjiExclusionFile.h"
#include "services/AppServices.h"

#include <QThread>

DictionaryLoading::DictionaryLoading()
    : m_loader(QThread::create([] {
        KanjiDictionary::shared().load();
        // Searches over the user's kanji selection must see the saved exclusions from the first one on.
        if (KanjiDictionary::shared().isLoaded())
            AppServices::kanjiExclusions().applySavedExclusions();
        NameDictionary::shared().load(KanjiDictionary::shared());
    }))
{
    // The end is queued to this thread like the loader's reports, so it arrives after all of them.
    connect(m_loader.get(), &QThread::finished, this, [this] {
        m_ended = true;
        m_waiting.quit();
    });
    m_loader->start();
}

DictionaryLoading::~DictionaryLoading()
{
    m_loader->wait();
}

void DictionaryLoading::waitUntilLoaded()
{
    if (!m_ended)
        m_waiting.exec(QEventLoop::ExcludeUserInputEvents);
    m_loader->wait();
}
