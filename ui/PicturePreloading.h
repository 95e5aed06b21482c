#pragma once

#include <QImage>
#include <QStringList>
#include <memory>

// Decodes the pictures that start-up is about to show on a worker thread, in the order the windows
// ask for them, so that the interface thread finds them decoded while it builds the windows. One
// preloading is active at a time, from construction to destruction; a picture on its list is
// decoded once and shared by every window that asks for it meanwhile.
class PicturePreloading
{
public:
    explicit PicturePreloading(const QStringList &resourcePaths);
    // Waits for the picture being decoded, if any, and drops the rest of the list.
    ~PicturePreloading();
    PicturePreloading(const PicturePreloading &) = delete;
    PicturePreloading &operator=(const PicturePreloading &) = delete;

    // The picture at the resource path, a null image when it cannot be read. Taken from the active
    // preloading when it lists the path, waiting while the worker decodes it; otherwise, or when the
    // worker has not come to it yet, decoded here.
    static QImage picture(const QString &resourcePath);

private:
    struct Pictures;
    static Pictures *&active();

    std::unique_ptr<Pictures> m_pictures;
};
