// The orbiter's entry displays: the primary flight display (188), the
// horizontal situation display that steers round the heading-alignment
// circle (189) and the vertical situation display with the entry profile
// (190), and the state they share.
//
// The nominal entry profile is eight rows, index 0 at the start of entry;
// each pair of neighbouring rows bounds one page of the vertical display.
#pragma once

// Distance to go (nm), speed (ft/s), altitude (ft) of the profile's rows.
extern const float nomin_dis[8], nomin_vel[8], nomin_alt[8];
// Energy height of each row, nomin_alt + nomin_vel^2 / 64.23, made once at
// program start.
extern const float nomin_enr[8];

// What the three displays keep between frames: one instance for the whole
// program, so two slots of a type share it.
struct entry_state {
  // The distance to go along the approach (nm), written only by the
  // horizontal display; 0 until it is first drawn.
  float dis_nm = 0.0f;
  // The vehicle as the vertical display last saw it: height above the
  // destination (ft), speed through the air (ft/s), energy height (ft).
  float alt_ft = 0.0f, vel_fs = 0.0f, enr_ft = 0.0f;
  int EFIS_mode = 0;  // the vertical display's page, 0..6
  // The trail: six earlier plot positions, the slot written next, the
  // simulated time of the last sample and the page it was last reset for.
  float orb_path_x[6] = {}, orb_path_y[6] = {};
  int orb_index = 0;
  float last_time = 0.0f;
  int old_mode = 999;
  // The predictor's filtered displacement and last frame's offset from the
  // nominal line, panel units.
  float x_predictor = 0.0f, o_energy_offset = 0.0f;
  int roll_dir = 0;  // side of the commanded bank: 0 left, 2 right
  // The horizontal display's smoothed predicted displacements (m, world
  // frame) 20, 40 and 60 s ahead, and the approach points passed.
  float x3_in20sec = 0.0f, z3_in20sec = 0.0f, x3_in40sec = 0.0f, z3_in40sec = 0.0f, x3_in60sec = 0.0f,
        z3_in60sec = 0.0f;
  int has_HACfix1 = 0, has_HACfix2 = 0, has_finalapp = 0;
  int rwy_wrl = -1;  // the destination runway the horizontal display uses
};
extern entry_state orb;

// Each page's title (padded to one width) and the label of its tab.
extern const char* const entry_page_titles[7];
extern const char* const entry_page_tabs[7];

// The page whose distance range holds dis (nm): the largest i in 1..6 with
// dis < nomin_dis[i], else 0.
int entry_page(float dis);
// The plot's horizontal coordinate of distance to go dis on page
// orb.EFIS_mode: the near end at -47, the far end at 91, stretched towards
// the near end. Below the near end (or for a distance that is not a number)
// the vehicle stands at the near end; *defined, when given, tells whether
// the distance had a place of its own.
float TAEM_disX(float dis, bool* defined = nullptr);
// The plot's vertical coordinate of value v against table T on page
// orb.EFIS_mode: T's near-end value at -78, its far-end value at 78.
float entry_value_y(const float* T, float v);

// The nominal line's height at the vehicle's plot position, the value it
// stands for and the vehicle's value over it.
struct entry_reference {
  float energy_ref_pix, energy_ref, energy_rat;
};
entry_reference entry_reference_at(float x_orbiter);

// The same three on page p, for displays that keep a page and a vehicle
// state of their own.
float entry_disX_on(int p, float dis, bool* defined = nullptr);
float entry_value_y_on(int p, const float* T, float v);
entry_reference entry_reference_on(int p, float x_orbiter, float vel_fs, float enr_ft);

// The vertical display's first step: the vehicle's height above the GPS
// destination airport, speed, energy height and the page from the distance
// to go. false, and nothing changed, when the GPS holds no airport.
bool entry_state_update();

// v limited to lo..hi; a value that is not a number counts as 0.
inline float entry_lim(float v, float lo, float hi) {
  const float w = v == v ? v : 0.0f;
  return w < lo ? lo : w > hi ? hi : w;
}

// The vertical display's last step: on the entry pages the bank command
// and the angle-of-attack and deceleration schedules, on the altitude pages
// the energy deviation.
void entry_guidance_cues(const entry_reference& ref);
// The schedules at speed vel_fs (ft/s): angle of attack (degrees) and
// deceleration (ft/s^2).
float entry_alpha_des(float vel_fs);
float entry_decel_des(float vel_fs);
