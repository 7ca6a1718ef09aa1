/*
 * Turns the surface grid into a picture by working backwards from each pixel: the pixel gives its
 * cell, the cell's code gives a flat colour, and some codes then add a pattern or an outline. The
 * no-parking hatching comes last and covers whatever lies under it. Patterns are counted in
 * picture pixels rather than within the cell, so they run on unbroken from one cell to the next.
 */
#include "map_picture.h"

namespace district_gen {

namespace {

// The casts keep the low eight bits: 0xd8342c shifted by 8 is 0xd834, which leaves 0x34 for green.
// Alpha is fully opaque.
eng::Rgba8 rgb(uint32_t hex) {
    return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
            static_cast<uint8_t>(hex), 255};
}

const eng::Rgba8 INK = rgb(0x2f2a33);
const eng::Rgba8 WHITE = rgb(0xfbf3e2);
const eng::Rgba8 NO_PARKING = rgb(0xd8342c);

// A code without a case gets the same colour as the picture's background, and so does the '#' that
// stands for cells outside the grid.
eng::Rgba8 colour_of(char code) {
    switch (code) {
        case 'a':
            return rgb(0x5d5866);
        case 'z':
            return rgb(0x5d5866);
        case 's':
            return rgb(0xe8dcc4);
        case 'c':
            return rgb(0xd9b98f);
        case 'p':
            return rgb(0xf0dfae);
        case 'g':
            return rgb(0x8fd3b0);
        case 't':
            return rgb(0xcbb99a);
        case 'b':
        case 'q':
            return rgb(0xd6c8ab);
        case 'w':
        case 'o':  // a pond: nobody's route crosses it, the map shows water
            return rgb(0x5fb6dc);
        case 'h':
            return rgb(0xf2a594);
        default:
            return rgb(0xcfc2a8);
    }
}

// The sum is an int, so it is clamped before it can wrap: 240 + 28 stops at 255. Alpha is left
// alone.
eng::Rgba8 shade(eng::Rgba8 c, int d) {
    auto f = [d](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + d, 0, 255)); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

}  // namespace

eng::Image MapPicture::draw(const SurfacePainter& s, const std::vector<Rect>& zones) {
    const int W = s.w() * SCALE, H = s.h() * SCALE;
    eng::Image img(W, H, rgb(0xcfc2a8));
    // Neighbour lookups may step off the grid and get '#', so a building at the border still
    // receives its outline there.
    auto code = [&](int i, int j) {
        return (i < 0 || j < 0 || i >= s.w() || j >= s.h()) ? '#' : s.at(i, j);
    };
    for (int y = 0; y < H; ++y) {
        // Row 0 of the grid lies at the largest z, so it is drawn at the bottom.
        const int j = s.h() - 1 - y / SCALE, sy = y % SCALE;
        for (int x = 0; x < W; ++x) {
            const int i = x / SCALE, sx = x % SCALE;
            const char c = code(i, j);
            eng::Rgba8 px = colour_of(c);
            if (c == 'z') {
                // Stripes run with the traffic, across the way people walk.
                bool walk_vertical = (code(i, j - 1) == 'z') + (code(i, j + 1) == 'z') >=
                                     (code(i - 1, j) == 'z') + (code(i + 1, j) == 'z');
                // Bands are two pixels wide: k of 0 and 1 is white, 2 and 3 keeps the road colour.
                // With as many zebra neighbours one way as the other, the bands alternate down the
                // picture.
                int k = walk_vertical ? y : x;
                if ((k / 2) % 2 == 0) px = WHITE;
            } else if (c == 'c') {
                // A chequer of two by two pixel blocks.
                if (((x / 2) + (y / 2)) % 2 == 0) px = shade(px, -14);
            } else if (c == 't') {
                if (y % 2 == 0) px = shade(px, -30);
            } else if (c == 'w') {
                // The light pixels shift two to the left with each row: x = 0 and 11 in row 0, 9
                // and 20 in row 1. Ponds have another code and stay flat.
                if ((x + 2 * y) % 11 == 0) px = shade(px, 28);
            } else if (c == 'h') {
                // Ink where the building meets anything else.
                bool edge = (sx == 0 && code(i - 1, j) != 'h') ||
                            (sx == SCALE - 1 && code(i + 1, j) != 'h') ||
                            (sy == 0 && code(i, j + 1) != 'h') ||
                            (sy == SCALE - 1 && code(i, j - 1) != 'h');
                // j falls as y grows, so the cell above on the picture is j + 1 and the one below
                // is j - 1.
                if (edge) px = INK;
            }
            // The pixel's centre on the ground: the picture's top is the grid's
            // smallest z.
            const glm::vec2 at{s.origin().x + (x + 0.5f) * s.cell() / SCALE,
                               s.origin().y - s.h() * s.cell() + (y + 0.5f) * s.cell() / SCALE};
            // Diagonal bands: where x + y is 0 or 1 the pixel is red, from 2 to 5 it is left, and
            // so on every six.
            for (const Rect& z : zones)
                if (z.contains(at) && ((x + y) / 2) % 3 == 0) px = NO_PARKING;
            img.set_pixel(x, y, px);
        }
    }
    return img;
}

}  // namespace district_gen
