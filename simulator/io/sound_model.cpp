// The sound model: once a pass, pitch and volume of the aircraft's loops
// from its engines, propellers, airframe and wheels, the weather and where
// the camera is.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/io/sound.h"
#include "simulator/io/sound_model.h"
#include "simulator/ui/set_struct.h"

namespace {

// What one pass hands to the next: earlier values for spotting changes, and the wandering state of
// the reverse-thrust sound.
struct model_state {
  bool resync = true;  // the next pass takes the distance as it finds it
  float o_dis = 0.0f;
  float rev_frq_rat = 1.0f, rev_vol_rat = 1.0f;
  float rev_frq_rat_del = 0.0f, rev_vol_rat_del = 0.0f;
  float mod_time = 0.0f;
  int star_in_prog_old[8] = {};
  float flap_old = 0.0f, slat_old = 0.0f;
  int o_rain = 0, o_hail = 0, o_dry = 0, o_wet = 0;
};
model_state s;

// A ratio or factor that is not a number is no sound rather than noise.
float finite(float x) { return std::isfinite(x) ? x : 0.0f; }
// x / ref, or 0 when the reference is 0 or below (a design without it).
float over(float x, float ref) { return ref > 0.0f ? finite(x / ref) : 0.0f; }

// Reaches only slots that are already started, since SOUND_set_frq_vol ignores the others; a level
// by itself never starts a loop.
void level(int slot, float frq, float vol) { SOUND_set_frq_vol(slot, finite(frq), finite(vol)); }

float draw(float lo, float hi) { return lo + (hi - lo) * (float)HL_rand() / (float)HL_RAND_MAX; }

// The reverse-thrust sound wanders around 1, leaning back toward it.
void flutter() {
  // A new drift is drawn every 0.1 to 0.2 seconds and applied in each pass until the next draw.
  if (mnw.totl_time > s.mod_time) {
    // The range is lopsided away from 1: at a ratio of 1.3 the drift lies between -0.2 and 0.02,
    // so it mostly leads back down.
    const float lo_f = s.rev_frq_rat < 1.0f ? -0.02f : -0.2f, hi_f = s.rev_frq_rat > 1.0f ? 0.02f : 0.2f;
    const float lo_v = s.rev_vol_rat < 1.0f ? -0.02f : -0.2f, hi_v = s.rev_vol_rat > 1.0f ? 0.02f : 0.2f;
    s.mod_time = mnw.totl_time + 0.1f + 0.1f * (float)HL_rand() / (float)HL_RAND_MAX;
    s.rev_frq_rat_del = draw(lo_f, hi_f);
    s.rev_vol_rat_del = draw(lo_v, hi_v);
  }
  const float p = mnw.prd_FM;
  // Adds the drift, then blends toward 1 by the pass period. With a period of 0.02, a ratio of 1.2
  // and a drift of -0.1 the result is 0.98 * 1.1 + 0.02 = 1.098.
  s.rev_frq_rat = fltlim((1.0f - p) * (s.rev_frq_rat + s.rev_frq_rat_del) + p, 0.5f, 2.0f);
  s.rev_vol_rat = fltlim((1.0f - p) * (s.rev_vol_rat + s.rev_vol_rat_del) + p, 0.5f, 2.0f);
}

void viewpoint() {
  const float dx = ren.view_xyz[0] - (float)flt[0].dob_x, dy = ren.view_xyz[1] - (float)flt[0].dob_y,
              dz = ren.view_xyz[2] - (float)flt[0].dob_z;
  const float dis = finite(std::sqrt(dx * dx + dy * dy + dz * dz));
  // After a gap in the passes (the first, a window, a pause, a new flight)
  // the aircraft may have jumped: that is no motion.
  if (s.resync || mnw.first_miss_cycle) s.o_dis = dis;
  s.resync = false;
  // Positive while the distance grows; a period of zero counts as no motion instead of dividing by
  // it.
  const float v_rel = mnw.prd_FM > 0.0f ? finite((dis - s.o_dis) / mnw.prd_FM) : 0.0f;
  s.o_dis = dis;
  ext_fac_vol = 1.0f;
  ext_fac_frq = 1.0f;
  if (ren.view_is_external) {
    // Fades to silence at a distance of 1000. At 500 this is 0.5, which squared gives a volume
    // factor of 0.25.
    const float near = fltlim(1.0f - 0.001f * dis, 0.0f, 1.0f);
    ext_fac_vol = near * near;
    // A distance growing at a tenth of con.lcl_a lowers the pitch to 0.9, and one shrinking as
    // fast raises it to 1.1. The limits keep the factor above zero.
    ext_fac_frq = 1.0f - fltlim(over(v_rel, con.lcl_a), -0.999f, 0.999f);
  }
}

void starters() {
  // Written as a negation so that a value that is not a number also returns. The remembered start
  // flags stay as they were, so a start still running when voltage comes back can yet be heard.
  if (!(tot_volt_avail() > 0.1f)) return;
  for (int n = 0; n < veh[0].num_engines && n < 8; n++) {
    const int running = mnw.totl_time < set.start_time[n];
    const int t = veh[0].engn_type[n];
    if (running) {
      // These types ask again on each puff10 pass while the start lasts, and SOUND_play_buffer
      // drops the request while the slot's channel is busy. The types below ask only on the pass
      // where the start begins.
      if ((t == 0 || t == 1) && mnw.puff10) SOUND_play_buffer(16 + n, 1.0f, 1.0f);
      if ((t == 2 || t == 8 || t == 4 || t == 5) && !s.star_in_prog_old[n]) SOUND_play_buffer(16 + n, 1.0f, 1.0f);
    }
    s.star_in_prog_old[n] = running;
  }
}

// The engines' pitch spread in the first five seconds of a flight.
float flange(int n) {
  // Spreads the pitch of neighbouring engines so they don't sound as one: at 0 seconds the four
  // factors are 0.6, 0.8, 1.2 and 1.4, at 2.5 seconds 0.8, 0.9, 1.1 and 1.2, and from 5 seconds on
  // all are 1.
  const float t = mnw.miss_time;
  if (!(t < 5.0f)) return 1.0f;
  switch (n % 4) {
    case 0: return 1.0f + fltlim(0.08f * t - 0.4f, -0.4f, 0.0f);
    case 1: return 1.0f + fltlim(0.04f * t - 0.2f, -0.2f, 0.0f);
    case 2: return 1.0f + fltlim(0.2f - 0.04f * t, 0.0f, 0.2f);
    default: return 1.0f + fltlim(0.4f - 0.08f * t, 0.0f, 0.4f);
  }
}

void engines() {
  const float rpm_ref = veh[0].snd_rpm_eng * con.rpmtorsc, n1_ref = veh[0].snd_n1;
  for (int n = 0; n < 8; n++) {
    const float flange_fac = flange(n);
    if (have_this_part(0, n, 0)) {
      float omega = 0.0f, v_idle = 0.0f, v_thro = 0.0f, v_omega = 0.0f;
      switch (veh[0].engn_type[n]) {
        // The three weights add up to 1 at full throttle and reference speed. Types without an
        // idle share, such as 3, fall silent when the throttle term is zero.
        case 0: case 1: omega = std::fabs(over(flt[0].ENGN_tacrad[n], rpm_ref)); v_idle = 0.6f; v_thro = 0.2f; v_omega = 0.2f; break;
        case 3: omega = std::fabs(over(flt[0].ENGN_tacrad[n], rpm_ref)); v_thro = 1.0f; break;
        case 2: case 8: omega = std::fabs(over(flt[0].ENGN_N1_[n], n1_ref)); v_idle = 0.6f; v_thro = 0.2f; v_omega = 0.2f; break;
        case 4: case 5: omega = std::fabs(over(flt[0].ENGN_N1_[n], n1_ref)); v_idle = 0.8f; v_thro = 0.1f; v_omega = 0.1f; break;
        case 6: case 7: omega = std::fabs(over(flt[0].ENGN_N1_[n], n1_ref)); v_thro = 1.0f; break;
        default: break;
      }
      const float throt = std::fabs(finite(flt[0].CONT_thro_use[n] * flt[0].ENGN_burning_rat[n]));
      // The square root flattens the pitch curve: a quarter of the reference speed still gives
      // half the recorded pitch.
      level(n, flange_fac * std::sqrt(omega), v_thro * throt + v_idle + v_omega * omega);
    }
    if (have_this_part(0, n, 6)) {
      // Scales by the engine's gear ratio relative to that of engine 0, so equal ratios cancel
      // out.
      const float prop = over(flt[0].POINT_tac_rad[n] * veh[0].prop_gear_rat[n], veh[0].prop_gear_rat[0]);
      const float omega_prop = std::fabs(over(prop, veh[0].snd_rpm_prp * con.rpmtorsc));
      level(n + 8, omega_prop * flange_fac, omega_prop);
    }
  }
}

void reverse_and_burner() {
  float rumble_f = 0.0f, rumble_v = 0.0f, burn_f = 0.0f, burn_v = 0.0f;
  const float engines = (float)veh[0].num_engines;
  for (int n = 0; n < veh[0].num_engines && n < 8; n++) {
    if (!have_this_part(0, n, 3) || !flt[0].ENGN_burning_fuel[n]) continue;
    if (flt[0].CONT_prop_mode[n] == 3) {
      const float omega = std::fabs(flt[0].ENGN_N1_[n] * 0.01f);
      const float throt = flt[0].CONT_thro_use[n] * flt[0].ENGN_burning_rat[n];
      // Each reversing engine adds its share of the total: two of four engines at an N1 of 64 give
      // 2 * 0.8 / 4 = 0.4, before the flutter.
      rumble_f += s.rev_frq_rat * std::sqrt(omega) / engines;
      rumble_v += ((throt * 0.5f + omega * 0.5f) * 0.9f + 0.1f) * s.rev_vol_rat / engines;
    }
    if (flt[0].ENGN_burner_on[n]) {
      burn_f += 1.0f / engines;
      burn_v += 1.0f / engines;
    }
  }
  // Replaces the engines' sum, so the burner loop runs at full level even with no burner lit.
  if (set.jato_on || mnw.totl_time < flt[0].rocket_timeout) burn_f = burn_v = 1.0f;
  level(25, rumble_f, rumble_v);
  level(24, burn_f, burn_v);
}

void flaps() {
  // Compares with the previous pass, so the loop is audible only in passes where flaps or slats
  // have moved; otherwise it keeps running at volume 0.
  const bool moving = std::fabs(flt[0].flap_rat - s.flap_old) > 0.0001f ||
                      std::fabs(flt[0].slat_rat - s.slat_old) > 0.0001f;
  s.flap_old = flt[0].flap_rat;
  s.slat_old = flt[0].slat_rat;
  level(35, moving ? 1.0f : 0.0f, moving ? 1.0f : 0.0f);
}

void weather_switches() {
  if (!mnw.puff10) return;
  const int now[4] = {atm.rain_rat_amb > 0.01f, atm.hail_rat_amb > 0.01f, atm.rway_fric_code == 0,
                      atm.rway_fric_code != 0};
  int* old[4] = {&s.o_rain, &s.o_hail, &s.o_dry, &s.o_wet};
  const int slot[4] = {27, 28, 32, 33};
  for (int k = 0; k < 4; k++) {
    // Acts only on a change, so a loop is started or stopped once. Loops start at volume 0, and
    // air and ground set the real level later in the same pass.
    if (now[k] == *old[k]) continue;
    if (now[k])
      SOUND_play_buffer(slot[k], 1.0f, 0.0f);
    else
      SOUND_stop_buffer(slot[k]);
    *old[k] = now[k];
  }
}

void air() {
  float fac_wind = std::fabs(over(flt[0].AV_sig_kts, veh[0].snd_kias));
  if (veh[0].gear_deploy[67] > 0.01f) fac_wind *= 1.2f;
  // Volume grows with the square: at half the reference speed the pitch is 0.5 and the volume
  // 0.25.
  level(26, fac_wind, fac_wind * fac_wind);
  const float V_kts = flt[0].V_msc * con.msctokts;
  // Runs from 0.5 at standstill to 2 at Vne. Without a Vne it takes 1.25, the value at half that
  // speed, which avoids a division by zero.
  const float k = veh[0].Vne_kts != 0.0f ? V_kts * 1.5f / veh[0].Vne_kts + 0.5f : 1.25f;
  if (atm.rain_rat_amb > 0.01f)
    level(27, atm.rain_rat_amb * (flt[0].V_msc * 0.005f + 0.5f), atm.rain_rat_amb * k);
  if (atm.hail_rat_amb > 0.01f)
    level(28, atm.hail_rat_amb * (flt[0].V_msc * 0.01f + 0.5f), atm.hail_rat_amb * k);
}

void ground() {
  float frq_rway = 0.0f, vol_rway = 0.0f, frq_grnd = 0.0f, vol_grnd = 0.0f;
  if (flt[0].onground_any) {
    // Reaches 1 at 90 knots and 0.5 at 22.5. The fmax keeps a negative speed, or one that is not a
    // number, out of the root.
    const float r = std::sqrt(std::fmax(flt[0].V_msc * con.msctokts / 90.0f, 0.0f));
    const int t = env.surf_tex;
    // The surface code picks which rolling loop gets the speed; the other gets 0, so crossing
    // surfaces swaps the sound without restarting either.
    if (t < 50 || t == 164 || t == 165 || t == 166 || t == 170 || t == 171)
      frq_grnd = vol_grnd = r;
    else
      frq_rway = vol_rway = r;
  }
  level(30, frq_rway, vol_rway);
  level(31, frq_grnd, vol_grnd);
  float grnd_rat = 0.0f, skid_rat = 0.0f;
  for (int n = 67; n <= 71; n++) {
    if (!have_this_part(0, n, 0) || veh[0].gear_type[n] == 1 || !(flt[0].tire_vrt_def_veh[n] > 0.0f)) continue;
    grnd_rat = 1.0f;
    // Skids add up over the wheels but stop at 1, so 0.7 and 0.6 together count as 1.
    skid_rat = fltlim(skid_rat + finite(flt[0].tire_skid_rat[n]), 0.0f, 1.0f);
  }
  // A wheel rolling without skid gives volume 0; a skid of 0.5 gives pitch 0.9 and volume 0.5.
  level(atm.rway_fric_code == 0 ? 32 : 33, (skid_rat * 0.2f + 0.8f) * grnd_rat, skid_rat * grnd_rat);
}

}  // namespace

// SOUND_start_stop calls this when it stops the slots, so that movement during the silence is not
// taken for speed and heard as a pitch shift.
void SOUND_model_resync() { s.resync = true; }
void SOUND_model_reset() { s = model_state{}; }

// The order matters. The viewpoint's factors come first because each later level is multiplied by
// them, flutter precedes the reverse sound that uses its ratios, and the weather loops are started
// before air and ground, whose levels would be ignored for a slot not yet playing.
void SOUND_maintain() {
  if (!mnw.sound_avail) return;
  viewpoint();
  flutter();
  starters();
  engines();
  reverse_and_burner();
  flaps();
  weather_switches();
  air();
  ground();
}
