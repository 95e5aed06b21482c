/*
 * Reads the first two words of a list file and sorts it into a probe result by its magic and its
 * version. The path overload opens regular files only. The device overload opens an unopened
 * device read-only and treats an early end of data as UNREADABLE. It closes the device once the
 * header has been read.
 */
#include "listfile/NameListFileProbe.h"

#include "dictionary/DictionaryDataInputStream.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "io/RegularFiles.h"

#include <QFile>

namespace {

int classify(DictionaryDataInputStream &in)
{
    using namespace NameListFileFormat;
    // Both words first: a file too short to hold them is unreadable without a message of its own.
    const std::int32_t magic = in.readIntLE();
    const std::int32_t header = in.readIntLE();
    if (magic != MAGIC) {
        AppEnvironment::getFeedback().showError(notOurFileMessage(), warningTitle());
        return UNREADABLE;
    }
    const int version = versionOf(header);
    // A header of 0x00040002 gives version 4, which counts as newer; the count in the low half
    // plays no part.
    if (version > CURRENT_VERSION)
        return NEWER_THAN_VERSION_3;
    switch (version) {
    case 3: return VERSION_3;
    case 2: return VERSION_2;
    case 1: return VERSION_1;
    default: return OLDER_THAN_VERSION_1;
    }
}

} // namespace

int NameListFileProbe::probeFileFormat(const QString &path)
{
    QFile file(path);
    if (!RegularFiles::openForReading(file))
        return NameListFileFormat::UNREADABLE;
    return probeFileFormat(file);
}

int NameListFileProbe::probeFileFormat(QIODevice &device)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return NameListFileFormat::UNREADABLE;
    DictionaryDataInputStream in(device);
    int probe = NameListFileFormat::UNREADABLE;
    try {
        probe = classify(in);
    } catch (const EndOfDataError &) {
    }
    device.close();
    return probe;
}
