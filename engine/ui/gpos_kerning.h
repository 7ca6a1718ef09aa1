#pragma once
// Pair kerning read from an OpenType GPOS table ('kern' feature, pair
// adjustment lookups). Modern fonts carry their kerning only there, and
// FreeType on its own reads just the old 'kern' table.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class GposKerning {
  public:
    GposKerning() = default;
    // `table` is the raw GPOS table; an empty or malformed one kerns nothing.
    explicit GposKerning(std::vector<uint8_t> table);

    bool empty() const { return subtables_.empty(); }
    // Horizontal advance adjustment of the first glyph, in font units.
    int adjust(uint32_t left, uint32_t right) const;

  private:
    uint16_t u16(size_t at) const;
    uint32_t u32(size_t at) const;
    int coverage_index(size_t coverage, uint32_t glyph) const;
    int glyph_class(size_t class_def, uint32_t glyph) const;
    int lookup_pair(size_t sub, uint32_t left, uint32_t right, bool& found) const;

    std::vector<uint8_t> data_;
    std::vector<size_t> subtables_;  // offsets of pair-adjustment subtables
    mutable std::unordered_map<uint64_t, int> cache_;
};

}  // namespace eng
