// The head-up display's slots: the combiner glass, the gates that decide
// what a slot may draw, where the slot lands on the screen, and the horizon
// element whose symbols lie on the outside view.
#include "simulator/panel/glass/hud.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_view_frustum.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/glass/glass.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

float HUD_deploy_rat = 0.0f;

namespace {

constexpr float DEG = (float)M_PI / 180.0f;

bool panel_view(int vt) { return (vt >= 1500 && vt <= 1513) || vt == 1520; }

// The glass hangs from its top edge and grows to the image's full height
// as it deploys; the whole image is squeezed into what is down.
void combiner_glass() {
  const int t = layer_tex(1);
  if (!tex_loaded(t)) return;
  const float w = ren.tex_dx_vis[t], h = ren.tex_dy_vis[t], s = ins_size;
  const float s2 = w / ren.tex_dx_tot[t], t2 = h / ren.tex_dy_tot[t];
  const float x1 = mnw.win_x - 0.5f * w * s, x2 = mnw.win_x + 0.5f * w * s;
  const float y_top = mnw.win_y + 0.5f * h * s, y_bot = mnw.win_y + (0.5f - HUD_deploy_rat) * h * s;
  slot_draw_state(t);
  OGL_setcolorINDEX(0, ren.current_alpha);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(x1, y_bot);
  glTexCoord2f(0.0f, t2);
  glVertex2f(x1, y_top);
  glTexCoord2f(s2, t2);
  glVertex2f(x2, y_top);
  glTexCoord2f(s2, 0.0f);
  glVertex2f(x2, y_bot);
  glEnd();
}

// The glass's rectangle while it hangs fully down in a panel view: the
// first combiner slot of the aircraft, whose texture gives its size. False
// when the aircraft has no glass (or no image for it).
bool glass_rect(float& x1, float& y1, float& x2, float& y2) {
  for (int n = 0; n < 300; n++) {
    if (veh[0].ins_type[n] != 553) continue;
    const int t = 7942 + n;
    const float s = veh[0].ins_size[n];
    if (!tex_loaded(t) || !(s > 0.0f) || !std::isfinite(s)) return false;
    const float w = ren.tex_dx_vis[t] * s, h = ren.tex_dy_vis[t] * s;
    const float x = veh[0].ins_x[n], y = veh[0].ins_y[n] - mnw.look_up;
    x1 = x - 0.5f * w, x2 = x + 0.5f * w, y1 = y - 0.5f * h, y2 = y + 0.5f * h;
    return std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2);
  }
  return false;
}

// Seen from the panel view the symbols show only on the glass: the four
// edges of its rectangle clip them, so none lies over the glare shield or
// the panel below it. The planes hold in the drawing units of the slots.
struct clipped_to_glass {
  bool on = false;
  explicit clipped_to_glass(bool panel) {
    float x1, y1, x2, y2;
    if (!panel || !glass_rect(x1, y1, x2, y2)) return;
    const GLdouble planes[4][4] = {{1, 0, 0, -x1}, {-1, 0, 0, x2}, {0, 1, 0, -y1}, {0, -1, 0, y2}};
    for (int k = 0; k < 4; k++) {
      glClipPlane(GL_CLIP_PLANE0 + k, planes[k]);
      glEnable(GL_CLIP_PLANE0 + k);
    }
    on = true;
  }
  ~clipped_to_glass() {
    if (on)
      for (int k = 0; k < 4; k++) glDisable(GL_CLIP_PLANE0 + k);
  }
  clipped_to_glass(const clipped_to_glass&) = delete;
  clipped_to_glass& operator=(const clipped_to_glass&) = delete;
};

}  // namespace

float hud_offset(float a_deg) {
  // A direction that is no number is as far off as a direction can be held.
  const float a = std::isnan(a_deg) ? 89.0f : fltlim(a_deg, -89.0f, 89.0f);
  float r = view_half_width(ren.FOV, ren.zoom_act);
  if (!(r > 1.0e-6f)) r = 1.0e-6f;
  return (mnw.x_off + 512.0f) * std::tan(a * DEG) / r;
}

void HUD_reg_plot(int n) {
  // One step for every slot handed over, drawn or not.
  const float k = fltlim(finite_or_zero(mnw.prd_FM), 0.0f, 1.0f);
  const float target = set.HUD_on ? 1.0f : 0.0f;
  HUD_deploy_rat = (1.0f - k) * HUD_deploy_rat + k * target;
  if (n < 0 || n >= 300) return;

  const int vt = ren.view_type_act;
  const bool plot_frame = vt == 1500;
  const bool plot_elems =
      (vt == 1500 && HUD_deploy_rat > 0.999f && set.avionics && tot_volt_avail() > 0.1f && set.HUD_on) ||
      vt == 1524;

  ins_index = n;
  ins_type = veh[0].ins_type[n];
  ins_size = veh[0].ins_size[n];
  if (panel_view(vt)) {
    mnw.win_x = veh[0].ins_x[n];
    mnw.win_y = veh[0].ins_y[n] - mnw.look_up;
  } else {
    const float xy = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
    mnw.win_x = veh[0].ins_x[n] + 512.0f - veh[0].HUD_ctr_x;
    mnw.win_y = veh[0].ins_y[n] + (float)mnw.y_res_now * 0.5f / xy - veh[0].HUD_ctr_y[0];
  }
  // The labels and pads divide by the scale: a slot a design or plug-in
  // left without a usable one is not drawn.
  if (!(ins_size > 0.0f) || !std::isfinite(ins_size) || !std::isfinite(mnw.win_x) || !std::isfinite(mnw.win_y))
    return;

  if (ins_type == 553) {
    if (plot_frame) combiner_glass();
    return;
  }
  if (!plot_elems) return;
  const clipped_to_glass clip(vt == 1500);
  if (ins_type == 554) {
    hud_horizon();
  } else if (ins_type >= 555 && ins_type <= 572) {
    hud_element();
  } else {
    __MACIBM_alert(0, "Bad HUD element type!", "", "", "", ALERT_FATAL, "p_HUD", 224);
  }
}

void hud_horizon() {
  if (flt[0].fail_stat[2] == 6) {
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 8, 9.0f, 1, 0, 2);
    return;
  }
  const float ld = finite_or_zero(SIM_look_down_deg());
  const float phi = finite_or_zero(flt[0].phi_ind[1]);
  const float psi_use = finite_or_zero(flt[0].psi_ind_mag[1] + ld * flt[0].sin_phi);
  const float the_use = finite_or_zero(flt[0].the_ind[1] + ld * flt[0].cos_phi);
  const float sinphi = std::sin(phi * DEG), cosphi = std::cos(phi * DEG);
  const float s = ins_size;

  const float vx = finite_or_zero(flt[0].vx_acf_axis), vy = finite_or_zero(flt[0].vy_acf_axis),
              vz = finite_or_zero(flt[0].vz_acf_axis);
  const float z_ref_y = hud_offset(-ld);
  const float d_F = fltmax2(1.0f - vz, 0.0f), d_B = fltmax2(vz - 1.0f, 0.0f);
  const float alx_F = -hud_offset(std::atan2(-vx, d_F) / DEG);
  const float aly_F = hud_offset(std::atan2(vy, d_F) / DEG - ld);
  const float alx_B = -hud_offset(std::atan2(vx, d_B) / DEG);
  const float aly_B = hud_offset(std::atan2(-vy, d_B) / DEG - ld);
  // The angle-of-attack term fades in over the first metre a second.
  const float warn_alpha = finite_or_zero(veh[0].stall_warn_aoa) -
                           finite_or_zero(flt[0].alpha) * fltlim(finite_or_zero(flt[0].AV_msc), 0.0f, 1.0f) - ld;
  const float stall_x = -hud_offset(warn_alpha) * sinphi, stall_y = hud_offset(warn_alpha) * cosphi;
  const float roll_x = finite_or_zero(cus_dat_1[554]), roll_y = finite_or_zero(cus_dat_2[554]);
  const float slip = hud_offset(finite_or_zero(flt[0].slip_ind_deg));
  const float slip_x = roll_x - slip * cosphi, slip_y = roll_y - slip * sinphi;
  // A selector set out of range by a plug-in or peer reads as NAV 1.
  const int sel = glass_hsi_sel(), rcv = glass_hsi_receiver();
  const float loc_x = finite_or_zero(nav.hdef_dot[rcv]) * 10.0f;
  const float gls_y = -finite_or_zero(nav.vdef_dot[sel]) * 10.0f;

  const int clip_dx = (int)(glass_vis_w(3) * 0.5f), clip_dy = (int)(glass_vis_h(3) * 0.5f);
  OGL_scissors(-clip_dx * s, -clip_dy * s, 2.0f * clip_dx * s, 2.0f * clip_dy * s);

  for (int i = 0; i < 25; i++) {
    const float r = hud_offset((float)(60 - 5 * i) - the_use);
    plot_ins_overlay(-r * sinphi, r * cosphi, 90.0f - phi, i, 25.0f, 1, 1, 1);
  }

  // The heading scale runs along the horizon line at half the conformal
  // spacing, each tick in a frame of its own turned with the bank.
  const float py = hud_offset(-the_use) + 5.0f;
  const float ox = -mnw.win_x / s, oy = -mnw.win_y / s;
  glMatrixMode(GL_MODELVIEW);
  for (int h = 5; h <= 360; h += 5) {
    const float d = std::remainder((float)h - psi_use, 360.0f);
    const float px = 0.5f * hud_offset(d);
    glPushMatrix();
    glTranslatef((px * cosphi - py * sinphi) * s + mnw.win_x, (px * sinphi + py * cosphi) * s + mnw.win_y, 0.0f);
    glRotatef(phi, 0.0f, 0.0f, 1.0f);
    if (h % 10 == 0) NUM_plot_number(-3.0f + ox, oy, (float)(h / 10), 2, 0, 0);
    NUM_plot_string(-1.0f + ox, oy, "|");
    glPopMatrix();
  }

  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);

  plot_ins_overlay(0.0f, z_ref_y, 90.0f, 0, 9.0f, 1, 1, 2);
  plot_ins_overlay(alx_F, aly_F, 90.0f, 1, 9.0f, 1, 1, 2);
  plot_ins_overlay(alx_B, aly_B, 90.0f, 2, 9.0f, 1, 1, 2);
  if (sel == 2 || nav.type[sel] != 0) plot_ins_overlay(loc_x, 0.0f, 0.0f, 3, 9.0f, 1, 1, 2);
  if (sel != 2 && nav.type[sel] == 4) plot_ins_overlay(0.0f, gls_y, 90.0f, 4, 9.0f, 1, 1, 2);
  plot_ins_overlay(roll_x, roll_y, -phi, 5, 9.0f, 1, 1, 2);
  plot_ins_overlay(slip_x, slip_y, -phi, 6, 9.0f, 1, 1, 2);
  plot_ins_overlay(stall_x, stall_y, 90.0f - phi, 7, 9.0f, 1, 1, 2);

  OGL_scissors_end();
}
