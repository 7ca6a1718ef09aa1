#pragma once
// Launch flags: "--name value value --other" becomes name -> [value, value],
// other -> []. Arguments before the first flag are ignored, and a flag given
// twice keeps the values of its last occurrence.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Flags {
  public:
    static Flags parse(const std::vector<std::string>& args);

    bool has(std::string_view name) const;
    // The values of a flag; empty when it has none or is absent.
    const std::vector<std::string>& values(std::string_view name) const;
    // The first value, or `def` when there is none.
    std::string first(std::string_view name, std::string_view def = "") const;
    bool has_any(std::initializer_list<std::string_view> names) const;
    void remove(std::string_view name);
    // Present with no values (a harness switching a feature for a run).
    void set(std::string_view name);

    const std::map<std::string, std::vector<std::string>, std::less<>>& all() const {
        return flags_;
    }

  private:
    std::map<std::string, std::vector<std::string>, std::less<>> flags_;
};

// The developer harnesses that go straight to play and run unattended: they
// leave the window mode alone and never take the pointer.
inline constexpr std::string_view PLAY_HARNESSES[] = {"autotest", "tour", "trailer", "soak"};
// The harness the flags start ("" for none); menushot is one too, though
// it stays on the title menu.
std::string harness_name(const Flags& flags);
bool plays_harness(const Flags& flags);

}  // namespace game
