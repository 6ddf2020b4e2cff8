// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_PINYINTABLE_H
#define TC_PINYINTABLE_H

#include <cstddef>
#include <cstdint>

namespace TC {

/**
 * The toneless pinyin readings of the CJK unified ideographs U+4E00 to
 * U+9FFF, and the simplified form of the traditional characters of U+3400 to
 * U+9FFF, generated at build time from Unihan_Readings.txt and
 * Unihan_Variants.txt by scripts/gen-pinyin-table.py (which says which fields
 * it takes).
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

constexpr char16_t kFoldFirst = 0x3400;
constexpr char16_t kFoldLast = 0x9FFF;

/**
 * The simplified forms: kFoldBits has a bit per character from kFoldFirst,
 * set for one that has a simplified form; kFoldRanks counts the bits set
 * before each word; kFoldTargets lists the forms in character order.
 */
extern const std::uint64_t kFoldBits[];
extern const std::uint16_t kFoldRanks[];
extern const char16_t kFoldTargets[];
extern const int kFoldCount;
/** Bytes of the three arrays above. */
extern const std::size_t kFoldBytes;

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

/**
 * The character that @p c is compared as: the simplified form of a
 * traditional character (國 gives 国), else @p c.
 */
inline char16_t simplified(char16_t c)
{
    if (c < kFoldFirst || c > kFoldLast)
        return c;
    const unsigned offset = unsigned(c - kFoldFirst);
    const std::uint64_t word = kFoldBits[offset / 64];
    const std::uint64_t bit = std::uint64_t(1) << (offset % 64);
    if (!(word & bit))
        return c;
    return kFoldTargets[kFoldRanks[offset / 64] + __builtin_popcountll(word & (bit - 1))];
}

} // namespace PinyinTable
} // namespace TC

#endif // TC_PINYINTABLE_H
