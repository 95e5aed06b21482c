#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// The name-list file: 32-bit little-endian words and nothing else.
//   word 0       magic 0x12345678
//   word 1       version << 16 | number of records
//   per record   family-name identifiers, 0; (version 3 only) identifiers of the family reading's kana, 0;
//                given-name entry identifiers, 0; flags (bit 0 male, bit 2 favourite); counting method 1 or 2
// The judgement is not stored; it is computed again when the names are loaded.
namespace NameListFileFormat {

constexpr std::int32_t MAGIC = 0x12345678;
constexpr int CURRENT_VERSION = 3;
constexpr std::int32_t MALE_FLAG = 1 << 0;
constexpr std::int32_t FAVOURITE_FLAG = 1 << 2;
// No real family name, reading or given name comes near this many characters; a longer run is a
// damaged record, refused before it can build a huge name or overflow a stroke sum.
constexpr std::size_t MAX_RUN_LENGTH = 64;

// What the probe makes of a file.
enum Probe {
    UNREADABLE = 0,
    OLDER_THAN_VERSION_1 = 1,
    VERSION_1 = 2,
    VERSION_2 = 3,
    VERSION_3 = 4,
    NEWER_THAN_VERSION_3 = 99,
};

inline int versionOf(std::int32_t header)
{
    return int(std::uint32_t(header) >> 16);
}
inline int countOf(std::int32_t header)
{
    return int(std::uint32_t(header) & 0xFFFF);
}

inline QString warningTitle()
{
    return QStringLiteral("警告");
}
// Shown for a file whose first word is not the magic.
QString notOurFileMessage();

} // namespace NameListFileFormat
