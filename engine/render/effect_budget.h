#pragma once
// Which screen effects a quality level pays for. The environment and the
// camera say how an effect looks; this says whether it runs at all, so
// that quality 0 and the low-end path cost little beyond the scene itself.
#include <string_view>

namespace eng {

struct EffectBudget {
    bool glow = false;
    int glow_levels = 0;  // blur levels of the glow, each half the size of the last
    bool ssao = false;
    int ssao_samples = 0;
    bool dof = false;
    int msaa = 0;           // samples of the main window's 3D picture
    bool cheap_aa = false;  // edge smoothing where multisampling is too dear
    // Edge softening of a picture drawn at half size, cheaper again.
    bool soft_edges = false;
};

// 0: edge softening only; 1: glow and 2x multisampling; 2: also
// ambient occlusion and depth of field. On the low-end path multisampling,
// ambient occlusion and depth of field are off, and quality 1 and 2 smooth
// edges cheaply instead. On a software rasteriser multisampling and glow
// are off as well.
EffectBudget effect_budget(int quality, bool low_end, bool software = false);

// Whether the GL renderer string names a rasteriser that runs on the CPU.
bool is_software_rasteriser(std::string_view renderer);

// The multisampling an off-screen view asking for `samples` gets.
int view_msaa(int samples, bool low_end);

}  // namespace eng
