#include "ui/PicturePreloading.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {

enum class State { Waiting, Decoding, Decoded };

struct Entry
{
    State state = State::Waiting;
    QImage image;
};

} // namespace

struct PicturePreloading::Pictures
{
    QStringList order;
    // Filled before the worker starts and never reshaped after: entries stay where they are.
    std::unordered_map<QString, Entry> entries;
    std::mutex mutex;
    std::condition_variable decoded;
    bool stopping = false;
    // Last, so that the worker ends before the rest goes.
    std::jthread worker;

    // Claims the entry for decoding unless someone has; false when it is not waiting.
    bool claim(Entry &entry)
    {
        if (entry.state != State::Waiting)
            return false;
        entry.state = State::Decoding;
        return true;
    }

    // Decodes outside the lock and hands the picture to everyone waiting for it.
    QImage decode(std::unique_lock<std::mutex> &lock, const QString &path)
    {
        lock.unlock();
        const QImage image(path);
        lock.lock();
        Entry &entry = entries.at(path);
        entry.image = image;
        entry.state = State::Decoded;
        decoded.notify_all();
        return image;
    }

    void work()
    {
        std::unique_lock lock(mutex);
        for (const QString &path : order) {
            if (stopping)
                return;
            if (claim(entries.at(path)))
                decode(lock, path);
        }
    }
};

PicturePreloading::Pictures *&PicturePreloading::active()
{
    static Pictures *pictures = nullptr;
    return pictures;
}

PicturePreloading::PicturePreloading(const QStringList &resourcePaths)
    : m_pictures(std::make_unique<Pictures>())
{
    m_pictures->order = resourcePaths;
    for (const QString &path : resourcePaths)
        m_pictures->entries.try_emplace(path);
    active() = m_pictures.get();
    m_pictures->worker = std::jthread([pictures = m_pictures.get()] { pictures->work(); });
}

PicturePreloading::~PicturePreloading()
{
    active() = nullptr;
    {
        const std::lock_guard lock(m_pictures->mutex);
        m_pictures->stopping = true;
    }
    m_pictures->worker.join();
}

QImage PicturePreloading::picture(const QString &resourcePath)
{
    Pictures *pictures = active();
    if (!pictures)
        return QImage(resourcePath);
    const auto listed = pictures->entries.find(resourcePath);
    if (listed == pictures->entries.end())
        return QImage(resourcePath);
    std::unique_lock lock(pictures->mutex);
    Entry &entry = listed->second;
    if (pictures->claim(entry))
        return pictures->decode(lock, resourcePath);
    pictures->decoded.wait(lock, [&entry] { return entry.state == State::Decoded; });
    return entry.image;
}
