// Cost of one weapons step with 200 shots in flight and eight carried
// stores, beside 200 iterations of the same point-mass update written
// plainly in the same loop (the counter "ratio"). Aim: at most 2 times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/fm_harness.h"
#include "simulator/ui/set_struct.h"


namespace {

void ignore_alert(const alert_record&) {}

// Only the fields the plain loop reads or writes, packed together, so its passes touch little
// memory.
struct point_mass {
  float S, mass, vx, vy, vz, x, y, z;
};

// 200 rounds climbing away at 300 m/s in a fan, so none meets the ground.
void shots(std::vector<vec_bro_struct>& b, std::vector<point_mass>& plain) {
  // Both lists are replaced whole, so each call restarts from the same 200 shots whatever earlier
  // passes did to them.
  b.assign(200, zero_bro);
  plain.assign(200, {});
  for (int k = 0; k < 200; k++) {
    vec_bro_struct& s = b[(size_t)k];
    s.type = 3;
    s.S = 3e-4f;
    s.mass = 0.1f;
    // Headings step by 0.01 rad from -z towards +x, so the last shot (k = 199) points 1.99 rad,
    // about 114 degrees, round; the horizontal speed stays 300 m/s.
    s.vx = 300.0f * std::sin(0.01f * (float)k);
    s.vy = 50.0f;
    s.vz = -300.0f * std::cos(0.01f * (float)k);
    s.y = 1000.0f;
    plain[(size_t)k] = {s.S, s.mass, s.vx, s.vy, s.vz, s.x, s.y, s.z};
  }
}

void BM_WeaponsStep(benchmark::State& state) {
  ALERT_set_sink(ignore_alert);
  fm_harness::init();
  fm_harness::flat_ground(0.0f);
  set.numacf = 1;
  fm_harness::place(0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -150.0f);
  mnw.prd_FM = 0.01f;
  mnw.fire_key_is_down = 0;
  // Clears every slot first, so nothing left from the setup adds to the eight stores filled in
  // below.
  std::memset(static_cast<void*>(veh[0].wpn), 0, sizeof veh[0].wpn);
  for (int en = 0; en < 8; en++) {
    wpn_struct& w = veh[0].wpn[en];
    w.type = 22;
    w.free_flyer = 1;
    w.total_weapon_mass_now = 250.0f;
    w.s_frn = 0.1f;
    w.s_sid = w.s_top = 0.8f;
    w.mis_drag_co = 0.3f;
    w.mis_fin_semilen[0] = w.mis_fin_semilen[1] = 0.3f;
    w.mis_fin_cr[0] = w.mis_fin_cr[1] = 0.4f;
    w.mis_fin_dihed[1][0] = 90.0f;
    w.mis_fin_dihed[1][1] = -90.0f;
    w.y = 1000.0f;
    w.vz = -150.0f;
  }
  std::vector<point_mass> plain;
  double step_s = 0.0, plain_s = 0.0;
  int passes = 0;
  for (auto _ : state) {
    // Refilled on passes 0, 50, 100 and so on, which is 0.5 s of flight at 0.01 s a pass. This
    // happens before t0, so neither sum includes it.
    if (passes++ % 50 == 0) shots(vec_bro, plain);
    const double t0 = OS_clock_sec();
    force_weapons();
    const double t1 = OS_clock_sec();
    // Local copies spare the loop reloading globals that its float writes might alias.
    const float dt = mnw.prd_FM, g = con.g, sig = con.lcl_sig;
    for (point_mass& p : plain) {
      // Speed is taken once, before any component changes, so all three axes share one drag; the
      // floor of 1 m/s keeps the divisions by v finite.
      const float v = std::fmax(std::sqrt(p.vx * p.vx + p.vy * p.vy + p.vz * p.vz), 1.0f);
      const float drag = p.S * 0.1f * v * v * sig * 0.5f;
      p.vx += -drag * p.vx / v / p.mass * dt;
      p.x += p.vx * dt;
      p.vy += (-drag * p.vy / v / p.mass - g) * dt;
      p.y += p.vy * dt;
      p.vz += -drag * p.vz / v / p.mass * dt;
      p.z += p.vz * dt;
    }
    const double t2 = OS_clock_sec();
    // Makes the results count as used, so the optimizer cannot drop the plain loop.
    benchmark::DoNotOptimize(plain.data());
    step_s += t1 - t0;
    plain_s += t2 - t1;
  }
  state.counters["step_us"] = 1e6 * step_s / (double)state.iterations();
  state.counters["plain_us"] = 1e6 * plain_s / (double)state.iterations();
  // A ratio of summed times, not a mean of per-pass ratios; the eight stores' cost is in the
  // numerator only.
  state.counters["ratio"] = plain_s > 0.0 ? step_s / plain_s : 0.0;
}
BENCHMARK(BM_WeaponsStep);

}  // namespace
