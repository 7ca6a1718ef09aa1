/*
 * Lays lane dashes, tram rails and the lines beside the tracks as thin flat faces just above the
 * ground. The constructor does all the work: it reads the streets, finds which of them the tram
 * follows, draws the tracks and then dashes the other asphalt streets. Each face goes through
 * strip, which puts it into the ground tile under its middle, and open_road decides where paint
 * must break.
 */
#include "road_markings.h"

#include <cmath>

#include "ground_faces.h"

namespace district_gen {

namespace {

// The length of a dash and also of the gap after it.
constexpr float DASH = 3.0f;
constexpr float LINE_WIDTH = 0.15f;
// Paint and rails are raised a little so that they do not lie in the same plane as the ground and
// flicker; the rails sit higher than the paint.
constexpr float PAINT_LIFT = 0.012f;
constexpr float RAIL_GAUGE = 1.44f;
constexpr float RAIL_WIDTH = 0.09f;
constexpr float RAIL_LIFT = 0.02f;
// The solid lines beside the tracks, out from the tram's line.
constexpr float TRACK_EDGE = 1.9f;

}  // namespace

// All streets must be read before anything is drawn, because open_road compares a point with every
// one of them.
RoadMarkings::RoadMarkings(const eng::Json& plan, const SurfacePainter& painter,
                           const GroundPalette& pal, GroundSurface& surface)
    : painter_(painter), pal_(pal), surface_(surface) {
    if (const eng::Json* ss = eng::json_arr(plan, "streets"))
        for (const auto& s : *ss)
            streets_.push_back({read_line(s.value("line", eng::Json())),
                                static_cast<float>(eng::json_num(s, "road", 6.0) / 2.0),
                                eng::json_str(s, "road_code", "a") == "a"});
    // The tram runs between the first two points of its line.
    std::vector<glm::vec2> track;
    if (const eng::Json* t = eng::json_obj(plan, "traffic"))
        if (t->contains("tram") && (*t)["tram"].is_object())
            track = read_line((*t)["tram"].value("points", eng::Json()));
    // One past the last index means no street. Passed on to open_road it excludes none, so every
    // street then breaks the track lines.
    size_t tram_street = streets_.size();
    if (track.size() >= 2) {
        glm::vec2 mid = (track[0] + track[1]) * 0.5f;
        // The tram belongs to a street whose line passes within 0.5 of the track's middle. If
        // several do, the last one is taken.
        for (size_t k = 0; k < streets_.size(); ++k)
            if (streets_[k].line.size() >= 2 && polyline_distance(mid, streets_[k].line) < 0.5f)
                tram_street = k;
        tram(track[0], track[1], tram_street);
    }
    for (size_t k = 0; k < streets_.size(); ++k)
        if (k != tram_street && streets_[k].asphalt) dashes(k);
}

// The face is level, at the ground height under its middle, so a long strip would cut into a slope
// or float above it. Strips of almost no length are dropped before the division by len.
void RoadMarkings::strip(glm::vec2 a, glm::vec2 b, float width, float lift, int mat) {
    glm::vec2 d = b - a;
    float len = std::hypot(d.x, d.y);
    if (len < 1e-3f) return;
    glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width / 2);
    const glm::vec2 mid = (a + b) * 0.5f;
    const float y = painter_.height_at(mid) + lift;
    face_toward(surface_.tile_at(mid),
                {{a.x + n.x, y, a.y + n.y},
                 {b.x + n.x, y, b.y + n.y},
                 {b.x - n.x, y, b.y - n.y},
                 {a.x - n.x, y, a.y - n.y}},
                {0, 1, 0}, mat);
}

// True on plain asphalt away from the other streets, so a zebra's code already stops the paint.
// With a road 6 wide, points nearer than 3.5 to that street's line are refused. The street being
// drawn is passed as own, or it would rule itself out.
bool RoadMarkings::open_road(glm::vec2 p, size_t own) const {
    if (painter_.code_at(p) != 'a') return false;
    for (size_t k = 0; k < streets_.size(); ++k)
        if (k != own && streets_[k].line.size() >= 2 &&
            polyline_distance(p, streets_[k].line) < streets_[k].half_road + 0.5f)
            return false;
    return true;
}

void RoadMarkings::dashes(size_t k) {
    const auto& line = streets_[k].line;
    for (size_t s = 1; s < line.size(); ++s) {
        glm::vec2 a = line[s - 1], d = line[s] - a;
        float len = std::hypot(d.x, d.y);
        if (len < 1e-3f) continue;
        d /= len;
        // On a segment 20 long the dashes start at 1.5, 7.5 and 13.5; one at 19.5 would run past
        // the end. The count starts afresh on each segment of the line.
        for (float t = DASH / 2; t + DASH <= len; t += 2 * DASH) {
            glm::vec2 p = a + d * t, q = a + d * (t + DASH);
            // The middle is tested too, since a dash can have both ends on open road and still lie
            // across something narrower than itself.
            if (open_road(p, k) && open_road(q, k) && open_road((p + q) * 0.5f, k))
                strip(p, q, LINE_WIDTH, PAINT_LIFT, pal_.marking);
        }
    }
}

void RoadMarkings::tram(glm::vec2 a, glm::vec2 b, size_t street) {
    glm::vec2 d = b - a;
    float len = std::hypot(d.x, d.y);
    if (len < 1e-3f) return;
    d /= len;
    const glm::vec2 n{-d.y, d.x};
    // Short pieces, so each lies in one tile and follows the ground under it;
    // the lines beside the tracks break where other streets cross.
    const float piece = 2.0f;
    // The last piece is cut to the end of the track: a length of 5 gives 0 to 2, 2 to 4 and 4 to
    // 5.
    for (float t = 0.0f; t < len; t += piece) {
        glm::vec2 p = a + d * t, q = a + d * std::min(len, t + piece);
        // The rails are laid without asking open_road, so they run on through crossings.
        for (float side : {-1.0f, 1.0f})
            strip(p + n * (side * RAIL_GAUGE / 2), q + n * (side * RAIL_GAUGE / 2), RAIL_WIDTH,
                  RAIL_LIFT, pal_.rail);
        // Both ends must be on open road, tested on the offset line itself rather than on the
        // tram's line, so one side can break while the other goes on.
        for (float side : {-1.0f, 1.0f}) {
            glm::vec2 pe = p + n * (side * TRACK_EDGE), qe = q + n * (side * TRACK_EDGE);
            if (open_road(pe, street) && open_road(qe, street))
                strip(pe, qe, LINE_WIDTH, PAINT_LIFT, pal_.marking);
        }
    }
}

}  // namespace district_gen
