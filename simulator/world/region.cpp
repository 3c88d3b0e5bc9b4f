// The shift check and the load driver of the scenery region.
#include "simulator/ui/sim_hooks.h"
#include "simulator/world/region.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "frame/hl_bitmap.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"

// Keeps a block of one-degree scenery quadrants loaded around the aircraft. check_for_shift
// measures the position from the block's south-west corner in env, moves that corner when the
// aircraft nears an edge, and passes load_region a code for the kind of move. load_region then
// refills the grids, quadrants, mesh, queued objects and custom textures, in an order where later
// steps use what earlier ones left. Two of its steps run a worker beside main-thread work.
float region_worker_wait_sec = 60.0f;
void (*region_step_probe)(int step) = nullptr;
// Slot n belongs to texture 1000 + n and to the landuse value 1000 + n; an empty path marks a free
// slot.
std::string cus_tex_path[CUS_TEX_MAX];
signed char tex_use_is_other_quadrant[451][401];

static_assert(GRID_NI == 451 && GRID_NJ == 401, "the region grids are the simulator's");

namespace {

void fatal(const char* msg, int line) {
  __MACIBM_alert(0, msg, "", "", "", ALERT_FATAL, "INITNAV", line);
}

// Runs a worker step on the pool beside the main-thread step and waits for
// it; a worker that does not end within the limit is fatal.
void overlap(THREAD_job worker, int typeshift, void (*main_step)(int), int arg, const char* timeout_msg,
             int line) {
  // The worker and main_step run at the same time, so they must not touch the same data. The wait
  // begins only after main_step has returned, so its duration does not count against the limit.
  const int call = THREAD_RunAsync(worker, typeshift, 1);
  main_step(arg);
  if (!THREAD_IsDone(call, region_worker_wait_sec)) {
    THREAD_Cleanup(call);
    fatal(timeout_msg, line);
    return;
  }
  (void)THREAD_DoneValue(call);
  THREAD_Cleanup(call);
}

}  // namespace

void check_for_shift(double lat, double lon) {
  // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
  if (!(lat >= -90.0 && lat <= 90.0)) {
    fatal("Out of range lat/lon call to check_for_shift!", 10);
    return;
  }
  if (!(lon >= -180.0 && lon <= 180.0)) {
    fatal("Out of range lat/lon call to check_for_shift!", 11);
    return;
  }
  flt[0].dob_lat = lat;
  flt[0].dob_lon = lon;

  const int P = (env.planet == 1) ? 1 : 0;
  // Wrapping keeps the offset small across the date line: with the west edge at 178, longitude
  // -179.5 gives -357.5, which becomes 2.5.
  const float dlat = fltwrap((float)(lat - env.lat_sou), -90.0f, 90.0f);
  const float dlon = fltwrap((float)(lon - env.lon_wes), -180.0f, 180.0f);

  // More than a degree past the buffer, one step would not be enough, so the block is centred anew
  // and loaded whole. With 3 rows and a buffer of 1, for example, an offset of 0.5 slides the
  // block one degree south, while -0.2 lands here.
  if (dlat < lat_buff[P] - 1.0f || dlat > (float)lat_secs[P] - lat_buff[P] + 1.0f ||
      dlon < lon_buff[P] - 1.0f || dlon > (float)lon_secs[P] - lon_buff[P] + 1.0f) {
    env.lat_sou = (float)intround((float)(lat - lat_secs_os[P]));
    env.lon_wes = (float)intround((float)(lon - lon_secs_os[P]));
    load_region(1);
    return;
  }

  // One direction is handled per call, latitude first; if longitude is over its limit too, it
  // waits for a later call.
  int code = 0;
  if (dlat < lat_buff[P]) {
    env.lat_sou = fltwrap((float)intround(env.lat_sou - 1.0f), -90.0f, 90.0f);
    code = 5;
  } else if (dlat > (float)lat_secs[P] - lat_buff[P]) {
    env.lat_sou = fltwrap((float)intround(env.lat_sou + 1.0f), -90.0f, 90.0f);
    code = 4;
  } else if (dlon < lon_buff[P]) {
    env.lon_wes = fltwrap((float)intround(env.lon_wes - 1.0f), -180.0f, 180.0f);
    code = 2;
  } else if (dlon > (float)lon_secs[P] - lon_buff[P]) {
    env.lon_wes = fltwrap((float)intround(env.lon_wes + 1.0f), -180.0f, 180.0f);
    code = 3;
  } else {
    return;
  }
  load_region(code);
}

// The margin shrinks the block on all four sides. With margin 0 a point exactly on the south edge
// is held, unless strict is set.
bool region_holds(float lat, float lon, float margin, bool strict) {
  const int P = (env.planet == 1) ? 1 : 0;
  const float dlat = lat - env.lat_sou;
  const float dlon = fltwrap(lon - env.lon_wes, -180.0f, 180.0f);
  const float hi_lat = (float)lat_secs[P] - margin, hi_lon = (float)lon_secs[P] - margin;
  if (strict) return margin < dlat && dlat < hi_lat && margin < dlon && dlon < hi_lon;
  return margin <= dlat && dlat <= hi_lat && margin <= dlon && dlon <= hi_lon;
}

// Returns 0 for a bad position instead of raising the fatal alert. 1 means the position was
// accepted, not that the region moved.
int check_for_shift_checked(double lat, double lon) {
  if (!(lat >= -90.0 && lat <= 90.0) || !(lon >= -180.0 && lon <= 180.0)) return 0;
  check_for_shift(lat, lon);
  return 1;
}

namespace {
void airports_step(int typeshift) { MP_make_airports_and_menus(typeshift); }
void globe_step(int) { SP_finish_planet(); }
}  // namespace

void load_region(int typeshift) {
  const int P = (env.planet == 1) ? 1 : 0;

  // 1. The region's extent in its own frame.
  const float min_lat = fltmin2(flt_abs(env.lat_sou), flt_abs(env.lat_sou + (float)lat_secs[P]));
  const float rad_rat = con.planet_rad / 6378145.0f;
  const float sem_lon = 0.5f * (float)lon_secs[P];
  // Metres in a degree of latitude: about 111,120 on Earth and 59,170 on Mars.
  const float N = 60.0f * rad_rat * con.nmtomtrs;
  // The cosine is taken at the edge latitude nearer the equator, where a degree of longitude is
  // wider, and 1.01 adds one percent to spare.
  env.lo_x = -lon_secs_os[P] * N * std::cos(min_lat * con.degtorad) * 1.01f;
  env.hi_x = lon_secs_os[P] * N * std::cos(min_lat * con.degtorad) * 1.01f;
  env.lo_z = -lat_secs_os[P] * N * (1.0f + std::sin(sem_lon * con.degtorad)) * 1.01f;
  env.hi_z = lat_secs_os[P] * N * 1.01f;
  mnw.map_zoom = 1.0f;
  mnw.map_os_x = env.lo_x;
  mnw.map_os_z = env.hi_z;

  // 2.-3. Empty the object queue; clear the grids on a worker while the
  // airport lists and menus are made here.
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 0);
  region_planes_to_handle = AVPGetNumberPlanesToHandle(set.numacf, 0);
  overlap(MP_shift_and_clear, typeshift, airports_step, typeshift,
          "Timed out MP_shift_and_clear_call thread after 60 seconds.", 1575);

  // 4.-5. The scenery files, south to north, west to east.
  std::memset(tex_use_is_other_quadrant, 0, sizeof tex_use_is_other_quadrant);
  // A slide visits every quadrant too; the last argument tells the reader whether the whole block
  // is new.
  for (int j = 0; j < lat_secs[P]; j++)
    for (int i = 0; i < lon_secs[P]; i++)
      read_a_quadrant(intround(env.lat_sou + (float)j), j, intround(env.lon_wes + (float)i), i,
                      typeshift == 1);

  // 6.-7. The mesh, then the finishing step beside the globe.
  if (ren.ground_is_vis) {
    SIM_region_loaded();
    overlap(MP_finish_planet, typeshift, globe_step, 0,
            "Timed out MP_finish_planet_call thread after 60 seconds.", 1589);
  } else {
    SP_finish_planet();
  }

  // 8. Build what was queued.
  MPSP_manage_obs_lis(0, 0, 0, 0, "", 0, 2);

  // 9. Free the custom textures no vertex uses any more.
  static bool used[CUS_TEX_MAX];
  // Being static, the array keeps the marks of the previous load until they are cleared here.
  std::memset(used, 0, sizeof used);
  for (int i = 0; i <= regn_imax[P]; i++)
    for (int j = 0; j <= regn_jmax[P]; j++) {
      // Values below 1000 give a negative n and are not custom textures; 1003 marks slot 3.
      const int n = (int)landuse[i][j] - 1000;
      if (n >= 0 && n < CUS_TEX_MAX) used[n] = true;
    }
  for (int n = 0; n < CUS_TEX_MAX; n++) {
    if (cus_tex_path[n].empty() || used[n]) continue;
    // Clearing the path also keeps the loading pass below from loading this texture again.
    cus_tex_path[n].clear();
    if (ren.tex_vram[1000 + n] != 0) {
      ren.tex_vram[1000 + n] = 0;
      const GLuint name = (GLuint)(1000 + n);
      if (g_OGL_inited) glDeleteTextures(1, &name);
    }
  }

  // 10. Load the new ones.
  int loaded = 0;
  for (int n = 0; n < CUS_TEX_MAX; n++) {
    // A texture still in use from the previous region has a nonzero entry and is not loaded twice.
    if (cus_tex_path[n].empty() || ren.tex_vram[1000 + n] != 0) continue;
    OGL_texbmp(-100, 1000 + n, -111, cus_tex_path[n]);
    loaded++;
  }
  if (loaded > 3000) fatal("Too many custom textures!", 1626);

  // 11. The plug-ins are told.
  AVPEventHook(6, mnw.real_time, 0.0f, 0, 0);
}
