#pragma once
// Seeded random streams. Draws that must repeat within a day use a stream
// seeded from the day; the sequence is fixed by our own generator (PCG32)
// and our own range mapping, so it is the same on every platform.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Rng {
  public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { set_seed(seed); }
    void set_seed(uint64_t seed);

    uint32_t next_u32();
    // Uniform in [0, 1).
    double randf();
    // Uniform in [lo, hi).
    double randf_range(double lo, double hi);
    // Uniform integer in [lo, hi], both ends included.
    int64_t randi_range(int64_t lo, int64_t hi);
    // Index in [0, n); n must be above 0.
    size_t index(size_t n);
    // Index drawn by non-negative weights; -1 when all are zero.
    int weighted(const std::vector<double>& weights);

    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[index(v.size())];
    }

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

// The process-wide unseeded stream, for draws that need not repeat.
Rng& global_rng();

}  // namespace eng
