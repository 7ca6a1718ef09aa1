/*
 * Checks a parsed command line against the flags named in the help text and reads flags that carry
 * a count. The text is scanned once into a sorted list of names. Each given flag is looked up
 * there, and one that is not found is measured by edit distance against the whole list to offer a
 * likely spelling. Problems come back as strings for the caller to show; nothing here logs, or
 * changes the flags passed in.
 */
#include "game/core/flag_help.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

// This text is also data: known_flags() takes a name from wherever two dashes are followed by a
// lowercase letter or digit, prose included. Mentioning a flag in a description is therefore
// enough to make it accepted.
constexpr std::string_view HELP = R"(Usage: courier [flags]

Game:
  --play              skip the title menu and go straight to play
  --newgame           with a flag that goes to play: start from a fresh state
  --district ID       at boot, play this district (old_town, city, berezki, gastro)
  --quality N         graphics quality for this run: 0 low, 1 medium, 2 high
  --touch             touch controls whatever the settings say
  --snow              every day is a snow day
  --nodof             no depth-of-field blur on the courier camera

Developer harnesses (all but the menushot go straight to play; they run on a
fixed 1/60 s step, leave the window mode alone and never take the pointer;
all but the tour keep their saves in harness/<name>/ under the user folder):
  --autotest          plays a fresh game through the injected input and checks
                      its rules; writes report.json (and screenshots when it
                      draws) and exits 0 all passed, 1 a check failed, 2 hung
    --only4           only the vehicle trips in every district
    --only5           only the order checks
    --only7           only the city-life checks
    --only10          only the travel between linked districts
    --dbgtrip         log every autopilot trip
  --soak              the courier rides on between kitchens and doors; once a
                      game minute frame times, physics and render ms, draws,
                      triangles, memory, people, cars, falls and rescues go to
                      soak.csv and soak.json; exits 1 on growing memory or a
                      courier that stands for 60 s
    --bisect          same-seed segments: all on, each switch off alone, all
                      off; prints what each feature costs a frame
    --dbgcars         log the cars on the road once a game minute
  --tour [SPOT...]     plays the real save (writing nothing): at each spot (a
                      marker, counter_ID, exit_ID, a door id or x,z,yaw; by
                      default the markers, counters, exits and a few doors)
                      a PNG at 10:00, 19:30, 22:00, in rain and in snow
    --vertical        720x1280 (with --menushot: portrait sizes)
  --trailer           chapter 5 filmed by a scripted camera without the
                      interface: orbit, tracking, crane, time-lapse; a PNG a
                      frame at a fixed 1/30 s
  --menushot DIR      the title menu without and with a save, the settings,
                      the new game's question and the loading card at three
                      window sizes (or --width by --height), as PNGs in DIR;
                      then exits
  --out DIR           where a harness writes (default: its user folder)
  Tour, trailer and menushot draw: run them with --offscreen.
  Feature switches: --nofx (no ambient effects) --noglow --nonpc (no people)
  --noshadow --trimesh (whole triangle-mesh building colliders)

Program:
  --headless          no window and no GL; frames back to back on a fixed step
  --offscreen         render without a display (SDL offscreen driver)
  --frames N          quit after N frames
  --width N --height N  the window's size in pixels (an upright phone at
                      pixel ratio 3: --width 1170 --height 2532)
  --screenshot FILE   save the last frame as PNG
  --dump-state        print the game state after start-up as JSON and exit
  --help              print this and exit
)";

// Edits (insertions, deletions, substitutions) between two names.
size_t edit_distance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough: before pass i, row[j] holds the distance from the first
    // i - 1 characters of `a` to the first j of `b`. The starting row is 0, 1, 2 and so on, the
    // insertions needed from an empty name.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Keep the old row[j] before it is overwritten, since the next column needs it as its
            // diagonal.
            size_t above = row[j];
            // In order: drop a character of `a`, insert one of `b`, or go diagonally, which costs
            // 1 only when the characters differ. "frame" to "frames" gives 1; "widht" to "width"
            // gives 2, as a swap counts as two substitutions.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string_view flag_help() {
    return HELP;
}

const std::vector<std::string>& known_flags() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        auto name_char = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
        for (size_t at = HELP.find("--"); at != std::string_view::npos; at = HELP.find("--", at)) {
            // Step over the two dashes; `at` is now the start of the name and `end` runs to its
            // last character. Inner dashes belong to it, so "--dump-state" yields "dump-state".
            size_t end = at += 2;
            while (end < HELP.size() && (name_char(HELP[end]) || HELP[end] == '-'))
                ++end;
            if (end > at && name_char(HELP[at])) out.emplace_back(HELP.substr(at, end - at));
            at = end;
        }
        std::sort(out.begin(), out.end());
        // A flag can be mentioned several times, as --width is. unique() drops only neighbouring
        // repeats, so the sort must come first; the binary search in unknown_flag_warnings() needs
        // that order too.
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return names;
}

std::vector<std::string> unknown_flag_warnings(const Flags& flags) {
    const auto& known = known_flags();
    std::vector<std::string> out;
    for (const auto& entry : flags.all()) {
        const std::string& name = entry.first;
        if (std::binary_search(known.begin(), known.end(), name)) continue;
        std::string line = "unknown flag --" + name + " ignored";
        // On a tie the first name in sorted order wins: "only1" is one edit from "only10",
        // "only4", "only5" and "only7", and "only10" is suggested.
        auto nearest = std::min_element(known.begin(), known.end(), [&](auto& a, auto& b) {
            return edit_distance(name, a) < edit_distance(name, b);
        });
        // Two edits catch a typo or a missing plural without suggesting
        // an unrelated flag for a made-up word.
        if (nearest != known.end() && edit_distance(name, *nearest) <= 2)
            line += " (did you mean --" + *nearest + "?)";
        out.push_back(line);
    }
    return out;
}

std::optional<FlagCount> count_flag(const Flags& flags, const std::string& name) {
    if (!flags.has(name)) return std::nullopt;
    // Held in a local because `end` points into this buffer and is compared with its end below.
    const std::string v = flags.first(name);
    long long n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be used up: "60" gives 60, while "60fps" stops at the "f" and is
    // refused. A flag without a value, a number too big for long long, 0 and negatives get the
    // same message.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n <= 0)
        return FlagCount{0, "--" + name + " takes a whole number above 0 (got \"" + v + "\")"};
    return FlagCount{n, ""};
}

}  // namespace game
