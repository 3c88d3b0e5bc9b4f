// What the test build of Aviora on the flight model's stand-in adds to the
// program: a pass clock that moves on a fixed step per pass (so a run of N
// passes is a known stretch of simulated time however fast the machine
// draws), peer slot 0 pointed at a listener on 127.0.0.1 when
// AVIORA_TEST_SNAP_PORT names its port, the world drawn on every tenth pass
// only (the flight loop runs on every pass; the drawing is what makes a pass
// slow under a software renderer), and at exit a report of what moved.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/io/network.h"
#include "simulator/ui/set_struct.h"

namespace {

constexpr float kStep = 0.08f;  // s of pass clock per pass

struct run_state {
  float clock = 0.0f;
  bool peer_set = false;
  bool seen = false;
  float last_psi = 0.0f, last_compass = 0.0f;
  double turned = 0.0, compass_moved = 0.0;  // accumulated, deg
  float first_totl = 0.0f, first_locl = 0.0f;
  int first_ring = 0;
};
run_state r;

float pass_clock() { return r.clock; }

void point_slot_0() {
  const char* port = std::getenv("AVIORA_TEST_SNAP_PORT");
  if (!port || !*port) return;
  net.use_ip[0] = 1;
  std::snprintf(net.their_ip_str[0], sizeof net.their_ip_str[0], "127.0.0.1");
  std::snprintf(net.their_port_str[0], sizeof net.their_port_str[0], "%s", port);
  NET_re_init();
}

void on_pass() {
  r.clock += kStep;
  if (!r.peer_set && mnw.totl_time > 0.0f) {
    // The longest period the frame allows from the start: the clock and
    // the period agree, so the frame keeps it.
    mnw.prd_FM = kStep;
    // Running at the longest period is the point here, not a slow machine:
    // no frame-rate warning.
    set.warn_frame = 0;
    r.peer_set = true;
    point_slot_0();
  }
  const flt_struct& f = flt[0];
  if (!r.seen) {
    r.seen = true;
    r.first_totl = mnw.totl_time;
    r.first_locl = mnw.locl_time;
    r.first_ring = pat.cntr_record;
  } else {
    r.turned += fltwrap(f.psi - r.last_psi, -180.0f, 180.0f);
    r.compass_moved += fltwrap(f.com_ind_mag - r.last_compass, -180.0f, 180.0f);
  }
  r.last_psi = f.psi;
  r.last_compass = f.com_ind_mag;
}

void report() {
  FILE* out = std::fopen("stub_flight_report.txt", "w");
  if (!out) return;
  const flt_struct& f = flt[0];
  std::fprintf(out, "totl_time %.3f %.3f\n", r.first_totl, mnw.totl_time);
  std::fprintf(out, "locl_time %.3f %.3f\n", r.first_locl, mnw.locl_time);
  std::fprintf(out, "ring %d %d\n", r.first_ring, pat.cntr_record);
  std::fprintf(out, "turned %.3f\n", r.turned);
  std::fprintf(out, "compass_moved %.3f\n", r.compass_moved);
  std::fprintf(out, "air %.3f %.3f %.5f\n", con.lcl_a, con.lcl_T_cel, con.lcl_r_met);
  std::fprintf(out, "altimeter %.3f %.3f %.5f\n", f.h_ind_ft, (float)f.dob_ele, nav.baro_setting_HG);
  std::fprintf(out, "prd_FM %.4f\n", mnw.prd_FM);
  std::fprintf(out, "state %d %d %d %d %d %.3f %.3f\n", f.update_type, mnw.replay_mode, net.getting_loc_0,
               mnw.top_win, mnw.paused, f.psi, f.R);
  std::fclose(out);
}

struct install {
  install() {
    MNW_set_clock(pass_clock);
    MNW_set_pass_hook(on_pass);
    std::atexit(report);
  }
} installed;

}  // namespace

// WORLD_scene_all_cases(), wrapped.
extern "C" void __real__Z21WORLD_scene_all_casesv();
extern "C" void __wrap__Z21WORLD_scene_all_casesv() {
  static int pass = 0;
  if (pass++ % 10 == 0) __real__Z21WORLD_scene_all_casesv();
}
