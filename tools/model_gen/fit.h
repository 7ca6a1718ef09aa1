#pragma once
// Where a rider touches a vehicle, in the vehicle's model space. The vehicle
// models are built around these points and the riding poses reach for them,
// so a courier sits on every saddle and holds every handlebar.
#include <glm/vec3.hpp>

namespace model_gen::fit {

// Bicycle and e-bike; the moped shares the seat, bar and foot height so the
// resting bike pose ("ride_bike_idle", crank level) fits it too.
inline constexpr glm::vec3 SADDLE_TOP{0.0f, 0.88f, -0.27f};
inline constexpr glm::vec3 BOTTOM_BRACKET{0.0f, 0.28f, -0.10f};
inline constexpr float CRANK_LENGTH = 0.17f;
inline constexpr float PEDAL_X = 0.11f;  // each foot's distance from the frame's centre line
inline constexpr glm::vec3 GRIP_LEFT{0.27f, 1.02f, 0.30f};
inline constexpr float MOPED_FLOOR = 0.27f;  // top of the moped's footboard

// Kick scooter: both feet on the deck, one ahead of the other.
inline constexpr float SCOOTER_DECK = 0.20f;
inline constexpr glm::vec3 SCOOTER_FRONT_FOOT{0.05f, SCOOTER_DECK, 0.06f};
inline constexpr glm::vec3 SCOOTER_BACK_FOOT{-0.07f, SCOOTER_DECK, -0.22f};
inline constexpr glm::vec3 SCOOTER_GRIP_LEFT{0.24f, 1.08f, 0.30f};

// Seat height of benches, chairs and the car seat ("sit"). In the car the
// courier is moved to the seat offset, so the car's seat sits at this
// height above the car's origin at that offset.
inline constexpr float SEAT_HEIGHT = 0.45f;
inline constexpr glm::vec3 CAR_SEAT_OFFSET{0.32f, 0.0f, -0.22f};

}  // namespace model_gen::fit
