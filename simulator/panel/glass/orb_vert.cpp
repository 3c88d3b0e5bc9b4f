// The orbiter's vertical situation display: seven pages that follow the
// entry by the distance to go, each plotting speed, energy or altitude
// against it with the nominal profile and its corridor, the vehicle, and on
// the entry pages a trail of earlier positions and a predictor; the
// guidance cues close each call.
#include <cmath>
#include <string>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"

namespace {

constexpr float tab_x[7] = {-100, -70, -40, -10, 20, 50, 80};

// The plot frame.
constexpr float frame_x1 = -67.0f, frame_x2 = 111.0f, frame_y1 = -98.0f, frame_y2 = 98.0f;

float in_x(float x) { return entry_lim(x, frame_x1, frame_x2); }
float in_y(float y) { return entry_lim(y, frame_y1, frame_y2); }

// The axis labels of row i: its distance, and its speed, energy or altitude.
std::string dis_label(int i) { return std::to_string(clamp_to_int(nomin_dis[i], 1e9f)) + "nm"; }
std::string value_label(int p, int i) {
  if (p <= 2) return std::to_string(clamp_to_int(con.fpstokts * nomin_vel[i], 1e9f)) + "kt";
  if (p <= 4) return std::to_string(clamp_to_int(nomin_enr[i] * 0.001f, 1e9f)) + "kft";
  return std::to_string(clamp_to_int(nomin_alt[i], 1e9f)) + "ft";
}
float text_w(const std::string& s) { return 6.0f * (float)s.size(); }

}  // namespace

void update_orb_vert() {
  if (!entry_state_update()) return;
  const int p = orb.EFIS_mode;
  const float s = ins_size;

  TEXT_plot_string(-90.0f, 140.0f, entry_page_titles[p], 0.0f);
  for (int i = 0; i < 7; i++) {
    OGL_fillrect(i == p ? 52 : 64, 1.0f, tab_x[i] * s, -112.0f * s, 21.0f * s, 10.0f * s);
    TEXT_plot_string(tab_x[i] + 4.0f, -113.0f, entry_page_tabs[i], 0.0f);
  }
  OGL_framerect(64, 1.0f, frame_x1 * s, frame_y1 * s, (frame_x2 - frame_x1) * s, (frame_y2 - frame_y1) * s);

  const std::string dislo = dis_label(p + 1), dishi = dis_label(p);
  const std::string enrlo = value_label(p, p + 1), enrhi = value_label(p, p);
  TEXT_plot_string(-64.0f, -3.0f, dislo, 0.0f);
  TEXT_plot_string(frame_x2 - text_w(dishi), -3.0f, dishi, 0.0f);
  TEXT_plot_string(22.0f - text_w(enrlo) * 0.5f, -98.0f, enrlo, 0.0f);
  TEXT_plot_string(22.0f - text_w(enrhi) * 0.5f, 87.0f, enrhi, 0.0f);

  // The plot positions. A vehicle with no place of its own on the page
  // (inside the near end, or a state that is not a number) is drawn at the
  // near end but feeds neither the trail nor the predictor.
  const float* plot = p <= 2 ? nomin_vel : p <= 4 ? nomin_enr : nomin_alt;
  const float own = p <= 2 ? orb.vel_fs : p <= 4 ? orb.enr_ft : orb.alt_ft;
  const float x_nominlo = TAEM_disX(nomin_dis[p + 1]), x_nominhi = TAEM_disX(nomin_dis[p]);
  const float y_nominlo = entry_value_y(plot, plot[p + 1]), y_nominhi = entry_value_y(plot, plot[p]);
  bool defined = true;
  const float x_orbiter = TAEM_disX(orb.dis_nm, &defined);
  float y_orbiter = entry_value_y(plot, own);
  if (!std::isfinite(y_orbiter)) {
    defined = false;
    y_orbiter = 0.0f;
  }

  for (int k = -1; k <= 1; k++)
    OGL_line(k == 0 ? 52 : 64, 1.0f, (x_nominlo + 20.0f * (float)k) * s, y_nominlo * s,
             (x_nominhi + 20.0f * (float)k) * s, y_nominhi * s);

  const entry_reference ref = entry_reference_at(x_orbiter);
  const float time_step = p <= 2 ? 30.0f : 15.0f;

  if (p <= 4) {
    if (orb.old_mode != p) {
      orb.old_mode = p;
      orb.last_time = -999.0f;
      for (int k = 0; k < 6; k++) {
        orb.orb_path_x[k] = x_orbiter;
        orb.orb_path_y[k] = y_orbiter;
      }
    }
    if (defined && orb.last_time + time_step < mnw.totl_time) {
      orb.last_time = mnw.totl_time;
      const int k = ((orb.orb_index % 6) + 6) % 6;
      orb.orb_path_x[k] = x_orbiter;
      orb.orb_path_y[k] = y_orbiter;
      orb.orb_index = k == 5 ? 0 : k + 1;
    }
    for (int k = 0; k < 6; k++)
      plot_ins_overlay(in_x(orb.orb_path_x[k]), in_y(orb.orb_path_y[k]), 0.0f, 2, 3.0f, 1, 0, 1);
  }

  // Outside the frame the vehicle sits on its edge and blinks, shown on the
  // even half-seconds of simulated time.
  const bool inside =
      x_orbiter >= frame_x1 && x_orbiter <= frame_x2 && y_orbiter >= frame_y1 && y_orbiter <= frame_y2;
  const int time_semi_sec = clamp_to_int(mnw.totl_time * 2.0f, 1e9f);
  if (inside || time_semi_sec % 2 == 0)
    plot_ins_overlay(in_x(x_orbiter), in_y(y_orbiter), finite_or_zero(flt[0].the), 0, 3.0f, 1, 1, 1);

  if (p <= 4) {
    // The change of the offset from the nominal line expected over the next
    // interval, followed with a lag of about 2 s; a second slot in the same
    // frame finds no change and pulls it towards 0.
    const float energy_offset = y_orbiter - ref.energy_ref_pix;
    if (defined && std::isfinite(energy_offset)) {
      const float h = mnw.prd_FM * 0.5f;
      const float next =
          h * ((energy_offset - orb.o_energy_offset) / mnw.prd_FM * time_step) + (1.0f - h) * orb.x_predictor;
      if (std::isfinite(next)) orb.x_predictor = next;
      orb.o_energy_offset = energy_offset;
    }
    plot_ins_overlay(in_x(x_orbiter - entry_lim(orb.x_predictor, -178.0f, 178.0f)), in_y(y_orbiter), 0.0f, 1, 3.0f,
                     1, 0, 1);
  }

  entry_guidance_cues(ref);
}
