// The program-flown aircraft: which design each traffic slot gets, and
// where a program-flown aircraft is placed.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_utils.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/shell/flight_start.h"
#include "simulator/world/atmosphere.h"
#include "simulator/world/terrain_height.h"

namespace {

// An index over n items and a value between a and b, from one draw each.
int rand_index(int n) { return (int)((long long)HL_rand() * n / (HL_RAND_MAX + 1)); }
// A draw of 0 gives a and a draw of HL_RAND_MAX gives b, so both ends can come up.
float rand_between(float a, float b) { return a + (b - a) * (float)HL_rand() / (float)HL_RAND_MAX; }

constexpr int WALK_MAX_DEPTH = 32;
// Counts empty listings over the whole search, not per descent: the eleventh one gives up.
constexpr int WALK_MAX_RESTARTS = 10;

// The folder as the file system resolves it, links followed; "" when it
// cannot be resolved.
std::string resolved(std::string folder) {
  set_dir_chars(folder);
  // With an error code passed in, canonical reports a missing folder through it and does not
  // throw.
  std::error_code err;
  const std::filesystem::path p = std::filesystem::canonical(folder, err);
  return err ? std::string() : p.string();
}

void walk_failed() {
  APP_alert("I Could not find planes to put in the sky with you!",
            "I suspect that maybe you have moved Aviora out of the 'Solvanes' folder?",
            "Or maybe you have moved the 'Aircraft' folder out of the 'Solvanes' folder?",
            "You may need to delete your copy of Aviora and re-install since I cannot seem to "
            "find the planes in their correct places.",
            ALERT_FATAL);
}

}  // namespace

// Walks down from acf_path at random until a listing holds a file, and takes the first one. The
// walk overwrites the shared wrk_path and the g_file, g_path and g_file_type listing. If it gives
// up, slot p gets no new design or position.
void get_random_plane(int p) {
  wrk_path = acf_path;
  int empties = 0, depth = 0;
  std::set<std::string> visited;
  for (;;) {
    // A folder already seen in this descent (a link back up the tree) or a
    // descent deeper than any real tree counts as an empty listing.
    const std::string here = resolved(wrk_path);
    // A folder that cannot be resolved is not taken for a loop; the depth limit still ends such a
    // descent.
    const bool loop = !here.empty() && !visited.insert(here).second;
    const int n = (loop || depth > WALK_MAX_DEPTH) ? 0 : opensave_getitems(4);

    int file = -1;
    for (int k = 0; k < n && file < 0; k++)
      if (g_file_type[k] != OPENSAVE_FOLDER) file = k;
    if (file >= 0) {
      C_to_C(g_path[file].c_str(), veh[p].path);
      C_to_C(g_file[file].c_str(), veh[p].name);
      MACIBM_showinit("Loading " + g_file[file] + " as other air traffic.");
      load_plane(p);
      break;
    }
    if (n > 0) {
      int k = (n < 2) ? 0 : rand_index(n);
      for (int m = 0; m < n; m++) {
        // Slots 2 to 4 are steered into "General Aviation" and 5 to 7 into "Heavy Metal", whatever
        // was drawn. Only the beginning of the name is compared, and the last match wins.
        if (p >= 2 && p <= 4 && g_file[m].compare(0, 16, "General Aviation") == 0) k = m;
        if (p >= 5 && p <= 7 && g_file[m].compare(0, 11, "Heavy Metal") == 0) k = m;
      }
      wrk_path = g_path[k];
      depth++;
      continue;
    }
    wrk_path = acf_path;
    depth = 0;
    // Without this the restart would find acf_path already visited and count it as empty each
    // time.
    visited.clear();
    if (++empties > WALK_MAX_RESTARTS) {
      walk_failed();
      return;
    }
  }
  // Far outside any region, until init_flt_p gives the aircraft its real place.
  flt[p].dob_x = 9900000000.0;
  flt[p].dob_z = 9900000000.0;
}

// Wipes the whole flight record, so whatever is not set below is 0. The design must be loaded
// before, because gear and engine types are read from veh[p].
void init_flt_p(int p, float the, float psi, float phi, float x, float y, float z, float v_msc,
                int mode) {
  flt_struct& f = flt[p];
  std::memset((void*)&f, 0, sizeof f);
  f.update_type = 1;
  f.last_time_rcvd = -9999.0f;
  f.the = the;
  f.psi = psi;
  f.phi = phi;
  f.dob_x = x;
  f.dob_y = y;
  f.dob_z = z;
  f.V_msc = v_msc;
  // Heading 0 flies toward negative z and heading 90 toward positive x, level in both cases.
  f.vx = v_msc * std::sin(psi * con.degtorad);
  f.vy = 0.0f;
  f.vz = -v_msc * std::cos(psi * con.degtorad);
  f.ai_app_mode = mode;

  // The grid cell, kept inside the grid for points off the region.
  const int P = hl_planet();
  const int im = regn_imax[P], jm = regn_jmax[P];
  // Maps lo_x to column 0 and hi_x to the last one; a region of no width gives the middle column
  // and avoids a division by zero. Rows run the other way, from hi_z to lo_z.
  const float ci = (env.hi_x != env.lo_x) ? (x - env.lo_x) * (float)(im - 1) / (env.hi_x - env.lo_x)
                                          : (float)(im - 1) / 2.0f;
  const float cj = (env.lo_z != env.hi_z) ? (z - env.hi_z) * (float)(jm - 1) / (env.lo_z - env.hi_z)
                                          : (float)(jm - 1) / 2.0f;
  // A value that is not finite must not reach the conversion to int, so it becomes cell 0.
  f.i = std::isfinite(ci) ? (int)fltlim(ci, 0.0f, (float)(im - 1)) : 0;
  f.j = std::isfinite(cj) ? (int)fltlim(cj, 0.0f, (float)(jm - 1)) : 0;

  veh_struct& v = veh[p];
  for (int g = 67; g <= 72; g++) {
    v.gear_deploy[g] = v.gear_retract ? 0.0f : 1.0f;
    f.tire_vrt_def_veh[g] = 0.0f;
  }
  for (int e = 0; e < 8; e++) {
    f.ENGN_burning_fuel[e] = 1;
    f.CONT_thro_ref[e] = f.CONT_thro_use[e] = 1.0f;
    f.ENGN_tacrad[e] = f.POINT_tac_rad[e] = 99.9f;
    const int k = v.engn_type[e];
    const bool prop = k == 0 || k == 1 || k == 2 || k == 3 || k == 8;
    f.POINT_DVinc[e] = con.lcl_a * (prop ? 0.1f : 0.75f);
  }
  update_def_angles(p);
}

void init_flt_p_other_ai(int p) {
  // A whole degree from 0 to 359, so that it can index the sine and cosine tables.
  const float b = (float)rand_index(360);
  const float d = max_dis_traff * (0.5f + 0.5f * (float)HL_rand() / (float)HL_RAND_MAX);
  flt[p].i = flt[p].j = 0;

  const flt_struct& u = flt[0];
  const int bi = (int)b;
  // The circle's centre lies half of d ahead of the user's aircraft. With the user on heading 0, b
  // = 0 places the traffic 1.5 d ahead and b = 180 places it 0.5 d behind.
  float x = (float)u.dob_x + 0.5f * d * u.sin_psi + d * lookup_sin[bi];
  float z = (float)u.dob_z - 0.5f * d * u.cos_psi - d * lookup_cos[bi];
  x = fltlim(x, 0.9f * env.lo_x, 0.9f * env.hi_x);
  z = fltlim(z, 0.9f * env.lo_z, 0.9f * env.hi_z);

  float vx, vy, vz;
  // Needs the limited x and z, since the heights below are added to the ground at the final place.
  float y = find_local_y(x, z, &vx, &vy, &vz, &flt[p].i, &flt[p].j, 0);
  int mode;
  if (p % 3 != 2) {
    mode = 1;
    y += rand_between(400.0f, 1200.0f);
  } else {
    mode = 0;
    switch (veh[p].engn_type[0]) {
      case 2:
      case 8: y += rand_between(3000.0f, 6000.0f); break;
      case 3:
      case 4:
      case 5:
      case 6: y += rand_between(9000.0f, 12000.0f); break;
      default: y += rand_between(1000.0f, 3000.0f); break;
    }
  }
  // Traffic within 2000 of the user's height is drawn closer: with the user at 3000, a y of 4200
  // becomes a value from 2500 to 3500.
  if (std::fabs(y - (float)u.dob_y) < 2000.0f) y = (float)u.dob_y + rand_between(-500.0f, 500.0f);

  // Air density relative to sea level. At 0.25 the speed below doubles to 3.4 times est_Vs_msc;
  // the floor of 0.1 limits that growth in very thin air.
  const float sigma = fltmax2(find_standard_rho(0, y) / 1.225f, 0.1f);
  // Roughly the reverse of the bearing it was placed on, so it heads back inward: b = 30 gives 200
  // to 220.
  const float psi = fltwrap(b + 180.0f + rand_between(-10.0f, 10.0f), 0.0f, 360.0f);
  init_flt_p(p, 0.0f, psi, 0.0f, x, y, z, 1.7f * veh[p].est_Vs_msc / std::sqrt(sigma), mode);
}
