// The horizontal situation indicators of the 2-D panel: a compass card
// turned to the heading, the course pointer with its deviation bar, the
// to/from flags, the heading bug and the glide-slope pointers; the
// mechanical ones add their NAV legend, small digit windows and two knobs,
// the glass ones their own sequence of needles, read-outs and legends.
#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/nav_instruments.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_draw.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

enum style { GA, BC, HM, GLASS };

struct hsi_type {
  int type;
  int style;
  int radio;  // 0 NAV 1, 1 NAV 2, -1 the selected source
  int sn, multi_mode;
  // The glide-slope elements: which sides, how far out, the frames and
  // whether the flag shows with an ILS (else without one).
  int lft, rgt, dx_flag_add, s_CDI, s_flag, flag_on_ils;
};

constexpr hsi_type kTypes[] = {
    {110, GA, 0, 10, 0, 1, 1, -2, 8, 9, 0},      {111, BC, 0, 10, 0, 1, 0, 0, 8, 9, 0},
    {112, HM, 0, 10, 0, 1, 1, 0, 8, 9, 0},       {113, GA, 1, 10, 0, 1, 1, -2, 8, 9, 0},
    {114, BC, 1, 10, 0, 1, 0, 0, 8, 9, 0},       {115, HM, 1, 10, 0, 1, 1, 0, 8, 9, 0},
    {116, GA, -1, 10, 0, 1, 1, -2, 8, 9, 0},     {117, BC, -1, 10, 0, 1, 0, 0, 8, 9, 0},
    {118, HM, -1, 10, 0, 1, 1, 0, 8, 9, 0},      {119, GLASS, -1, 13, 0, 0, 1, 8, 9, 10, 0},
    {120, GLASS, -1, 26, 1, 0, 1, -4, 9, 10, 1}, {121, GLASS, -1, 27, 1, 0, 1, 0, 9, 10, 1},
    {583, GLASS, -1, 13, 0, 0, 1, 8, 9, 10, 0},
};

const hsi_type* type_of(int t) {
  for (const hsi_type& e : kTypes)
    if (e.type == t) return &e;
  return nullptr;
}


void glide_slope(const hsi_type& e, const hsi_state& h, int needle_os) {
  const int w = h.w;
  const int glass = e.style == GLASS ? 1 : 0;
  const float dx = std::trunc(fltlim(finite_or(cus_dat_5[ins_type], 0.0f), -1.0e6f, 1.0e6f));
  const float y0 = finite_or(cus_dat_6[ins_type], 0.0f);
  const bool ils = nav.type[w] == 4;
  const bool plot_flag = e.flag_on_ils ? ils : !ils;
  const float dx_flag = dx + (float)e.dx_flag_add;
  const float y = y0 - finite_or(nav.vdef_dot[w], 0.0f) * finite_or(cus_dat_8[ins_type], 0.0f);
  const float sn = (float)h.sn;
  if (plot_flag && e.lft) plot_ins_overlay(-dx_flag, y0, 0.0f, e.s_flag + needle_os, sn, glass, 1, 2);
  if (plot_flag && e.rgt) plot_ins_overlay(dx_flag, y0, 0.0f, e.s_flag + needle_os, sn, glass, 1, 2);
  if (ils && e.lft) plot_ins_overlay(-dx, y, 0.0f, e.s_CDI + needle_os, sn, glass, 1, 2);
  if (ils && e.rgt) plot_ins_overlay(dx, y, 180.0f, e.s_CDI + needle_os, sn, glass, 1, 2);
}

void mechanical_legend_windows_knobs(const hsi_type& e, const hsi_state& h) {
  const int t = e.type;
  float n1x = 0, n2x = 0, n12y = 0;
  if (t == 116) n1x = -54, n2x = -54, n12y = 54;
  if (t == 117) n1x = -57, n2x = -57, n12y = 42;
  if (t == 118) n1x = 60, n2x = -60, n12y = 53;
  if (h.w == 0) plot_ins_overlay(n1x, n12y, 0.0f, 6, 10.0f, 0, 0, 2);
  if (h.w == 1) plot_ins_overlay(n2x, n12y, 0.0f, 7, 10.0f, 0, 0, 2);

  if (e.style != GA && h.powered) {
    const float dx = e.style == BC ? 39.0f : 49.0f, dy = e.style == BC ? 65.0f : 77.0f;
    if (nav.has_dme[h.w])
      NUM_plot_number(-dx - 8.0f, dy, fltlim(finite_or(nav.dme_dist_nm[h.w], 0.0f), 0.0f, 99.0f), 3, 1, 0);
    NUM_plot_number(dx - 8.0f, dy, nav_wrap360(nav.OBS_mag[h.w]), 3, 0, 0);
  }

  const float y = e.style == GA ? -59.0f : e.style == BC ? -57.0f : -67.0f;
  const float course_x = e.style == BC ? 55.0f : -55.0f;
  update_rhe(course_x, y, h.w == 0 ? 42 : 43);
  update_rhe(-course_x, y, 478);
}

}  // namespace

float nav_wrap360(float deg) { return std::isfinite(deg) ? fltwrap(deg, 0.0f, 360.0f) : 0.0f; }

void update_HSI() {
  const hsi_type* ep = type_of(ins_type);
  if (!ep) {
    __MACIBM_alert(0, "Bad HSI type!", slot_path(), "", "", ALERT_FATAL, "p_update", __LINE__);
    return;
  }
  const hsi_type& e = *ep;
  const bool glass = e.style == GLASS;
  hsi_state h;
  // A selection written from outside is held to the sources there are.
  h.sel = e.radio >= 0 ? e.radio : intlim(nav.HSIsel, 0, 2);
  h.w = h.sel == 2 ? 4 : h.sel;
  h.sn = e.sn;
  h.multi_mode = e.multi_mode;
  h.powered = gauge_bus_live();
  if (glass && !h.powered) return;

  const bool arc = set.HSI_is_arc != 0;
  const int t = ins_type;
  h.os_x = finite_or(arc ? cus_dat_3[t] : cus_dat_1[t], 0.0f);
  h.os_y = finite_or(arc ? cus_dat_4[t] : cus_dat_2[t], 0.0f);
  const float s = ins_size;
  const int l3 = layer_tex(3);
  const float fh = ren.tex_dy_vis[l3], fw = ren.tex_dx_vis[l3] * 0.5f;
  // Without a bezel image there is no frame to clip to.
  const bool clip = e.multi_mode && fw > 0.0f && fh > 0.0f;
  if (clip) OGL_scissors(-fw * 0.5f * s, -fh * 0.5f * s, fw * s, fh * s);

  const bool rose_page = e.multi_mode && !arc;
  const float pages = e.multi_mode ? 2.0f : 1.0f;
  h.psi = finite_or(flt[0].psi_ind_mag[1], 0.0f);
  plot_ins_overlay(h.os_x, h.os_y, -h.psi, rose_page ? 1 : 0, pages, glass, 1, 1);

  // The track leans from the heading to the magnetic track as the aircraft
  // gathers speed, and the wind arrow from straight down to the wind's
  // direction as it gathers airspeed; both blend the shorter way round.
  const flt_struct& f = flt[0];
  h.h_path = blended_track(h.psi);
  h.wnd_ang = 180.0f + blend_angle(0.0f, finite_or(atm.wind_dir_true, 0.0f) - finite_or(f.psi, 0.0f),
                                   finite_or(f.AV_msc, 0.0f));
  h.hdg_ang = finite_or(nav.hdg_hold_mag, 0.0f) - h.psi;
  h.crs_ang = h.h_path - h.psi;
  h.obs_ang = finite_or(nav.OBS_mag[h.w], 0.0f) - h.psi;

  const float cdi_hdef = h.powered ? finite_or(nav.hdef_dot[h.w], 0.0f) * finite_or(cus_dat_7[t], 0.0f) : 0.0f;
  const float cdi_vdef = h.powered ? finite_or(nav.vdef_dot[h.w], 0.0f) * finite_or(cus_dat_8[t], 0.0f) : 0.0f;
  const float a = h.obs_ang * con.degtorad;
  h.hdef_x = h.os_x + cdi_hdef * std::cos(a);
  h.hdef_y = h.os_y - cdi_hdef * std::sin(a);
  h.vdef_x = h.os_x - cdi_vdef * std::sin(a);
  h.vdef_y = h.os_y - cdi_vdef * std::cos(a);

  if (glass) {
    hsi_glass_elements(h);
  } else {
    plot_ins_overlay(h.os_x, h.os_y, h.obs_ang, 0, 5.0f, 0, 1, 2);
    plot_ins_overlay(h.hdef_x, h.hdef_y, h.obs_ang, 2, 10.0f, 0, 1, 2);
    if (nav.ntf[h.w] == 1) plot_ins_overlay(h.os_x, h.os_y, h.obs_ang, 3, 10.0f, 0, 1, 2);
    if (nav.ntf[h.w] == 2) plot_ins_overlay(h.os_x, h.os_y, h.obs_ang, 4, 10.0f, 0, 1, 2);
    plot_ins_overlay(h.os_x, h.os_y, h.hdg_ang, 5, 10.0f, 0, 1, 2);
  }
  if (clip) OGL_scissors_end();

  if (glass) plot_ins_overlay(0.0f, 0.0f, 0.0f, rose_page ? 1 : 0, pages, 1, 1, 3);
  glide_slope(e, h, rose_page ? 12 : 0);
  if (glass) return;

  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 0, 1, 3);
  mechanical_legend_windows_knobs(e, h);
}
