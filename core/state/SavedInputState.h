#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <array>

// Everything the user entered on the naming sheet or the easy naming wizard, by the positions of the
// choices; the two windows pass it to each other, and the naming sheet's is kept between runs.
struct NamingInputs
{
    QString familyName;
    QString familyReading;
    int sexIndex = 0;
    int nameDataIndex = 3;
    int kanjiLengthIndex = 2;
    int readingLengthIndex = 0;
    int luckIndex = 1;
    int maxTotalStrokesIndex = 0;
    int strokeMethodIndex = 1;
    std::array<QString, 5> kanji;
    std::array<QString, 5> readings;
    int allReadingsIndex = 0;
    std::array<QString, 2> initials;

    bool operator==(const NamingInputs &) const = default;
};

Q_DECLARE_METATYPE(NamingInputs)

// The naming sheet's inputs and the recently used name-list files, kept from one run of the program
// to the next in the state file. Reading checks every value; a value of the wrong type, out of range
// or too long leaves its entry at the default, and the file's other values still count.
class SavedInputState
{
public:
    // At most this many recent files are saved and offered.
    static constexpr int RECENT_FILE_COUNT = 5;
    // The longest text a load takes, in UTF-16 units: any path, and more than any field holds.
    static constexpr int MAX_TEXT_LENGTH = 4096;
    static constexpr int MAX_FILE_BYTES = 512 * 1024;

    enum class LoadResult { Missing, Loaded, Ignored };

    static QString fileName() { return QStringLiteral("jvarolaauto.dat"); }
    // The state's own path in the per-user folder.
    static QString defaultPath();
    // The inputs when no file says otherwise; the family name is the sample the naming sheet starts with.
    static NamingInputs defaults();
    static QString sampleFamilyName() { return QStringLiteral("山田"); }
    static QString sampleFamilyReading() { return QStringLiteral("やまだ"); }

    // Missing: no file; Ignored: unreadable, or not a file of a sensible size. In both cases nothing
    // changes. Loaded also when some values failed their check and took their defaults.
    LoadResult load(const QString &path);
    // Writes the inputs and the first recent files; false, with the previous file kept, when that fails.
    // A text that could not be read back is not written: its entry reads as the default, and a recent
    // file that cannot be stored is passed over.
    bool save(const QString &path) const;
    // Whether a load takes the text back as it was saved.
    static bool isStorable(const QString &text);

    const NamingInputs &inputs() const { return m_inputs; }
    void setInputs(const NamingInputs &inputs) { m_inputs = inputs; }

    // Most recent first. Not trimmed; only the first entries are saved.
    const QStringList &recentFiles() const { return m_recentFiles; }
    void setRecentFiles(const QStringList &paths) { m_recentFiles = paths; }
    // Puts the path at the head, moving it there when it is already in the list.
    void addRecentFile(const QString &path);

private:
    NamingInputs m_inputs = defaults();
    QStringList m_recentFiles;
};
