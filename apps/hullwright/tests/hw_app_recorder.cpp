// The recording versions of the pass and the derived quantities, for the
// tests of the commands and files: the pass notes the design it shows, the
// derived quantities count their calls.
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/tests/hw_support.h"
#include "frame/hl_app.h"
#include "platform/hl_types.h"

void APPLICATION_update() {
  auto& names = hw_support::shown();
  const std::string now(veh[0].name, strnlen(veh[0].name, sizeof veh[0].name));
  if (names.empty() || names.back() != now) names.push_back(now);
}
void update_plane_specs() { hw_support::rec().specs++; }
