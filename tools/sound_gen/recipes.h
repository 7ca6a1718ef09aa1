#pragma once
// Every sound the game plays by name, each made by one function.
#include <cmath>
#include <string>
#include <vector>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

struct Recipe {
    std::string name;
    Buffer (*make)();
    bool loop;  // loops are written 16-bit mono and must repeat seamlessly
};

std::vector<Recipe> interface_recipes();
std::vector<Recipe> street_recipes();
std::vector<Recipe> loop_recipes();

inline double midi_hz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace sound_gen
