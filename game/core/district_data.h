#pragma once
// A district's four data files in typed form, with every fault found while
// reading them. A district with errors cannot be played: the game refuses it
// with a message instead of building a broken scene.
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/core/events_data.h"
#include "game/core/layout_data.h"
#include "game/core/orders_data.h"
#include "game/core/population_data.h"

namespace game {

struct DistrictData {
    std::string id;
    Layout layout;
    Population population;
    OrdersData orders;
    EventsData events;
    // "<file>: <key path> <what is wrong>", in file order.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    bool ok() const { return errors.empty(); }
};

// A district's four files as read (each an object, whatever was on disk) and
// their typed form.
struct DistrictFiles {
    eng::Json layout = eng::Json::object();
    eng::Json population = eng::Json::object();
    eng::Json orders = eng::Json::object();
    eng::Json events = eng::Json::object();
    DistrictData data;
};

// The four files of district `id` as parsed JSON (a file that is missing or
// not JSON is expected as an empty object or null: both are reported).
DistrictData parse_district(std::string_view id, const eng::Json& layout,
                            const eng::Json& population, const eng::Json& orders,
                            const eng::Json& events);

}  // namespace game
