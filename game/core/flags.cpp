/*
 * Sorts raw arguments into a map from flag name to values, which the lookups and harness checks
 * below then query.
 */
#include "game/core/flags.h"

namespace game {

Flags Flags::parse(const std::vector<std::string>& args) {
    Flags f;
    std::vector<std::string>* current = nullptr;
    for (const std::string& a : args) {
        if (a.rfind("--", 0) == 0) {
            // Map entries do not move when others are added, so `current` stays valid until the
            // next flag replaces it. Only a leading "--" starts a flag, so "-5" is stored as a
            // value.
            current = &f.flags_[a.substr(2)];
            current->clear();
        } else if (current) {
            current->push_back(a);
        }
    }
    return f;
}

bool Flags::has(std::string_view name) const {
    return flags_.find(name) != flags_.end();
}

const std::vector<std::string>& Flags::values(std::string_view name) const {
    // Shared empty list, so an absent flag can still return a reference.
    static const std::vector<std::string> none;
    auto it = flags_.find(name);
    return it == flags_.end() ? none : it->second;
}

std::string Flags::first(std::string_view name, std::string_view def) const {
    const auto& v = values(name);
    return v.empty() ? std::string(def) : v.front();
}

bool Flags::has_any(std::initializer_list<std::string_view> names) const {
    for (std::string_view n : names)
        if (has(n)) return true;
    return false;
}

void Flags::remove(std::string_view name) {
    if (auto it = flags_.find(name); it != flags_.end()) flags_.erase(it);
}

void Flags::set(std::string_view name) {
    flags_[std::string(name)].clear();
}

std::string harness_name(const Flags& flags) {
    // With several harness flags the order of PLAY_HARNESSES decides, not the command line.
    for (std::string_view h : PLAY_HARNESSES)
        if (flags.has(h)) return std::string(h);
    return flags.has("menushot") ? "menushot" : "";
}

bool plays_harness(const Flags& flags) {
    for (std::string_view h : PLAY_HARNESSES)
        if (flags.has(h)) return true;
    return false;
}

}  // namespace game
