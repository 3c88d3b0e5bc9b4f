// The carrier's landing signal officer: the call-the-ball call as the
// user's aircraft enters the groove, then glide path, angle of attack and
// line-up corrections every five seconds.
#include <cmath>
#include <string>

#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/world/atc.h"
#include "simulator/world/atc_util.h"

using namespace atc_util;

void LSO_respond() {
  if (!ret_xz_inreg(env.boat_x[0], env.boat_z[0])) return;
  // The aircraft itself, not the viewpoint, from the deck 17 m above the
  // carrier's origin: from a chase or tower view the camera would be judged.
  const double dx = flt[0].dob_x - env.boat_x[0];
  const double dy = flt[0].dob_y - env.boat_y[0] - 17.0;
  const double dz = flt[0].dob_z - env.boat_z[0];
  const double dis = std::sqrt(dx * dx + dz * dz) * con.mtrstonm;
  const double brng = std::atan2(-dx, dz) * 180.0 / M_PI;
  const double gs = std::atan2(dy, dis * con.nmtomtrs) * 180.0 / M_PI;
  const float landing_heading = env.boat_psi[0] - 8.0f;  // the angled deck
  const float delbrng = wrap180((float)brng - landing_heading);
  const float delpsi = wrap180(flt[0].psi - landing_heading);

  const bool in_groove = std::fabs(delbrng) < 15.0f && std::fabs(delpsi) < 15.0f && gs >= 1.0 && gs <= 9.0 &&
                         dis >= 0.1 && dis <= 5.0;
  if (!in_groove) {
    atc.car_in_groove = 0;
    return;
  }
  if (!atc.car_in_groove) {
    std::string call = "Call the ball, I L S 1 0 8 point 0 0, heading ";
    app_heading_string(&call, cut(landing_heading), 1);
    SPEECH_speakstring(call, 1);
    atc.car_in_groove = 1;
    return;
  }
  if (veh[0].has_collective) return;
  const bool lo = gs < 2.0, hi = gs > 6.0;
  const bool fast = flt[0].alpha < 6.0f, slow = flt[0].alpha > 12.0f;
  const bool left = delbrng > 3.0f, rigt = delbrng < -3.0f;
  const char* call = nullptr;
  if (dis < 0.25) {
    if (hi || lo)
      call = "Wave Off!";
    else if (fast)
      call = "Attitude!";
  } else if (hi) {
    call = "Power Off";
  } else if (lo) {
    call = "Power";
  } else if (fast) {
    call = "Power Off";
  } else if (slow) {
    call = "Power";
  } else if (left) {
    call = "Right for line up";
  } else if (rigt) {
    call = "Come left";
  }
  if (call) SPEECH_speakstring(call, 1);
}
