/*
 * Reads pair kerning out of a font's raw GPOS table. The constructor follows the 'kern' features
 * to their lookups and records the byte offsets of the pair subtables in subtables_. adjust() then
 * asks lookup_pair() for each of them in turn and caches the sum, while coverage_index() and
 * glyph_class() decode the two helper tables it relies on. All values are big-endian and in font
 * units.
 */
#include "engine/ui/gpos_kerning.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace eng {

namespace {
constexpr uint16_t LOOKUP_PAIR = 2;
constexpr uint16_t LOOKUP_EXTENSION = 9;
constexpr uint16_t VALUE_X_ADVANCE = 0x0004;

// Each set bit of the format stands for one 16-bit field. Format 0x0005 has two fields, so its
// record takes 4 bytes.
int value_record_size(uint16_t format) {
    return 2 * std::popcount(static_cast<unsigned>(format & 0xff));
}
// Byte offset of the x advance inside a value record of this format.
int x_advance_offset(uint16_t format) {
    // Only fields with lower bits come before the x advance: with 0x0005 that is one, so the
    // offset is 2.
    return 2 * std::popcount(static_cast<unsigned>(format & (VALUE_X_ADVANCE - 1)));
}
}  // namespace

uint16_t GposKerning::u16(size_t at) const {
    // Reading past the end gives 0, so in a truncated table counts become empty and searches find
    // nothing, without a check at every call.
    if (at + 2 > data_.size()) return 0;
    return static_cast<uint16_t>((data_[at] << 8) | data_[at + 1]);
}

uint32_t GposKerning::u32(size_t at) const {
    return (static_cast<uint32_t>(u16(at)) << 16) | u16(at + 2);
}

GposKerning::GposKerning(std::vector<uint8_t> table) : data_(std::move(table)) {
    // Anything but major version 1 leaves subtables_ empty, and adjust() then returns 0.
    if (data_.size() < 10 || u16(0) != 1) return;
    size_t features = u16(6), lookups = u16(8);
    std::vector<uint16_t> indices;
    for (size_t i = 0, n = u16(features); i < n; ++i) {
        // A feature record is 6 bytes: a 4-byte tag and an offset counted from the start of the
        // feature list, not of the table.
        size_t rec = features + 2 + i * 6;
        if (u32(rec) != 0x6B65726E) continue;  // 'kern'
        size_t feature = features + u16(rec + 4);
        for (size_t k = 0, m = u16(feature + 2); k < m; ++k)
            indices.push_back(u16(feature + 4 + k * 2));
    }
    // Several scripts often name the same lookup. Sorting and removing duplicates visits each
    // once, in the order of the lookup list.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    size_t lookup_count = u16(lookups);
    for (uint16_t li : indices) {
        if (li >= lookup_count) continue;
        size_t lookup = lookups + u16(lookups + 2 + li * 2u);
        uint16_t type = u16(lookup);
        for (size_t s = 0, n = u16(lookup + 4); s < n; ++s) {
            size_t sub = lookup + u16(lookup + 6 + s * 2);
            uint16_t sub_type = type;
            // An extension subtable is a wrapper: it holds the real type and a 32-bit offset
            // counted from its own start, for data beyond the reach of 16 bits.
            if (type == LOOKUP_EXTENSION) {
                sub_type = u16(sub + 2);
                sub = sub + u32(sub + 4);
            }
            if (sub_type == LOOKUP_PAIR && sub < data_.size()) subtables_.push_back(sub);
        }
    }
}

// Returns the glyph's position in the coverage table, or -1 when it is not covered. Format 1 is a
// sorted glyph list, searched by halves. Format 2 has ranges with a starting index: in a range of
// 10 to 20 that starts at 5, glyph 13 gives 8.
int GposKerning::coverage_index(size_t cov, uint32_t glyph) const {
    uint16_t format = u16(cov);
    size_t n = u16(cov + 2);
    if (format == 1) {
        size_t lo = 0, hi = n;
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            uint16_t g = u16(cov + 4 + mid * 2);
            if (g == glyph) return static_cast<int>(mid);
            if (g < glyph)
                lo = mid + 1;
            else
                hi = mid;
        }
    } else if (format == 2) {
        for (size_t i = 0; i < n; ++i) {
            size_t r = cov + 4 + i * 6;
            if (glyph >= u16(r) && glyph <= u16(r + 2))
                return static_cast<int>(u16(r + 4) + (glyph - u16(r)));
        }
    }
    return -1;
}

// A glyph the table does not list belongs to class 0, which is a real class with its own cells,
// not an error. Format 1 is an array from a first glyph on: with start 30, glyph 32 reads the
// third entry.
int GposKerning::glyph_class(size_t cd, uint32_t glyph) const {
    uint16_t format = u16(cd);
    if (format == 1) {
        uint16_t start = u16(cd + 2), count = u16(cd + 4);
        if (glyph >= start && glyph < static_cast<uint32_t>(start) + count)
            return u16(cd + 6 + (glyph - start) * 2);
    } else if (format == 2) {
        for (size_t i = 0, n = u16(cd + 2); i < n; ++i) {
            size_t r = cd + 4 + i * 6;
            if (glyph >= u16(r) && glyph <= u16(r + 2)) return u16(r + 4);
        }
    }
    return 0;
}

// Returns the change to the left glyph's advance. `found` tells a pair that is listed with 0 from
// one this subtable does not know, and adjust() stops only on the former.
int GposKerning::lookup_pair(size_t sub, uint32_t left, uint32_t right, bool& found) const {
    uint16_t format = u16(sub);
    int cov = coverage_index(sub + u16(sub + 2), left);
    if (cov < 0) return 0;
    uint16_t vf1 = u16(sub + 4), vf2 = u16(sub + 6);
    int rec1 = value_record_size(vf1), rec2 = value_record_size(vf2);
    bool has_x = (vf1 & VALUE_X_ADVANCE) != 0;
    int xoff = x_advance_offset(vf1);
    if (format == 1) {
        if (static_cast<size_t>(cov) >= u16(sub + 8)) return 0;
        size_t set = sub + u16(sub + 10 + static_cast<size_t>(cov) * 2);
        // Each entry holds the right glyph's index and both value records. The second record is
        // not used, but its size counts towards the step: formats 0x0004 and 0 give 4 bytes.
        size_t stride = 2 + static_cast<size_t>(rec1 + rec2);
        size_t lo = 0, hi = u16(set);
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            size_t r = set + 2 + mid * stride;
            uint16_t g = u16(r);
            if (g == right) {
                found = true;
                // The stored value is signed: 0xFFCE means -50.
                return has_x ? static_cast<int16_t>(u16(r + 2 + static_cast<size_t>(xoff))) : 0;
            }
            if (g < right)
                lo = mid + 1;
            else
                hi = mid;
        }
    } else if (format == 2) {
        int c1 = glyph_class(sub + u16(sub + 8), left);
        int c2 = glyph_class(sub + u16(sub + 10), right);
        int n1 = u16(sub + 12), n2 = u16(sub + 14);
        if (c1 >= n1 || c2 >= n2) return 0;
        // A covered left glyph with classes in range always has a cell, so the pair counts as
        // found even if the cell holds 0.
        found = true;
        // The cells form a matrix after a 16-byte header, one row per left class. With n2 = 5,
        // classes 2 and 3 and 2-byte cells, the cell is number 13, at byte 16 + 26 = 42.
        size_t r = sub + 16 +
                   (static_cast<size_t>(c1) * n2 + static_cast<size_t>(c2)) *
                       static_cast<size_t>(rec1 + rec2);
        return has_x ? static_cast<int16_t>(u16(r + static_cast<size_t>(xoff))) : 0;
    }
    return 0;
}

int GposKerning::adjust(uint32_t left, uint32_t right) const {
    if (subtables_.empty()) return 0;
    uint64_t key = (static_cast<uint64_t>(left) << 32) | right;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    int total = 0;
    for (size_t sub : subtables_) {
        bool found = false;
        total += lookup_pair(sub, left, right, found);
        // Within one lookup the first subtable that knows the pair decides;
        // fonts keep their kerning in one lookup, so stop at the first hit.
        if (found) break;
    }
    // Pairs without kerning are cached as 0 too, which spares them the search through all
    // subtables next time.
    cache_.emplace(key, total);
    return total;
}

}  // namespace eng
