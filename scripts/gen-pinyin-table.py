#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
"""Writes the per-character tables of the tree's search as C++ source: the
pinyin readings and the simplified form of each traditional character.

Input: Unihan_Readings.txt and Unihan_Variants.txt (plain or .bz2), as
Debian's unicode-data ships them.
Output: one .cpp defining the arrays declared in tree/search/PinyinTable.h.

Readings of a character, tone marks stripped (u-umlaut written v), duplicates
dropped, the customary reading first:
  - kMandarin (the customary reading), kXHC1983 and kTGHZ2013 (the modern
    standard dictionaries, which list the common readings of polyphones such
    as 行 hang/xing, 长 chang/zhang, 厦 xia/sha) and kHanyuPinlu (readings
    found in a frequency corpus);
  - kHanyuPinyin only for a character that none of those four gives: its
    dictionary keeps archaic readings (行 xing4, 重 tong) that would make
    names match letters no reader types.

Simplified forms (kSimplifiedVariant, and kTraditionalVariant read the other
way), for U+3400 to U+9FFF: a character folds to its first simplified form in
that range, unless it is a simplified form itself (乾 stays, being both 干's
traditional form and a character of its own; 國 becomes 国). The search
looks up the readings of the simplified form, so a traditional character is
spelled as its simplified form is; a simplified form without readings takes
those of its traditional forms.
"""
import bz2
import sys
import unicodedata

FIRST, LAST = 0x4E00, 0x9FFF
FOLD_FIRST, FOLD_LAST = 0x3400, 0x9FFF
MODERN = ("kMandarin", "kXHC1983", "kTGHZ2013", "kHanyuPinlu")
FALLBACK = "kHanyuPinyin"
NONE = 0xFFFF
LIST_FLAG = 0x8000


def toneless(reading):
    out = []
    for ch in unicodedata.normalize("NFD", reading.lower()):
        if ch == "\u0308":  # diaeresis: u-umlaut is typed as v
            if out and out[-1] == "u":
                out[-1] = "v"
        elif "a" <= ch <= "z":
            out.append(ch)
    return "".join(out)


def readings_of(value):
    """Readings of one field value: "wàn mò", "0802.110:mò 1185.040:wàn",
    "fā(4834) fa(174)", "10009.030:wàn,mò"."""
    result = []
    for token in value.split():
        token = token.split("(")[0]
        if ":" in token:
            token = token.split(":", 1)[1]
        for reading in token.split(","):
            syllable = toneless(reading)
            if syllable:
                result.append(syllable)
    return result


def unihan_lines(path, wanted):
    """(code point, field, value) of the lines of @p path whose field is in @p wanted."""
    opener = bz2.open if path.endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as source:
        for line in source:
            if not line.startswith("U+"):
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            if field in wanted:
                yield int(code[2:], 16), field, value


def load(path):
    fields = {}
    for cp, field, value in unihan_lines(path, MODERN + (FALLBACK,)):
        if FIRST <= cp <= LAST:
            fields.setdefault(cp, {})[field] = value
    return fields


def load_simplified(path):
    """Character -> its simplified forms (itself among them if it is one), in Unihan's order."""
    forms = {}
    for cp, field, value in unihan_lines(path, ("kSimplifiedVariant", "kTraditionalVariant")):
        others = [int(token[2:].split("<")[0], 16) for token in value.split()]
        if field == "kSimplifiedVariant":
            forms.setdefault(cp, []).extend(others)
        else:
            # cp is the simplified form of each of these (and of itself, if listed).
            for other in others:
                forms.setdefault(other, []).append(cp)
    return {cp: list(dict.fromkeys(f)) for cp, f in forms.items()}


def folds(forms):
    """Traditional character -> the simplified character it is compared as."""
    result = {}
    for cp, simplified in forms.items():
        if not FOLD_FIRST <= cp <= FOLD_LAST or cp in simplified:
            continue
        inside = [s for s in simplified if FOLD_FIRST <= s <= FOLD_LAST]
        if inside:
            result[cp] = inside[0]
    # A simplified form that is itself folded further (rare chains): fold to the end.
    for cp in result:
        seen = {cp}
        while result[cp] in result and result[cp] not in seen:
            seen.add(result[cp])
            result[cp] = result[result[cp]]
    return result


def table(fields):
    per_char = {}
    for cp, values in fields.items():
        chosen = []
        for field in MODERN:
            chosen += readings_of(values.get(field, ""))
        if not chosen:
            chosen = readings_of(values.get(FALLBACK, ""))
        unique = list(dict.fromkeys(chosen))
        if unique:
            per_char[cp] = unique
    return per_char


def share_readings(per_char, fold):
    """Gives a simplified form without readings those of its traditional forms."""
    for source, target in sorted(fold.items()):
        if FIRST <= target <= LAST and target not in per_char and source in per_char:
            per_char[target] = list(per_char[source])


def fold_arrays(fold):
    """A bit per character of FOLD_FIRST..FOLD_LAST (it folds), the set bits
    before each 64-bit word, and the simplified forms in character order."""
    words = (FOLD_LAST - FOLD_FIRST + 1 + 63) // 64
    bits, ranks, targets = [0] * words, [], []
    for cp in range(FOLD_FIRST, FOLD_LAST + 1):
        if cp in fold:
            bits[(cp - FOLD_FIRST) // 64] |= 1 << ((cp - FOLD_FIRST) % 64)
            targets.append(fold[cp])
    count = 0
    for word in bits:
        ranks.append(count)
        count += bin(word).count("1")
    return bits, ranks, targets


def c_array(ctype, name, values, per_line=16):
    lines = ["extern const %s %s[%d] = {" % (ctype, name, len(values))]
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: gen-pinyin-table.py Unihan_Readings.txt[.bz2] Unihan_Variants.txt[.bz2] output.cpp")
    per_char = table(load(sys.argv[1]))
    fold = folds(load_simplified(sys.argv[2]))
    share_readings(per_char, fold)
    fold_bits, fold_ranks, fold_targets = fold_arrays(fold)
    syllables = sorted({s for readings in per_char.values() for s in readings})
    ids = {s: i for i, s in enumerate(syllables)}
    if len(syllables) >= LIST_FLAG:
        sys.exit("too many syllables")

    starts, text = [], ""
    for s in syllables:
        starts.append(len(text))
        text += s
    starts.append(len(text))

    chars, lists = [], []
    for cp in range(FIRST, LAST + 1):
        readings = per_char.get(cp)
        if not readings:
            chars.append(NONE)
        elif len(readings) == 1:
            chars.append(ids[readings[0]])
        else:
            if len(lists) >= LIST_FLAG - 1:
                sys.exit("reading lists too long for 15-bit offsets")
            chars.append(LIST_FLAG | len(lists))
            lists.append(len(readings))
            lists += [ids[r] for r in readings]

    size = len(text) + 2 * (len(starts) + len(chars) + len(lists))
    fold_size = 8 * len(fold_bits) + 2 * (len(fold_ranks) + len(fold_targets))
    out = [
        "// Generated by scripts/gen-pinyin-table.py from Unihan_Readings.txt and",
        "// Unihan_Variants.txt; do not edit.",
        "// %d characters with readings, %d of them with more than one; %d syllables; %d bytes."
        % (len(per_char), sum(1 for r in per_char.values() if len(r) > 1), len(syllables), size),
        "// %d traditional characters folded to simplified ones; %d bytes." % (len(fold), fold_size),
        '#include "PinyinTable.h"',
        "",
        "namespace TC {",
        "namespace PinyinTable {",
        "",
        'extern const char kSyllableText[%d] = "%s";' % (len(text) + 1, text),
        c_array("std::uint16_t", "kSyllableStart", starts),
        c_array("std::uint16_t", "kCharReadings", chars),
        c_array("std::uint16_t", "kReadingLists", lists or [0]),
        "extern const int kSyllableCount = %d;" % len(syllables),
        "extern const std::size_t kTableBytes = %d;" % size,
        "",
        c_array("std::uint64_t", "kFoldBits", ["0x%xu" % w for w in fold_bits], per_line=4),
        c_array("std::uint16_t", "kFoldRanks", fold_ranks),
        c_array("char16_t", "kFoldTargets", ["0x%X" % t for t in fold_targets] or [0], per_line=12),
        "extern const int kFoldCount = %d;" % len(fold),
        "extern const std::size_t kFoldBytes = %d;" % fold_size,
        "",
        "} // namespace PinyinTable",
        "} // namespace TC",
        "",
    ]
    with open(sys.argv[3], "w", encoding="utf-8") as target:
        target.write("\n".join(out))


if __name__ == "__main__":
    main()
