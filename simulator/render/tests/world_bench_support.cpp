/*
 * Brings up enough of the simulator to draw the world around a chosen place. The window and its GL
 * context come first, then the folders, constants and airports, then the world rendering for the
 * given position. The aircraft is placed after that, because its height is measured from the
 * ground found there. Results are left in the program's global records.
 */
#include "simulator/render/tests/world_bench_support.h"

#include <GL/gl.h>

#include <cstdlib>
#include <string>

#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/hl_land_use.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/render/world_rendering.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/region.h"
#include "simulator/world/terrain_height.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

bool bench_open_window() {
  const char* d = std::getenv("DISPLAY");
  // An unset or empty DISPLAY returns before any buffer is set up.
  if (!d || !*d) return false;
  MACIBM_init_buffers();
  MACIBM_init_zero_records();
  MACIBM_init_tables();
  if (!OS_create_window("Aviora", 1024, 768, 32) || !OS_make_gl_current()) return false;
  MACIBM_gl_fixed_state();
  // The texture units the program finds at start, for the transition layers.
  GLint units = 0;
  // Needs the context made current above; a failed query writes nothing and leaves units at 0.
  glGetIntegerv(0x84E2, &units);  // GL_MAX_TEXTURE_UNITS
  ren.num_tex_units = units;
  g_OGL_inited = 1;
  return true;
}

// On false, *ground_y is not written and the global paths and constants are untouched.
bool bench_open_world(double lat, double lon, float agl, float psi, float* ground_y) {
  THREAD_Init();
  if (!bench_open_window()) return false;
  const std::string run = AVIORA_RUN_DIR;
  app_path.clear();
  bmp_path = run + "/Resources/bitmaps/";
  ear_path = run + "/Resources/Earth nav data/";
  mar_path = run + "/Resources/Mars nav data/";
  cus_path = run + "/Custom Scenery/";
  aut_path = run + "/Custom Scenery/AutoGen/";
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  // 60 nautical miles of 1852 m to a degree, in step with nmtomtrs below.
  con.planet_deg_mtrs = 111120.0f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.nmtomtrs = 1852.0f;
  con.mtrstonm = 1.0f / 1852.0f;
  con.fttomtrs = 0.3048f;
  con.sm_to_nm = 0.868976f;
  con.pi = 3.1415927f;
  con.sl_r_met = 1.225f;
  set.numacf = 1;
  mnw.tex_res = 3;
  mnw.x_res_now = 1024;
  mnw.y_res_now = 768;
  ren.ground_is_vis = 1;
  MACIBM_read_land_use();
  env.lat_sou = 0.0f;
  env.lon_wes = 0.0f;
  flt[0].dob_lat = lat;
  flt[0].dob_lon = lon;
  IO_apt(0, "");
  check_for_shift(lat, lon);
  world_rendering_reset_watch();
  init_world_rendering(2);
  init_world_rendering(1);
  init_world_rendering(3);

  double x, y, z;
  xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0.0);
  int i = 0, j = 0;
  float v[3];
  const float gy = find_local_y((float)x, (float)z, &v[0], &v[1], &v[2], &i, &j, 1);
  flt[0].dob_x = x;
  // agl counts from the ground, not sea level: ground at 350 with agl 100 gives 450.
  flt[0].dob_y = gy + agl;
  flt[0].dob_z = z;
  flt[0].psi = psi;
  ren.local_y_vp = gy;
  mnw.locl_date_jan1 = 160;
  // Seconds since midnight, 72000 and 43200: local noon whatever lon is.
  mnw.zulu_time = 20.0f * 3600.0f;
  mnw.locl_time = 12.0f * 3600.0f;
  atm.vis_rep = 40000.0f;
  atm.vis_frmult = 1.0f;
  mnw.prd_FM = 0.02f;
  ren.FOV = 60.0f;
  ren.view_menu_TYPE = 1500;
  *ground_y = gy;
  return true;
}
