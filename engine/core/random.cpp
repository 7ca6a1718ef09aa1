/*
 * Produces a repeatable stream of 32-bit numbers and maps it to reals, ranges and weighted picks.
 * The ranged and weighted draws go through randf, which advances state_ twice through next_u32.
 */
#include "engine/core/random.h"

#include <random>

namespace eng {

void Rng::set_seed(uint64_t seed) {
    state_ = 0;
    // The low bit keeps inc_ odd, which the generator needs for its full period.
    inc_ = (seed << 1u) | 1u;
    next_u32();
    state_ += seed;
    next_u32();
}

uint32_t Rng::next_u32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Masking with 31 turns a shift by 32 into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double Rng::randf() {
    // 53 random bits mapped to [0, 1).
    uint64_t hi = next_u32();
    uint64_t v = (hi << 21) ^ next_u32();
    return static_cast<double>(v & ((1ULL << 53) - 1)) * 0x1.0p-53;
}

double Rng::randf_range(double lo, double hi) {
    return lo + (hi - lo) * randf();
}

int64_t Rng::randi_range(int64_t lo, int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    auto span = static_cast<double>(hi - lo) + 1.0;
    auto off = static_cast<int64_t>(randf() * span);
    return lo + (off > hi - lo ? hi - lo : off);
}

size_t Rng::index(size_t n) {
    return n == 0 ? 0 : static_cast<size_t>(randi_range(0, static_cast<int64_t>(n) - 1));
}

int Rng::weighted(const std::vector<double>& weights) {
    double total = 0.0;
    for (double w : weights)
        total += w > 0 ? w : 0;
    if (total <= 0) return -1;
    // With weights 1, 0, 3 and randf at 0.5, r is 2, drops to 1 past the first, skips the zero and
    // picks index 2.
    double r = randf() * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        double w = weights[i] > 0 ? weights[i] : 0;
        if (r < w) return static_cast<int>(i);
        r -= w;
    }
    // Rounding in the subtractions can leave r past the end, so the last positive weight is taken.
    for (size_t i = weights.size(); i-- > 0;)
        if (weights[i] > 0) return static_cast<int>(i);
    return -1;
}

Rng& global_rng() {
    static Rng rng(std::random_device{}());
    return rng;
}

}  // namespace eng
