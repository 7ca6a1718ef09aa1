#pragma once
// The command-line options the samples that shoot the city share: where
// the pictures go, off screen or in a window, the window size and the hour.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sample {

struct ViewOptions {
    std::string out;
    float hour = 12.0f;
    bool offscreen = false;
    int width = 1280, height = 720;
};

// Reads the shared option at argv[i], moving i past its value; false when
// argv[i] is not one of them.
inline bool read_view_option(int argc, char** argv, int& i, ViewOptions& o) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--out")
        o.out = next();
    else if (a == "--hour")
        o.hour = std::strtof(next(), nullptr);
    else if (a == "--offscreen")
        o.offscreen = true;
    else if (a == "--size")
        std::sscanf(next(), "%dx%d", &o.width, &o.height);
    else
        return false;
    return true;
}

}  // namespace sample
