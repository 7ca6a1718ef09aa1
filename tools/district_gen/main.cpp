// district_gen: expands every district description under
// <content>/districts/<id>/ into <assets>/levels/<id>_layout.json,
// _population.json, _orders.json, _events.json, the map picture and the
// ground model, checks the result and fails the build with one line per
// fault. A district whose
// inputs (and this program) are unchanged since the last run is skipped.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "description.h"
#include "district_builder.h"
#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "map_picture.h"
#include "model_catalogue.h"
#include "required_keys.h"
#include "self_check.h"

namespace fs = std::filesystem;
using namespace district_gen;

namespace {

// Both paths start empty, and parse_args uses that emptiness to tell that a flag was not given.
struct Args {
    fs::path assets, content;
};

// Arguments are read as flag and value pairs in either order, and a flag given twice keeps its
// last value. An unknown flag or an absent path returns false, which makes main print the usage
// line and leave with 2.
bool parse_args(int argc, char** argv, Args& a) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--assets"))
            a.assets = argv[i + 1];
        else if (!std::strcmp(argv[i], "--content"))
            a.content = argv[i + 1];
        else
            return false;
    }
    return !a.assets.empty() && !a.content.empty();
}

// The order matters: main pairs these names by index with its own array of JSON parts. up_to_date
// goes through the same list, so a name added here needs its part there too.
const char* OUTPUTS[] = {"layout", "population", "orders", "events"};

// For the id "x" and the part "layout" this gives levels/x_layout.json.
fs::path out_file(const fs::path& levels, const std::string& id, const char* part) {
    return levels / (id + "_" + part + ".json");
}

// The program's own build takes part in the stamp, so a rebuilt generator
// regenerates every district. Its size and time stand for its bytes: reading
// and digesting a sanitizer build on every run would cost more than the run.
std::string self_digest() {
    std::error_code ec;
    // The link resolves to the running binary on Linux. Where it cannot be read the digest is
    // empty, and the stamp then rests on the catalogue and the description alone.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    auto size = fs::file_size(exe, ec);
    auto time = fs::last_write_time(exe, ec).time_since_epoch().count();
    return exe.string() + ":" + std::to_string(size) + ":" + std::to_string(time);
}

// The stamp is compared as a whole string, so any difference means a rebuild, and so does a
// missing stamp. The outputs are looked for as well, because a matching stamp says nothing about a
// file deleted since; only their presence is tested, not their contents.
bool up_to_date(const fs::path& levels, const std::string& id, const std::string& stamp) {
    auto old = eng::read_text(levels / ("." + id + ".stamp"));
    if (!old || *old != stamp) return false;
    for (const char* part : OUTPUTS)
        if (!fs::exists(out_file(levels, id, part))) return false;
    return fs::exists(levels / (id + "_map.png")) && fs::exists(levels / (id + "_ground.gltf"));
}

// Every exit needs an arrival point on the far side, and this side needs
// one for coming back; districts not generated yet are not checked.
// Returns the districts with such a fault.
std::set<std::string> check_exits(const std::map<std::string, eng::Json>& layouts,
                                  std::vector<std::string>& faults) {
    // A district can be named here although it was up to date and has nothing waiting to be
    // written. Its fault still makes the run fail.
    std::set<std::string> failed;
    for (const auto& [id, layout] : layouts) {
        // value() returns a copy that the reference keeps alive, and the empty defaults let a
        // layout without these sections pass as one with no exits.
        const eng::Json& district = layout.value("district", eng::Json::object());
        const eng::Json& entries = district.value("entries", eng::Json::object());
        for (const auto& x : district.value("exits", eng::Json::array())) {
            std::string to = eng::json_str(x, "to");
            // This half needs only the district's own layout, so it is tested before the other one
            // is looked up. If a has an exit to b, then a must have an entry named b.
            if (!entries.contains(to)) {
                faults.push_back(id + ": the exit to «" + to + "» has no entry back from it here");
                failed.insert(id);
            }
            // The layouts hold districts that passed their own checks or were loaded back as up to
            // date. A neighbour that failed is absent, so its fault does not bring a second one
            // here.
            auto other = layouts.find(to);
            if (other == layouts.end()) continue;
            if (!other->second.value("district", eng::Json::object())
                     .value("entries", eng::Json::object())
                     .contains(id)) {
                faults.push_back(id + ": the exit to «" + to + "» arrives nowhere: " + to +
                                 " has no entry from " + id);
                failed.insert(id);
            }
        }
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parse_args(argc, argv, args)) {
        std::fprintf(stderr, "usage: district_gen --assets <dir> --content <dir>\n");
        return 2;
    }
    const fs::path levels = args.assets / "levels";
    std::error_code ec;
    // An error is not acted on here; if the folder cannot be used, the writes below fail and are
    // reported by district.
    fs::create_directories(levels, ec);
    const ModelCatalogue models = ModelCatalogue::load(args.assets);
    if (!models.present())
        std::fprintf(stderr,
                     "district_gen: no model catalogue in %s; using the usual model paths\n",
                     args.assets.string().c_str());
    const std::string tool = self_digest();

    std::vector<fs::path> dirs;
    for (const auto& e : fs::directory_iterator(args.content / "districts", ec))
        if (e.is_directory()) dirs.push_back(e.path());
    // Directory iteration has no fixed order, so sorting keeps the build order and the order of
    // the messages the same from run to run.
    std::sort(dirs.begin(), dirs.end());

    // Build and check every district first, then the exits between them,
    // and write only the districts with no fault.
    std::vector<std::string> faults;
    std::map<std::string, eng::Json> layouts;
    // built, descriptions and stamps are parallel: they are filled together, and index k means the
    // same district in all three.
    std::vector<std::unique_ptr<DistrictBuilder>> built;
    std::vector<Description> descriptions;
    std::vector<std::string> stamps;
    for (const fs::path& dir : dirs) {
        Report report(dir.filename().string());
        Description d = Description::load(dir, report);
        // The whole catalogue text goes into the digest, so a change to any one model regenerates
        // every district, including those that do not use it.
        const std::string stamp = eng::md5_hex(tool + models.text() + d.source_text);
        // The report is asked first, so a description with faults is never passed over as up to
        // date.
        if (report.ok() && up_to_date(levels, d.id, stamp)) {
            // A skipped district still lends its layout to check_exits, since a rebuilt neighbour
            // may lead to it.
            if (auto l = eng::load_json_file(out_file(levels, d.id, "layout"))) layouts[d.id] = *l;
            std::printf("district_gen: %s is up to date\n", d.id.c_str());
            continue;
        }
        if (report.ok()) {
            auto b = std::make_unique<DistrictBuilder>(d, models, report);
            // The self check runs only when the required keys are all there, so a missing key is
            // reported by its path before the deeper checks read the data.
            check_required_keys(b->layout(), b->population(), b->orders(), b->events(), report);
            if (report.ok())
                SelfCheck(b->layout(), b->population(), b->orders(), b->footprints(), b->gates(),
                          b->ground_model().model(), report);
            if (report.ok()) {
                layouts[d.id] = b->layout();
                built.push_back(std::move(b));
                descriptions.push_back(std::move(d));
                stamps.push_back(stamp);
            }
        }
        faults.insert(faults.end(), report.faults().begin(), report.faults().end());
    }
    // This has to wait until the loop above is done, because an exit is checked against the
    // layouts of both its ends.
    std::set<std::string> failed = check_exits(layouts, faults);
    for (size_t k = 0; k < built.size(); ++k) {
        const DistrictBuilder& b = *built[k];
        const std::string& id = descriptions[k].id;
        // A district that is sound by itself is held back when its exits do not match, while the
        // others are still written.
        if (failed.count(id)) continue;
        const eng::Json* parts[] = {&b.layout(), &b.population(), &b.orders(), &b.events()};
        bool written = true;
        // The write stands on the left of the && so that it is attempted even after an earlier one
        // failed; the other way round, one failure would skip the remaining files. The picture and
        // the ground model below follow the same pattern.
        for (size_t p = 0; p < std::size(OUTPUTS); ++p)
            written = eng::write_text_atomic(out_file(levels, id, OUTPUTS[p]),
                                             parts[p]->dump(1) + "\n") &&
                      written;
        written = MapPicture::draw(b.surface(), b.zones()).save_png(levels / (id + "_map.png")) &&
                  written;
        written = b.ground_model().write(levels / (id + "_ground.gltf")) && written;
        // The stamp goes last and only after every output was written. After a failed write the
        // new stamp is not stored, so the next run with the same inputs does not take the district
        // for finished.
        if (written) written = eng::write_text_atomic(levels / ("." + id + ".stamp"), stamps[k]);
        if (!written)
            faults.push_back(id + ": cannot write the district files under " + levels.string());
        std::printf("district_gen: %s: %zu doors, %zu models, %dx%d cells\n", id.c_str(),
                    b.orders()["doors"].size(), b.layout()["instances"].size(), b.surface().w(),
                    b.surface().h());
    }
    for (const std::string& f : faults)
        std::fprintf(stderr, "district_gen: %s\n", f.c_str());
    if (!faults.empty()) {
        std::fprintf(stderr, "district_gen: %zu fault(s); a district with faults was not written\n",
                     faults.size());
        // One fault anywhere gives 1, even though the districts without faults have been written
        // by now.
        return 1;
    }
    return 0;
}
