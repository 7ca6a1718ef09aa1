#pragma once
// The keys the game cannot do without, per district file: a missing one is
// a build failure naming the file and the key path, not a surprise in play.
#include "engine/core/json.h"
#include "report.h"

namespace district_gen {

void check_required_keys(const eng::Json& layout, const eng::Json& population,
                         const eng::Json& orders, const eng::Json& events, Report& report);

}  // namespace district_gen
