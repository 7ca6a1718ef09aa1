#include "engine/render/effect_budget.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace eng {

EffectBudget effect_budget(int quality, bool low_end, bool software) {
    EffectBudget b;
    if (quality <= 0) {
        // The lowest quality draws the city at half size: the steps along
        // its edges are two pixels tall, and smoothing them there is cheap.
        b.soft_edges = true;
        return b;
    }
    low_end = low_end || software;
    b.glow = !software;
    b.glow_levels = software ? 0 : quality >= 2 ? 3 : 2;
    b.msaa = low_end ? 0 : 2;
    b.cheap_aa = low_end;
    if (quality >= 2 && !low_end) {
        b.ssao = true;
        b.ssao_samples = 12;
        b.dof = true;
    }
    return b;
}

bool is_software_rasteriser(std::string_view renderer) {
    std::string name(renderer);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

int view_msaa(int samples, bool low_end) {
    if (low_end || samples < 2) return 0;
    return std::min(samples, 4);
}

}  // namespace eng
