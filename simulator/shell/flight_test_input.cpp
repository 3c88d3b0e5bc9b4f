#include "simulator/shell/flight_test_input.h"

#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_mnw.h"
#include "frame/hl_test_script.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/render/terrain.h"

namespace {

using step = test_step;

struct script_state {
  bool loaded = false;
  std::vector<step> steps;
  size_t next = 0;
  int waiting = 0;
  float until_speed = -1.0f;
  int until_left = 0;  // passes the wait on speed may still last
  long passes = 0;
  long fps_passes = 0;
  std::chrono::steady_clock::time_point fps_start = std::chrono::steady_clock::now();
};
script_state g;
// The operations whose argument is a file.
const std::vector<std::string> kFileOps = {"state", "shot", "fps", "planes"};
float g_period = 0.0f;

void load_from_environment() {
  g.loaded = true;
  g.steps = TEST_script_from_environment(kFileOps);
}

float fixed_clock() { return (float)g.passes * g_period; }

float speed() {
  const flt_struct& f = flt[0];
  return std::sqrt(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
}

void write_state(const std::string& file) {
  const flt_struct& f = flt[0];
  float vx, vy, vz;
  int i = f.i, j = f.j;
  const float ground = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &i, &j, 0);
  const struct {
    const char* name;
    double v;
  } values[] = {{"x", f.dob_x},     {"y", f.dob_y},     {"z", f.dob_z},       {"vx", f.vx},
                {"vy", f.vy},       {"vz", f.vz},       {"the", f.the},       {"psi", f.psi},
                {"phi", f.phi},     {"q0", f.q[0]},     {"q1", f.q[1]},       {"q2", f.q[2]},
                {"q3", f.q[3]},     {"P", f.P},         {"Q", f.Q},           {"R", f.R},
                {"V", speed()},     {"ground", ground}, {"agl", f.dob_y - ground},
                {"throttle", f.CONT_thro_ref[0]},       {"yoke_pitch", mnw.YK_ptch},
                {"passes", (double)g.passes},           {"prd_FM", mnw.prd_FM}};
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return;
  for (const auto& v : values) std::fprintf(out, "%s %a %.6f\n", v.name, v.v, v.v);
  std::fclose(out);
}

void fps(const std::string& file) {
  const auto now = std::chrono::steady_clock::now();
  const double s = std::chrono::duration<double>(now - g.fps_start).count();
  if (std::FILE* out = std::fopen(file.c_str(), "w")) {
    std::fprintf(out, "%.1f\n", s > 0.0 ? (double)(g.passes - g.fps_passes) / s : 0.0);
    std::fclose(out);
  }
  g.fps_start = now;
  g.fps_passes = g.passes;
}

// Every aircraft slot: index, update type, latitude, longitude, elevation
// and the design's file name.
void write_planes(const std::string& file) {
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (!out) return;
  for (int p = 0; p < 10; p++)
    std::fprintf(out, "%d %d %.9f %.9f %.3f %s\n", p, flt[p].update_type, flt[p].dob_lat,
                 flt[p].dob_lon, flt[p].dob_ele, veh[p].name[0] ? veh[p].name : "-");
  std::fclose(out);
}

}  // namespace

void SIM_flight_test_input_install() {
  const char* script = std::getenv("AVIORA_TEST_SCRIPT");
  const char* period = std::getenv("AVIORA_TEST_PERIOD");
  if (period && std::atof(period) > 0.0) {
    g_period = (float)std::atof(period);
    MNW_set_clock(fixed_clock);
  }
  if ((script && *script) || g_period > 0.0f) MNW_set_pass_hook(SIM_flight_test_input_pass);
}

void SIM_flight_test_input_set(const std::string& text) {
  g = script_state();
  g.loaded = true;
  g.steps = TEST_script_parse(text, kFileOps);
}

void SIM_flight_test_input_pass() {
  // Passes before the first simulated one only take in window messages, and
  // how many there are is the window system's affair: neither the script
  // nor the clock counts them.
  if (mnw.first_miss_cycle) return;
  if (!g.loaded) {
    load_from_environment();
    // The flight starts from the generator's first seed, whatever the clock
    // drew at start-up, and keeps the time of day of its preferences.
    if (g_period > 0.0f) {
      HL_srand(1);
      mnw.use_sys_time = 0;
    }
  }
  g.passes++;
  if (g.waiting > 0) {
    g.waiting--;
    return;
  }
  if (g.until_speed >= 0.0f) {
    if (speed() < g.until_speed && g.until_left-- > 0) return;
    g.until_speed = -1.0f;
  }
  while (g.next < g.steps.size()) {
    const step s = g.steps[g.next++];
    if (s.op == "wait") {
      g.waiting = intmax2((int)s.a - 1, 0);
      return;
    }
    if (s.op == "until_speed") {
      g.until_speed = s.a;
      g.until_left = s.b > 0.0f ? (int)s.b : 1 << 30;
      return;
    }
    if (s.op == "key" || s.op == "shiftkey")
      for (int k = 0; k < intmax2((int)s.b, 1); k++) TEST_press_key((int)s.a, s.op == "shiftkey");
    else if (s.op == "state")
      write_state(s.file);
    else if (s.op == "shot")
      TEST_screenshot(s.file);
    else if (s.op == "fps")
      fps(s.file);
    else if (s.op == "planes")
      write_planes(s.file);
    else if (s.op == "quit")
      OS_post_quit();
  }
}
