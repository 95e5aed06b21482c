#pragma once

#include "settings/TypedValue.h"

#include <QHash>
#include <QString>

// A store's file of typed settings in the user folder, read the one way the stores share. No file is no
// error: the store keeps what it holds. A file that cannot be read shows the settings file's read-error
// box, and the store takes nothing from it.
struct SettingsFileRead
{
    enum class Outcome { NoFile, Unreadable, Read };

    Outcome outcome = Outcome::NoFile;
    // Every value of a file that was read; empty otherwise.
    QHash<QString, TypedValue> values;
};

SettingsFileRead readSettingsFile(const QString &path);
