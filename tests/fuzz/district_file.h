#pragma once
// One of a district's four files from the fuzzer, the other three empty:
// each file is read on its own, so the faults found are that file's.
#include "fuzz_input.h"
#include "game/core/district_data.h"

namespace fuzz {

enum class DistrictFile { Layout, Population, Orders, Events };

inline int read_district_file(DistrictFile which, const uint8_t* data, size_t size) {
    quiet_log();
    auto parsed = eng::parse_json(text_of(data, size), "district file");
    const eng::Json json = parsed ? *parsed : eng::Json();
    const eng::Json empty = eng::Json::object();
    auto pick = [&](DistrictFile f) -> const eng::Json& { return f == which ? json : empty; };
    (void)game::parse_district("fuzz", pick(DistrictFile::Layout), pick(DistrictFile::Population),
                               pick(DistrictFile::Orders), pick(DistrictFile::Events));
    return 0;
}

}  // namespace fuzz
