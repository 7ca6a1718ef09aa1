#include "game/core/district_data.h"

namespace game {

namespace {
// Runs `parse` on one file unless there is nothing to parse, which is one
// fault rather than one per required key.
template <class T, class Parse>
T parse_file(const std::string& name, const eng::Json& json, DataFaults& faults, Parse parse) {
    if (!json.is_object()) {
        faults.errors.push_back(name + ": not a JSON object");
        return T{};
    }
    if (json.empty()) {
        faults.errors.push_back(name + ": missing or empty");
        return T{};
    }
    return parse(Field(json, name, faults));
}
}  // namespace

DistrictData parse_district(std::string_view id, const eng::Json& layout,
                            const eng::Json& population, const eng::Json& orders,
                            const eng::Json& events) {
    DistrictData d;
    d.id = std::string(id);
    DataFaults faults;
    d.layout = parse_file<Layout>(d.id + "_layout.json", layout, faults, parse_layout);
    d.population =
        parse_file<Population>(d.id + "_population.json", population, faults, parse_population);
    d.orders = parse_file<OrdersData>(d.id + "_orders.json", orders, faults, parse_orders);
    // Every key of the events file has a default, so an empty one is fine.
    if (events.is_object())
        d.events = parse_events(Field(events, d.id + "_events.json", faults));
    else
        faults.errors.push_back(d.id + "_events.json: not a JSON object");
    d.errors = std::move(faults.errors);
    d.warnings = std::move(faults.warnings);
    return d;
}

}  // namespace game
