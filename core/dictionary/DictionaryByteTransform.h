#pragma once

#include <cstdint>

// The reading and second text of every kanji dictionary record are stored with each byte mapped
// through this fixed table: the byte is XOR-ed with 0x5C and its nibbles are swapped. The packer
// applies encode, the program's reader decode; nothing else in the resources is transformed.
namespace DictionaryByteTransform {

constexpr std::uint8_t encode(std::uint8_t plain)
{
    const std::uint8_t mixed = plain ^ 0x5C;
    return std::uint8_t((mixed << 4) | (mixed >> 4));
}

constexpr std::uint8_t decode(std::uint8_t stored)
{
    const std::uint8_t swapped = std::uint8_t((stored << 4) | (stored >> 4));
    return swapped ^ 0x5C;
}

} // namespace DictionaryByteTransform
