// Writes every vehicle and catalogues it.
#include "tools/model_gen/generators.h"
#include "tools/model_gen/vehicles/bikes.h"
#include "tools/model_gen/vehicles/small_electrics.h"
#include "tools/model_gen/vehicles/traffic.h"

namespace model_gen {

// The lambda fixes what all twelve entries share, so each call gives only a model, an id and its
// tags.
void make_vehicles(Output& out) {
    auto put = [&out](const eng::meshgen::Model& m, const char* id, std::vector<std::string> tags) {
        out.write(m, "vehicles",
                  {.id = id, .kind = "vehicle", .group = "", .tags = std::move(tags)});
    };
    // The flag to make_bike separates the plain bicycle from the electric one, and only the latter
    // is tagged electric.
    put(make_bike(false), "bicycle", {"player"});
    put(make_bike(true), "ebike", {"player", "electric"});
    put(make_scooter(), "scooter", {"player", "electric"});
    put(make_moped(), "moped", {"player", "electric"});
    put(make_ecar(), "ecar", {"player", "electric"});
    // Nothing loops over TrafficCar, so a new kind is not written until it gets its own line here.
    put(make_traffic_car(TrafficCar::Sedan), "car_sedan", {"traffic"});
    put(make_traffic_car(TrafficCar::Hatch), "car_hatch", {"traffic"});
    put(make_traffic_car(TrafficCar::Van), "car_van", {"traffic"});
    put(make_traffic_car(TrafficCar::Taxi), "taxi", {"traffic"});
    put(make_traffic_car(TrafficCar::Police), "car_police", {"traffic"});
    put(make_bus(), "bus", {"traffic"});
    put(make_tram(), "tram", {"tram"});
}

}  // namespace model_gen
