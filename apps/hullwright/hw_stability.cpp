// The artificial stability and autopilot constants window: tab 0 the
// low-speed and high-speed stability systems under a summary in words, tab 1
// the design's own autopilot constants.
#include <cmath>
#include <limits>
#include <string>

#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"


namespace hw_stability {
// Lays out and runs the two tabs that edit the stability and autopilot constants of veh[0]. The
// positions, labels and fields of the rows live in constant tables, and each tab walks its tables
// and hands the rows to HW_row one by one. The stability tab also puts the current values into
// three sentences and, once its rows have run, keeps each high-speed threshold above its low-speed
// partner. Two flags in the design decide which rows appear.
const hw_spot kPosition = {80, 615, 0, 0};
// The low-speed rows: while the system tracks pitch and roll, then while it
// tracks their rates. The heading rows are the same in both.
const hw_row kLoPosition[kLoPositionRows] = {
    {{80, 565, 3, 0}, 'n', 0, 0, 387, HW_FIELD(ASlo_max_the)},
    {{230, 565, 5, 4}, 'n', 0, 0, 389, HW_FIELD(ASlo_the_k)},
    {{440, 565, 5, 4}, 'n', 0, 0, 276, HW_FIELD(ASlo_thedot_k)},
    {{800, 565, 4, 0}, 'n', 0, 0, 268, HW_FIELD(ASlo_the_V)},
    {{80, 515, 3, 0}, 'n', 0, 0, 271, HW_FIELD(ASlo_max_psidot)},
    {{440, 515, 5, 4}, 'n', 0, 0, 277, HW_FIELD(ASlo_psidot_k)},
    {{800, 515, 4, 0}, 'n', 0, 0, 268, HW_FIELD(ASlo_psi_V)},
    {{80, 465, 3, 0}, 'n', 0, 0, 388, HW_FIELD(ASlo_max_phi)},
    {{230, 465, 5, 4}, 'n', 0, 0, 390, HW_FIELD(ASlo_phi_k)},
    {{440, 465, 5, 4}, 'n', 0, 0, 278, HW_FIELD(ASlo_phidot_k)},
    {{800, 465, 4, 0}, 'n', 0, 0, 268, HW_FIELD(ASlo_phi_V)},
};
// Pitch and roll lose their angle limits and angle gains here and get rate limits instead. The
// rate gains and the three speeds are the same fields as in kLoPosition, so their values carry
// over when the mode is switched.
const hw_row kLoRate[kLoRateRows] = {
    {{80, 565, 3, 0}, 'n', 0, 0, 270, HW_FIELD(ASlo_max_thedot)},
    {{440, 565, 5, 4}, 'n', 0, 0, 276, HW_FIELD(ASlo_thedot_k)},
    {{800, 565, 4, 0}, 'n', 0, 0, 268, HW_FIELD(ASlo_the_V)},
    {{80, 515, 3, 0}, 'n', 0, 0, 271, HW_FIELD(ASlo_max_psidot)},
    {{440, 515, 5, 4}, 'n', 0, 0, 277, HW_FIELD(ASlo_psidot_k)},
    {{800, 515, 4, 0}, 'n', 0, 0, 268, HW_FIELD(ASlo_psi_V)},
    {{80, 465, 3, 0}, 'n', 0, 0, 272, HW_FIELD(ASlo_max_phidot)},
    {{440, 465, 5, 4}, 'n', 0, 0, 278, HW_FIELD(ASlo_phidot_k)},
    {{800, 465, 4, 0}, 'n', 0, 0, 268, HW_FIELD(ASlo_phi_V)},
};
// Pitch has two sets of rows, one for G and one for alpha, but a single speed. AShi_the_V stands
// on the alpha line and serves both, which is why the G line has no speed of its own and why the
// summary quotes that field twice.
const hw_row kHigh[kHighRows] = {
    {{80, 385, 3, 1}, 'n', 0, 0, 524, HW_FIELD(AShi_max_G)},
    {{230, 385, 5, 4}, 'n', 0, 0, 525, HW_FIELD(AShi_G_k)},
    {{440, 385, 5, 4}, 'n', 0, 0, 354, HW_FIELD(AShi_Gdot_k)},
    {{80, 335, 3, 0}, 'n', 0, 0, 273, HW_FIELD(AShi_max_alpha)},
    {{230, 335, 5, 4}, 'n', 0, 0, 279, HW_FIELD(AShi_alpha_k)},
    {{440, 335, 5, 4}, 'n', 0, 0, 281, HW_FIELD(AShi_alphadot_k)},
    {{800, 335, 4, 0}, 'n', 0, 0, 269, HW_FIELD(AShi_the_V)},
    {{80, 285, 3, 0}, 'n', 0, 0, 274, HW_FIELD(AShi_max_beta)},
    {{230, 285, 5, 4}, 'n', 0, 0, 280, HW_FIELD(AShi_beta_k)},
    {{440, 285, 5, 4}, 'n', 0, 0, 282, HW_FIELD(AShi_betadot_k)},
    {{800, 285, 4, 0}, 'n', 0, 0, 269, HW_FIELD(AShi_psi_V)},
    {{80, 235, 3, 0}, 'n', 0, 0, 275, HW_FIELD(AShi_max_phidot)},
    {{440, 235, 5, 4}, 'n', 0, 0, 283, HW_FIELD(AShi_phidot_k)},
    {{800, 235, 4, 0}, 'n', 0, 0, 269, HW_FIELD(AShi_phi_V)},
};

const hw_spot kCustom = {40, 665, 0, 0};
// These rows carry their label and help in the table itself, split by the bar, and have -1 where
// the stability rows have a text number. Rows of kind 'r' come with a lower and an upper bound,
// such as 1 and 999, while rows of kind 'n' have 0 for both.
const hw_row kAutopilot[kAutopilotRows] = {
    {{150, 615, 3, 2}, 'n', 0, 0, -1,
     HW_LFIELD("throttle control to apply per second|(ratio, where 1.0 applies full authority per second... smaller "
           "numbers apply throttle slower)",
           ott_asi_ratio)},
    {{550, 615, 3, 0}, 'n', 0, 0, -1,
     HW_LFIELD("speed prediction|(how far in advance to predict the speed to start adjusting the throttle, seconds)",
           ott_asi_sec_into_future)},
    {{550, 565, 3, 0}, 'r', 1, 999, -1,
     HW_LFIELD("speed error for full throttle|(how many knots off speed you have to be to apply full throttle "
           "difference, knots)",
           ott_asi_kts_off_for_full_def)},
    {{150, 465, 3, 2}, 'n', 0, 0, -1, HW_LFIELD("roll authority to Aviora default|(ratio)", ott_phi_ratio)},
    {{450, 465, 3, 0}, 'n', 0, 0, -1,
     HW_LFIELD("roll prediction|(how far into the future to look to anticipate reaction, seconds)",
           ott_phi_sec_into_future)},
    {{450, 415, 3, 0}, 'r', 1, 999, -1,
     HW_LFIELD("roll tune-time|(how long to take to apply fine-tuning, seconds)", ott_phi_sec_to_tune)},
    {{800, 465, 3, 0}, 'r', 1, 999, -1,
     HW_LFIELD("roll error for full aileron|(how much error will result in full deflection, degrees)",
           ott_phi_deg_off_for_full_def)},
    {{450, 365, 3, 0}, 'n', 0, 0, -1,
     HW_LFIELD("localizer CDI deflection prediction|(seconds)", ott_def_sec_into_future)},
    {{450, 315, 3, 0}, 'r', 1, 999, -1,
     HW_LFIELD("localizer CDI deflection tune-time|(how long to take to apply fine-tuning, seconds)",
           ott_def_sec_to_tune)},
    {{800, 365, 3, 0}, 'r', 1, 999, -1,
     HW_LFIELD("localizer CDI deflection for full aileron|(how much error will result in full deflection, degrees)",
           ott_def_dot_off_for_full_def)},
    {{150, 215, 3, 2}, 'n', 0, 0, -1, HW_LFIELD("pitch authority to Aviora default|(ratio)", ott_the_ratio)},
    {{450, 215, 3, 0}, 'n', 0, 0, -1,
     HW_LFIELD("pitch prediction|(how far into the future to look to anticipate reaction, seconds)",
           ott_the_sec_into_future)},
    {{450, 165, 3, 0}, 'r', 1, 999, -1,
     HW_LFIELD("pitch tune-time|(how long to take to apply fine-tuning, seconds)", ott_the_sec_to_tune)},
    {{800, 215, 3, 0}, 'r', 1, 999, -1,
     HW_LFIELD("pitch error for full elevator|(how much error will result in full deflection, degrees)",
           ott_the_deg_off_for_full_def)},
    {{450, 115, 3, 2}, 'r', 0.01f, 9.99f, -1,
     HW_LFIELD("pitch degrees per knot|(how many degrees to change pitch per knot offset for speed-hold-with-pitch "
           "operations)",
           ott_the_deg_per_kt)},
    {{450, 65, 3, 0}, 'r', 0.01f, 9.99f, -1,
     HW_LFIELD("pitch damping|(how far into the future to look to anticipate vertical speed based on pitch rate, "
           "seconds)",
           ott_vvi_sec_into_future)},
};

// A loaded design may hold anything: a value that is no number or does not
// fit an int shows as 0 instead of a conversion with no defined result.
std::string number(float value) {
  std::string s;
  // The fraction is dropped, not rounded, so 12.9 shows as 12 and -0.5 as 0. The work is done in
  // double because a float cannot hold the largest int: it would round up to 2147483648, and a
  // value of that size would pass the test and then overflow the cast.
  const double v = std::trunc((double)value);
  const bool fits = std::isfinite(v) && v >= (double)std::numeric_limits<int>::min() &&
                    v <= (double)std::numeric_limits<int>::max();
  int_to_str(fits ? (int)v : 0, s, 1);
  return s;
}

std::array<std::string, 3> summary(const veh_struct& v) {
  // Each sentence is a chain of numbered texts with values set between them, so the order of the
  // numbers is the order of the words. Gains are multiplied by 100 before the fraction goes, since
  // a gain of 0.25 would otherwise read as 0 and not as 25. The first sentence is the low-speed
  // system, the second the high-speed alpha limit and the third the high-speed G limit.
  auto t = [](int n) { return HW_text(n); };
  return {
      t(531) + number(v.ASlo_the_V) + " " + t(559) + number(v.ASlo_max_thedot) + " " + t(560) +
          number(100.0f * v.ASlo_thedot_k) + " " + t(561),
      t(562) + number(v.AShi_the_V) + " " + t(563) + number(v.AShi_max_alpha) + " " + t(564) +
          number(100.0f * v.AShi_alpha_k) + " " + t(565) + number(100.0f * v.AShi_alphadot_k) + " " + t(566),
      t(567) + number(v.AShi_the_V) + " " + t(568) + number(v.AShi_max_G) + " " + t(569) +
          number(100.0f * v.AShi_G_k) + " " + t(570) + number(100.0f * v.AShi_Gdot_k) + " " + t(571),
  };
}
}  // namespace hw_stability

namespace {
using namespace hw_stability;

void stability_tab(veh_struct& v) {
  // Built from the values as loaded, before any field holds them to its digits.
  const std::array<std::string, 3> lines = summary(v);
  float x2 = 0, y2 = 0;
  HW_panel(10, 10, -1, 190, "", &x2, &y2);
  HW_panel(10, 210, -1, 220, HW_text(459));
  HW_panel(10, 440, -1, -1, HW_text(458));
  BTN_frame2(15, 20, 20, mnw.win_dx - 40.0f, 170, "");
  static const float kLineY[3] = {170, 130, 80};
  // The spacing is uneven, with 40 units below the first sentence and 50 below the second, so the
  // heights come from a table and not from a fixed step.
  for (int k = 0; k < 3; k++) OGL_string(42, 30, kLineY[k], lines[k], 652, 100);

  // The box gets the address of the flag and runs before the flag is read below, so a change made
  // in this call already picks the matching set of rows in the same pass.
  BTN_bool(kPosition.x, kPosition.y, &v.lo_speed_is_position,
           "|low-speed artificial stability tracks pitch and roll, not pitch and roll rates { With this on, the "
           "stick commands a pitch and roll rather than a pitch and roll RATE: centre the stick and the craft "
           "levels itself, which makes it easier to fly.",
           0);
  if (v.lo_speed_is_position)
    for (const hw_row& r : kLoPosition) HW_row(r);
  else
    for (const hw_row& r : kLoRate) HW_row(r);
  for (const hw_row& r : kHigh) HW_row(r);
  // Each axis's high-speed system takes over above its low-speed one.
  float* const pairs[3][2] = {
      {&v.ASlo_the_V, &v.AShi_the_V}, {&v.ASlo_psi_V, &v.AShi_psi_V}, {&v.ASlo_phi_V, &v.AShi_phi_V}};
  // This has to follow the rows so that it sees what they left in the speeds. Only the high speed
  // is ever moved: with a low speed of 60, a high speed of 40 becomes 61, while one of 100 stays.
  // Both low-speed tables hold all three low speeds, so the rule matters in either mode. The
  // summary above was built earlier and shows a raised speed on the next pass.
  for (auto& p : pairs)
    if (*p[1] < *p[0] + 1.0f) *p[1] = *p[0] + 1.0f;
}

void autopilot_tab(veh_struct& v) {
  HW_panel(10, 10, -1, 238, "");
  HW_panel(10, 258, -1, 240, "");
  HW_panel(10, 508, -1, 140, "");
  BTN_bool(kCustom.x, kCustom.y, &v.custom_autopilot, "|use custom autopilot constants", 0);
  // With the box off, the three frames stay on screen but are empty. The constants themselves are
  // not reset, so they are there again when the box is turned back on.
  if (!v.custom_autopilot) return;
  for (const hw_row& r : kAutopilot) HW_row(r);
}
}  // namespace

// A tab number other than 0 or 1 draws nothing and changes nothing.
void HW_stability_window(int tab) {
  if (tab == 0) stability_tab(veh[0]);
  if (tab == 1) autopilot_tab(veh[0]);
}
