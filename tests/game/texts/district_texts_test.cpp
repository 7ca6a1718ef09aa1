// Every text the generated district files put before the player — places,
// dishes, addresses and plates, customers' names and lines, quests, event
// banners, chapter titles and exits — read by the checks of text_checks.h.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "tests/game/texts/text_checks.h"

namespace game::test {
namespace {

// The name is put together from both parts, so "old_town" and "orders" give
// levels/old_town_orders.json. A file that does not load becomes an empty object, which lets the
// lookups fall back to their defaults; the count in the test below is what notices the loss.
eng::Json level_file(const std::string& district, const char* part) {
    auto j = eng::load_json_file(eng::data_dir() / "levels" / (district + "_" + part + ".json"));
    return j ? *j : eng::Json::object();
}

// The texts of a district, each with where it comes from.
std::vector<std::pair<std::string, std::string>> shown_texts(const std::string& d) {
    std::vector<std::pair<std::string, std::string>> out;
    // Values that are not strings are passed over without a fault, so a number or a null in a
    // text's place adds nothing to the list.
    auto add = [&](const std::string& where, const eng::Json& v) {
        if (v.is_string()) out.emplace_back(where, v.get<std::string>());
    };
    const eng::Json orders = level_file(d, "orders"), events = level_file(d, "events"),
                    layout = level_file(d, "layout");
    // Named, so the loops below never walk a temporary that is gone.
    const eng::Json restaurants = orders.value("restaurants", eng::Json::object()),
                    lines = orders.value("random_lines", eng::Json::object()),
                    quests = orders.value("quests", eng::Json::object()),
                    exits = layout.value("district", eng::Json::object())
                                .value("exits", eng::Json::array());
    // A dish is an array whose second element is its text: ["a", "Пицца", 5] would add "Пицца"
    // under the restaurant's id. Shorter arrays and other shapes are skipped.
    for (const auto& [id, r] : restaurants.items()) {
        add(id, r["name"]);
        for (const auto& item : r.value("items", eng::Json::array()))
            if (item.is_array() && item.size() > 1) add(id, item[1]);
    }
    // value() returns the array itself, and the loop keeps it alive while walking it, so it needs
    // no name; calling items() on such a temporary would not keep it. Every door is taken to have
    // a label, while the plate is optional and checked for first.
    for (const auto& door : orders.value("doors", eng::Json::array())) {
        add("door", door["label"]);
        if (door.contains("plate_text")) add("plate", door["plate_text"]);
    }
    for (const auto& r : orders.value("regulars", eng::Json::array())) {
        add("regular", r["name"]);
        for (const auto& line : r.value("lines", eng::Json::array()))
            add("regular", line);
    }
    // Each trait maps to a list of lines, and the trait serves as the source shown with a fault.
    for (const auto& [trait, said] : lines.items())
        for (const auto& line : said)
            add(trait, line);
    for (const auto& [id, q] : quests.items()) {
        add(id, q["title"]);
        add(id, q["text"]);
    }
    for (const auto& e : events.value("events", eng::Json::array())) {
        add("event", e["title"]);
        add("event", e["text"]);
    }
    // Chapters are plain strings in the events file, unlike the events, which are objects with a
    // title and a text.
    for (const auto& c : events.value("chapters", eng::Json::array()))
        add("chapter", c);
    for (const auto& x :
         layout.value("district", eng::Json::object()).value("exits", eng::Json::array()))
        add("exit", x["label"]);
    return out;
}

TEST(DistrictTexts, ReadRightInEveryDistrict) {
    // The folder has to be set before the first district is read, since level_file() asks for it
    // on each call.
    if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
    for (const char* d : {"old_town", "city", "berezki"}) {
        SCOPED_TRACE(d);
        const auto texts = shown_texts(d);
        // Without this floor, a district whose files failed to load would give an empty list and
        // pass, as the loop below would have nothing to check.
        EXPECT_GT(texts.size(), 100u) << "the district's files were read";
        // The texts are read as for a keyboard player, and each fault is added without stopping,
        // so one run reports them for all three districts.
        for (const auto& [where, text] : texts)
            for (const std::string& fault : misreadings(text, false))
                ADD_FAILURE() << where << ": " << fault;
    }
}

}  // namespace
}  // namespace game::test
