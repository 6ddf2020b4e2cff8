// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_PINYINTABLE_H
#define TC_PINYINTABLE_H

#include <cstddef>
#include <cstdint>

namespace TC {

/**
 * The toneless pinyin readings of the CJK unified ideographs U+4E00 to
 * U+9FFF, generated at build time from Unihan_Readings.txt by
 * scripts/gen-pinyin-table.py (which says which fields it takes).
 *
 * A syllable is a run of lower-case letters, u-umlaut written v ("lv" for
 * 绿). kCharReadings holds one entry per character: 0xFFFF for none, a
 * syllable number below 0x8000 for a character with one reading, or 0x8000
 * plus an offset into kReadingLists, where a count is followed by that many
 * syllable numbers, the customary reading first.
 */
namespace PinyinTable {

constexpr char16_t kFirst = 0x4E00;
constexpr char16_t kLast = 0x9FFF;

extern const char kSyllableText[];
extern const std::uint16_t kSyllableStart[];
extern const std::uint16_t kCharReadings[];
extern const std::uint16_t kReadingLists[];
extern const int kSyllableCount;
/** Bytes of all the arrays above: what the table adds to the library. */
extern const std::size_t kTableBytes;

/** A syllable's letters: a view into kSyllableText. */
struct Syllable
{
    const char *text;
    int size;
};

inline Syllable syllable(std::uint16_t id)
{
    return {kSyllableText + kSyllableStart[id], int(kSyllableStart[id + 1] - kSyllableStart[id])};
}

/**
 * The readings of @p c: sets @p ids to its syllable numbers and returns how
 * many there are (0 for a character outside the table or without a reading).
 */
inline int readings(char16_t c, const std::uint16_t **ids)
{
    if (c < kFirst || c > kLast)
        return 0;
    const std::uint16_t *entry = &kCharReadings[c - kFirst];
    if (*entry == 0xFFFF)
        return 0;
    if (*entry < 0x8000) {
        *ids = entry;
        return 1;
    }
    const std::uint16_t *list = &kReadingLists[*entry & 0x7FFF];
    *ids = list + 1;
    return *list;
}

} // namespace PinyinTable
} // namespace TC

#endif // TC_PINYINTABLE_H
