#pragma once
// The sizes of the desktop icon and how one picture becomes each of them.
#include <string>

#include "engine/gfx/image.h"

namespace app_icon {

// The hicolor theme's application sizes the menus and docks of today ask
// for; the last one is the size the emblem is drawn at.
inline constexpr int SIZES[] = {48, 64, 128, 256, 512};

// "64x64.png": the install lays them out as hicolor/<N>x<N>/apps/.
std::string file_name(int size);
// The square picture averaged down to size x size: each pixel is the
// area-weighted mean of the source pixels it covers, colours weighted by
// their opacity so transparent pixels lend no colour to the edges.
eng::Image shrink(const eng::Image& square, int size);

}  // namespace app_icon
