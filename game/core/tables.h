#pragma once
// The constant rules of the game: districts, vehicle kinds, the shop, ranks,
// keepsakes, looks and prices. Every other part of the game reads these;
// nothing writes them.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace game {

struct DistrictInfo {
    std::string_view id;
    std::string_view title;        // full name: loading card, travel dialog, title menu
    std::string_view short_title;  // exit prompts
};

struct VehKind {
    std::string_view kind;
    std::string_view title;         // lower-case name used inside messages
    std::string_view on;            // phrase of the mount prompt
    std::string_view mode;          // movement mode
    double vmax;                    // m/s
    double accel;                   // m/s²
    double drain;                   // battery percent per metre; 0 for a kind without a battery
    std::string_view ban;           // surface codes the vehicle may not enter
    double r;                       // wheel radius, m
    glm::vec3 box;                  // collider width, height, length, m
    std::optional<glm::vec3> seat;  // seated courier offset (the car only)
};

enum class ShopKind { Vehicle, Upgrade, Gear, Helmet, Consumable };

struct ShopItem {
    std::string_view id;
    std::string_view name;
    double price;
    ShopKind kind;
    int max;  // highest level; 1 for everything but the two-level upgrades
    std::string_view desc;
};

struct Rank {
    long long xp;  // experience at which the rank is reached
    std::string_view title;
    std::string_view perk;
    double tip_mult;
};

struct Keepsake {
    std::string_view quest;  // id of the quest that awards it
    std::string_view title;
    std::string_view text;  // what the gift is and who gave it
};

extern const std::array<DistrictInfo, 4> DISTRICTS;
extern const std::array<VehKind, 5> VEH;
extern const std::array<ShopItem, 25> SHOP;
extern const std::array<Rank, 6> RANKS;
extern const std::array<Keepsake, 10> KEEPSAKES;
extern const std::array<std::string_view, 7> JACKETS;
extern const std::array<std::string_view, 4> BAGS;
extern const std::array<std::string_view, 4> HAIRS;

inline constexpr std::string_view BAG_GOLD = "#e0b040";
inline constexpr int VIP_RANK = 4;
inline constexpr double SCOOTER_RENT = 18.0;
inline constexpr double DREAM_PRICE = 1000.0;
inline constexpr double DREAM_RATING = 4.5;

struct VehRank {
    std::string_view kind;
    int rank;
};
// Rank gates of the vehicles that have one.
extern const std::array<VehRank, 3> VEH_RANK;
// Rank a vehicle kind needs before it can be bought (0 for none).
int veh_rank(std::string_view kind);

const DistrictInfo* find_district(std::string_view id);
const VehKind* find_veh(std::string_view kind);
const ShopItem* find_shop(std::string_view id);
const Keepsake* find_keepsake(std::string_view quest);

// Brand colours, 0..1 per channel.
constexpr glm::vec3 rgb_hex(uint32_t hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f};
}
inline constexpr glm::vec3 C_TURQ = rgb_hex(0x22b8b0);
inline constexpr glm::vec3 C_TURQ_D = rgb_hex(0x17807b);
inline constexpr glm::vec3 C_CREAM = rgb_hex(0xfbf3e2);
inline constexpr glm::vec3 C_INK = rgb_hex(0x2f2a33);
inline constexpr glm::vec3 C_CORAL = rgb_hex(0xef6a5b);
inline constexpr glm::vec3 C_SUN = rgb_hex(0xf6c945);
inline constexpr glm::vec3 C_MINT = rgb_hex(0x8fd3b0);
inline constexpr glm::vec3 C_SKY = rgb_hex(0x7ec3e8);

}  // namespace game
