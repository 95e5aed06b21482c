#include "listfile/NameListFileLoader.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "io/RegularFiles.h"
#include "listfile/NameListFileFormat.h"
#include "listfile/NameListFileProbe.h"
#include "listfile/NameListFileReader.h"

#include <QFile>

namespace {

const QString UNKNOWN_FORMAT = QStringLiteral("形式不明のフォーマット");

bool refuse(const QString &reason)
{
    AppEnvironment::getFeedback().showError(
        QStringLiteral("%1のため%2では読み込めません。").arg(reason, AppEnvironment::productTitle()),
        NameListFileFormat::warningTitle());
    return false;
}

} // namespace

bool NameListFileLoader::loadFile(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary)
{
    QFile file(path);
    // A missing file, a FIFO or a device is refused like a file of unknown format, as the probe would.
    if (!RegularFiles::openForReading(file))
        return refuse(UNKNOWN_FORMAT);
    return loadFile(list, file, path, dictionary);
}

bool NameListFileLoader::loadFile(NameListSheet &list, QIODevice &device, const QString &path,
                                  const KanjiDictionary &dictionary)
{
    using namespace NameListFileFormat;
    NameListFileReader reader(list, dictionary);
    switch (NameListFileProbe::probeFileFormat(device)) {
    case VERSION_3: return reader.loadCurrentFormat(device, path);
    case VERSION_1:
    case VERSION_2:
        AppEnvironment::getFeedback().showInformation(olderFormatNotice(), warningTitle());
        return reader.loadLegacyFormat(device, path);
    case NEWER_THAN_VERSION_3: return refuse(QStringLiteral("新形式のフォーマット"));
    case OLDER_THAN_VERSION_1: return refuse(QStringLiteral("旧形式のフォーマット"));
    default: return refuse(UNKNOWN_FORMAT);
    }
}
