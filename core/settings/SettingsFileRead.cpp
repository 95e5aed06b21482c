/*
 * Sorts a path into one of three outcomes: no file, unreadable with an error box shown, or read
 * with all its values.
 */
#include "settings/SettingsFileRead.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "settings/TypedSettingsReader.h"

#include <QFileInfo>

SettingsFileRead readSettingsFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    const TypedSettingsReader reader(path);
    // Any status but OK counts as unreadable, a malformed number included.
    if (!reader.isOk()) {
        AppEnvironment::getFeedback().showError(QStringLiteral("設定保存ファイルの読込に失敗しました。"),
                                                QStringLiteral("設定保存ファイル読込エラー"));
        return {SettingsFileRead::Outcome::Unreadable, {}};
    }
    return {SettingsFileRead::Outcome::Read, reader.values()};
}
