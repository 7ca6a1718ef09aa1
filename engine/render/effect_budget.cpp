#include "engine/render/effect_budget.h"

#include <algorithm>

namespace eng {

EffectBudget effect_budget(int quality, bool low_end) {
    EffectBudget b;
    if (quality <= 0) return b;
    b.glow = true;
    b.glow_levels = quality >= 2 ? 3 : 2;
    b.msaa = low_end ? 0 : 2;
    b.cheap_aa = low_end;
    if (quality >= 2 && !low_end) {
        b.ssao = true;
        b.ssao_samples = 12;
        b.dof = true;
    }
    return b;
}

int view_msaa(int samples, bool low_end) {
    if (low_end || samples < 2) return 0;
    return std::min(samples, 4);
}

}  // namespace eng
