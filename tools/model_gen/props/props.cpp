// Writes every prop and catalogues it.
#include "tools/model_gen/generators.h"
#include "tools/model_gen/props/street.h"

namespace model_gen {

void make_props(Output& out) {
    std::vector<PropMaker> all = street_props();
    for (auto& list : {greenery(), back_yard_props(), street_structures(), park_props(), parking_signs()})
        all.insert(all.end(), list.begin(), list.end());
    for (PropMaker& p : yard_props())
        all.push_back(std::move(p));
    for (const PropMaker& p : all) {
        // A prefix test: rfind limited to position 0 can match only at the start, so an id that
        // merely contains "tree" later on, as "street" does, is still catalogued as a plain prop.
        bool tree = p.id.rfind("tree", 0) == 0;
        out.write(p.make(), "props",
                  {.id = p.id,
                   .kind = tree ? "tree" : "prop",
                   .group = p.id == "fountain" ? "landmark" : "prop",
                   .points = p.points});
    }
}

}  // namespace model_gen
