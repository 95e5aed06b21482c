#pragma once

#include "settings/TypedValue.h"

#include <QString>
#include <map>

// Which tips the user dismissed, kept in "jvarolatips.dat" in the per-user folder as typed lines
// "<tip number>,Integer,0". A file with a malformed number is ignored for the run (every tip shows
// again), but the dismissals of its other lines are written back with this run's: rewriting it with
// this run's dismissals only would bring back every tip dismissed before. A file that cannot be read
// is left as it is until the user resets the dismissals, and even then only a regular file is
// replaced (a FIFO, a device or a folder in its place stays); a regular file too large to be a state
// file holds no dismissals and is replaced by this run's.
class TipsState
{
public:
    static constexpr const char *FILE_NAME = "jvarolatips.dat";

    // What load found, for the caller's message.
    enum LoadResult { LOADED, NO_FILE, UNREADABLE, MALFORMED };

    LoadResult load();
    // Writes the dismissed tips; false when the file could not be written (the old one then stays).
    // A file kept because it could not be read is left as it is, which is no failure.
    bool save() const;

    bool isDismissed(int tip) const;
    void dismiss(int tip);
    // Every tip shows again, and the file may be rewritten.
    void reset();

    static QString filePath();

private:
    std::map<QString, TypedValue> m_dismissed;
    // The well-formed lines of a malformed file, written back unless the user resets.
    std::map<QString, TypedValue> m_carried;
    bool m_keepFile = false;
};
