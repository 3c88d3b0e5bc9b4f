// Cost of one whole flight-model sub-step of the four-seat trainer, beside
// one evaluation of the wind at a point measured in the same loop (the
// counter "x_wind"), with the cost per wing element, per blade element and
// per ground contact point of the design, in flight and rolling on its
// wheels. Aim: a whole frame (two sub-steps) under 20 microseconds.
#include <benchmark/benchmark.h>

#include "platform/hl_alert.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/flight/fm_substep.h"
#include "simulator/flight/fm_wind.h"
#include "simulator/flight/fm_phases.h"
#include "simulator/flight/tests/blade_foils.h"
#include "simulator/flight/tests/fm_harness.h"
#include "tools/make_aircraft_designs.h"

namespace {

void ignore_alert(const alert_record&) {}

void trainer_in_flight() {
  ALERT_set_sink(ignore_alert);
  fm_harness::init();
  fm_harness::load_design(aircraft_designs::build_trainer);
  fm_harness::place(0.0, 300.0, 0.0, 0, 0, 0, 0, 0, -50.0f);
  atm.wind_X_msc = 5.0f;
  atm.now_turb_inc = 3.0f;
  fm_harness::frame(1.0f / 30.0f);
}

// The trainer settled on its wheels, then rolling north at 10 m/s.
void trainer_rolling() {
  ALERT_set_sink(ignore_alert);
  fm_harness::init();
  fm_harness::load_design(aircraft_designs::build_trainer);
  for (int n = 0; n < 60; n++) fm_harness::frame(1.0f / 30.0f);
  flt[0].vz = -10.0f;
  fm_harness::refresh_air_data();
  fm_harness::frame(1.0f / 30.0f);
}

// Times `work` beside `n_wind` wind evaluations in the same loop; `after`
// runs untimed after each pass. The seconds per pass of each, summed.
template <class Work, class After>
void time_beside_wind(benchmark::State& state, int n_wind, Work work, After after, double* work_s,
                      double* wind_s) {
  float rx, ry, rz, x = 0.0f;
  *work_s = *wind_s = 0.0;
  for (auto _ : state) {
    const double t0 = OS_clock_sec();
    work();
    const double t1 = OS_clock_sec();
    for (int k = 0; k < n_wind; k++) {
      ret_wind_spds_wrl(x, 300.0f, -x, &rx, &ry, &rz, 0);
      x += 0.37f;
    }
    const double t2 = OS_clock_sec();
    benchmark::DoNotOptimize(rx);
    after();
    *work_s += t1 - t0;
    *wind_s += (t2 - t1) / n_wind;
  }
}

void measure(benchmark::State& state) {
  const veh_struct& v = veh[0];
  int wing_els = 0, blade_els = 0;
  for (int p = 8; p < 44; p++)
    if (v.part_eq[p]) wing_els += v.els[p];
  for (int en = 0; en < v.num_engines && en < 8; en++) blade_els += v.els[en] * (int)v.num_blades[en];
  // Wing tips, the bodies' bottom and top points on every second station, the gear.
  int contact_pts = 0;
  for (int p = 8; p <= 27; p++) contact_pts += v.part_eq[p] ? 1 : 0;
  for (int p = 44; p <= 60; p++)
    if (v.part_eq[p]) contact_pts += 2 * (((p == 44 ? 20 : 12) + 1) / 2);
  for (int p = 67; p <= 72; p++) contact_pts += v.part_eq[p] ? 1 : 0;
  mnw.prd_FM = 1.0f / 60.0f;
  double step, wind;
  time_beside_wind(
      state, 64, [] { set_vel_flight(1); },
      [] {
        // Back to the same flight each time, so the aircraft measured is the
        // trainer in cruise, not one that has fallen for minutes; the
        // turbulence moves on a step, as the flight loop moves it after each
        // sub-step, so that no sub-step finds the field as the last left it.
        fm_harness::place(0.0, 300.0, 0.0, 0, 0, 0, 0, 0, -50.0f);
        flt[0].P = flt[0].Q = flt[0].R = flt[0].Prad = flt[0].Qrad = flt[0].Rrad = 0.0f;
        flt_struct& f = flt[0];
        ret_wind_spds_acf(0.0f, 0.0f, 0.0f, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 1);
      },
      &step, &wind);
  const double n = (double)state.iterations();
  state.counters["substep_us"] = step / n * 1e6;
  state.counters["frame_us"] = 2.0 * step / n * 1e6;
  state.counters["wind_ns"] = wind / n * 1e9;
  state.counters["x_wind"] = wind > 0.0 ? step / wind : 0.0;
  state.counters["wing_els"] = wing_els;
  state.counters["blade_els"] = blade_els;
  if (wing_els) state.counters["per_wing_el_ns"] = step / n / wing_els * 1e9;
  if (blade_els) state.counters["per_blade_el_ns"] = step / n / blade_els * 1e9;
  state.counters["contact_pts"] = contact_pts;
  if (contact_pts) state.counters["per_contact_pt_ns"] = step / n / contact_pts * 1e9;
}

void SubStepBesideWind(benchmark::State& state) {
  trainer_in_flight();
  measure(state);
}
BENCHMARK(SubStepBesideWind);

void SubStepRollingBesideWind(benchmark::State& state) {
  trainer_rolling();
  measure(state);
}
BENCHMARK(SubStepRollingBesideWind);

// One blade element of the trainer's propeller (a ring at one of its four
// stations: the local air, the element force, the sums), from the cost of
// the propeller's whole blade-element step, beside one wind evaluation in
// the same loop (the counter "blade_el_x_wind").
void BladeElementBesideWind(benchmark::State& state) {
  ALERT_set_sink(ignore_alert);
  fm_harness::init();
  load_design_with_foils(aircraft_designs::build_trainer);
  fm_harness::place(0.0, 300.0, 0.0, 0, 0, 0, 0, 0, -50.0f);
  flt_struct& f = flt[0];
  f.POINT_tac_rad[0] = 250.0f;
  f.POINT_pitch_deg_use[0] = veh[0].min_pitch[0];
  atm.wind_X_msc = 5.0f;
  atm.now_turb_inc = 3.0f;
  fm_harness::frame(1.0f / 30.0f);
  mnw.prd_FM = 1.0f / 60.0f;
  const int stations = veh[0].els[0] * 4;
  double props, wind;
  time_beside_wind(
      state, 16,
      [&f] {
        f.POINT_tac_rad[0] = 250.0f;
        do_a_prop(0);
      },
      [&f] { benchmark::DoNotOptimize(f.POINT_thrust[0]); }, &props, &wind);
  const double n = (double)state.iterations();
  state.counters["blade_el_ns"] = props / n / stations * 1e9;
  state.counters["wind_ns"] = wind / n * 1e9;
  state.counters["blade_el_x_wind"] = wind > 0.0 ? props / stations / wind : 0.0;
}
BENCHMARK(BladeElementBesideWind);

}  // namespace
