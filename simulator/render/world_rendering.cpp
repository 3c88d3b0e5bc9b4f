// The rendering set-up of the world: defaults, the star catalogue, the fixed
// world textures with the texture-resolution watch, the sky and light tables,
// and (type 4) the region's terrain mesh.
#include "simulator/io/sound.h"
#include "simulator/render/world_rendering.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "simulator/render/clouds.h"
#include "simulator/render/render_services.h"
#include "simulator/ui/set_struct.h"
#include "simulator/render/terrain.h"
#include "simulator/ui/sim_hooks.h"

namespace {

// Sets up what drawing the world needs, one kind at a time: init_world_rendering picks the step,
// and the steps leave their results in the shared ren, mnw, net and atm records and in numbered
// texture slots. Type 0 has to come first, as it writes the defaults. Type 2 is cheap to repeat:
// check_textures compares the resolution and planet with the values remembered here and loads only
// on a difference. Images seldom seen are merely noted by load_later, and need_texture reads them
// at first use. The -99 start values match no real setting, so the first check loads everything.
int o_ogl_res = -99, o_planet = -99, o_ogl_res_INI = 0;
// While set, the next check takes the current resolution as its starting point, so start-up
// doesn't count as a change that reloads the aircraft and restarts the flight.
bool first_check = true;

// ------------------------------------------------------------ type 0

void set_defaults() {
  mnw.search_type = 1;
  mnw.prd_max = 0.08f;
  mnw.rt_rat_FM = 1.0f;
  mnw.rt_rat_UI = 1.0f;
  atm.vis_frmult = 1.0f;
  for (int k = 0; k < 3; k++) {
    mnw.joy_null_rat[k] = 0.0f;
    mnw.joy_power_rat[k] = 1.0f;
  }
  // Each range starts inverted, low far above high, so that it holds no reading yet.
  for (int k = 0; k < 15; k++) {
    mnw.lo_raw_dat[k] = 9.9e9f;
    mnw.hi_raw_dat[k] = -9.9e9f;
  }
  mnw.movie_dx = 320;
  mnw.movie_dy = 240;
  mnw.movie_framerate = 20.0f;
  stl.movie_entered_name = "untitled";
  stl.movie_entered_path = "untitled";
  ren.FOV = 45.0f;
  ren.plan_zoom = 7.0f;
  ren.sel_cld_num_rat = 1.0f;
  ren.sel_cld_rad_rat = 1.0f;
  ren.sel_plot_shadows = 1;
  ren.zoom_req = ren.zoom_act = 1.0f;
  ren.circ_dist = 4.0f;
  ren.circ_psi_rad = ren.circ_the_rad = 45.0f * (float)(M_PI / 180.0);
  ren.aglevel = 2;
  ren.agdist = 6;
  net.data_rate = 20.0f;
  for (int p = 0; p < 40; p++) {
    std::snprintf(net.their_ip_str[p], sizeof net.their_ip_str[p], "%s", "255.255.255.0");
    std::snprintf(net.their_port_str[p], sizeof net.their_port_str[p], "%s", "49000");
    net.con_time[p] = -9999.0f;
  }
}

// Fills sound slots 70..119 with WAV files drawn at random from the chatter
// folder. Only the WAV entries of the listing are drawn from, so a folder
// of sub-folders with one WAV among them always finds it.
void load_chatter() {
  // wrk_path is shared, so the folder is set here just before the listing is read.
  wrk_path = wav_path + "radio chatter:";
  set_dir_chars(wrk_path);
  // The cap keeps the loop below inside the g_file and g_file_type arrays when a folder lists more
  // entries than they hold.
  const int n = std::min(opensave_getitems(15), G_FILE_MAX);
  std::vector<std::string> wavs;
  for (int i = 0; i < n; i++)
    if (g_file_type[i] == 15) wavs.push_back(g_file[i]);
  // An empty folder and a folder without a WAV get different messages; both leave the slots
  // untouched.
  if (n == 0) {
    APP_alert("Could not find ATC chatter files!", "I am searching ", wrk_path, "", ALERT_FATAL);
    return;
  }
  if (wavs.empty()) {
    APP_alert("Could not find WAV files for radio chatter in the following path:", wav_path,
              "Be sure there are WAV files here for ATC chatter!",
              "They can be called anything you like, and may be any number of them.",
              ALERT_FATAL);
    return;
  }
  // A folder holds far fewer files than there are slots: each file drawn is
  // read once, and the slots that draw it again share its recording.
  std::map<size_t, int> filled;  // file drawn -> the slot that read it
  for (int slot = 70; slot <= 119; slot++) {
    // Scales the random number to 0..size-1. Dividing by the maximum plus one keeps the largest
    // draw below size: with 4 files, a number at half the range gives 2, and the top one gives 3.
    const int k = (int)((long)HL_rand() * (long)wavs.size() / (HL_RAND_MAX + 1L));
    const size_t file = (size_t)intlim(k, 0, (int)wavs.size() - 1);
    const auto it = filled.find(file);
    // The earlier slot is shared only if its read succeeded. After a failed read this slot tries
    // the file itself and becomes the one that later draws share.
    if (it != filled.end() && SOUND_slot_inited(it->second)) {
      SOUND_share_buffer(slot, it->second);
      continue;
    }
    SOUND_fill_buffer(slot, "radio chatter:", wavs[file]);
    filled[file] = slot;
  }
}

// ------------------------------------------------------------ type 2

int draw(int n) { return (int)((long)HL_rand() * n / (HL_RAND_MAX + 1L)); }

// Images of which a frame shows few of many (the runways' markings and
// numbers, the sea's states and frames, the moon's phases), and those only
// some flights show at all: their loads are put off until one is first
// needed.
struct later_load {
  int filter;
  std::string path;
};
// The arguments of each load put off, by texture index. An entry lives from load_later until
// need_texture takes it out.
std::map<int, later_load> g_later;
// One flag per texture slot, so that need_texture can return without searching the map when
// nothing is waiting.
std::vector<bool> g_pending(TEX_COUNT, false);

// Noting an index again replaces its entry and sets its flag once more. After a change of
// resolution, an image already read is therefore read again at its next use. An index outside the
// table is ignored.
void load_later(int index, int filter, const std::string& path) {
  if (index < 0 || index >= TEX_COUNT) return;
  g_later[index] = {filter, path};
  g_pending[(size_t)index] = true;
}

// Fills the fixed slots, whose numbers the drawing code relies on (need_texture(222) is the
// windshield's damage mark). The blocks lie close together, so a name added to a list would run
// into the slots of the next block.
void load_fixed_textures() {
  const char* surf[2] = {"runways:asphalt:", "runways:concrete:"};
  // Each marking takes two neighbouring slots, asphalt at index and concrete at index + 1:
  // pair(50, ...) notes 50 and 51.
  auto pair = [&](int index, const std::string& name, const std::string& sub = "") {
    for (int k = 0; k < 2; k++) load_later(index + k, -107, surf[k] + sub + name + ".bmp");
  };
  // Seven names at two slots each fill 50 to 63, right up to the next block at 64.
  int idx = 50;
  for (const char* n : {"rway_blas", "rway_dis1", "rway_dis2", "rway_dis3", "rway_thr0", "rway_thr1",
                        "rway_thr2"}) {
    pair(idx, n);
    idx += 2;
  }
  idx = 64;
  for (const char* n : {"rway_L", "rway_C", "rway_R", "rway_space"}) {
    pair(idx, n, "numbers:");
    idx += 2;
  }
  // Runway number r sits at 70 + 2r: number 1 at 72 and 73, number 36 at 142 and 143, which ends
  // just before 144.
  for (int r = 1; r <= 36; r++) pair(70 + 2 * r, "rway_" + std::to_string(r), "numbers:");
  pair(144, "rway_semi", "numbers:");
  idx = 146;
  for (const char* n : {"rway_fdmk", "rway_tdz1", "rway_tdz2", "rway_tdz3", "rway_turn", "rway_pave",
                        "rway_Lat_L_Blast", "rway_Lat_R_Blast", "rway_line"}) {
    pair(idx, n);
    idx += 2;
  }
  const char* soft[4] = {"grass", "dirt", "grav", "lakebed"};
  // The soft surfaces have one slot each, in the order of soft: lines at 164 to 167 and thresholds
  // at 172 to 175, with the helipads between them.
  for (int k = 0; k < 4; k++) {
    load_later(164 + k, -111, std::string("runways:") + soft[k] + ":rway_line.bmp");
    load_later(172 + k, -111, std::string("runways:") + soft[k] + ":rway_thr1.bmp");
  }
  pair(168, "helipad");
  load_later(170, -109, "runways:grass:helipad.bmp");
  load_later(171, -109, "runways:dirt:helipad.bmp");
  OGL_texbmp(tex_load, 176, -110, "runways:skids.bmp");

  struct Fixed {
    int index, filter;
    const char* path;
  };
  // These are read at once, on every run of this function.
  static const Fixed fixed[] = {
      {190, -108, "world:buildings:buildings.bmp"}, {191, -108, "world:buildings:buildings_LIT.bmp"},
      {192, -107, "world:buildings:deck.bmp"},      {193, -107, "world:buildings:surfaces.bmp"},
      {194, -107, "world:roads:cars.bmp"},          {195, -107, "world:person.bmp"},
      {196, -108, "world:HITS1.bmp"},               {197, -108, "world:HITS2.bmp"},
      {199, -108, "world:balloons:balloon1.bmp"},   {200, -108, "world:balloons:balloon2.bmp"},
      {201, -108, "world:balloons:balloon3.bmp"},   {202, -108, "world:balloons:balloon4.bmp"},
      {205, -107, "world:clouds:cld_ocast_1.bmp"},  {207, -110, "world:fire:fire.bmp"},
      {216, -112, "world:overlays:fence.bmp"},      {221, -110, "world:overlays:wake.bmp"},
      {223, -110, "world:overlays:static.bmp"},
      {224, -108, "world:lites:landing_light.bmp"}, {225, -110, "world:lites:lights.bmp"},
      {226, -112, "world:lites:sun_glow.bmp"},      {227, -112, "world:lites:sun_reflection.bmp"},
      {363, -108, "world:movie.bmp"},               {364, -111, "world:roads:highway.bmp"},
      {365, -111, "world:roads:highway_bridge.bmp"}, {366, -111, "world:roads:trail.bmp"},
      {367, -111, "world:roads:trail_bridge.bmp"},  {368, -111, "world:roads:railroad.bmp"},
      {369, -111, "world:roads:railroad_bridge.bmp"}, {370, -107, "runways:taxiline.bmp"},
      {371, -113, "world:roads:riverbank.bmp"},     {379, -112, "world:trees:tree_side.bmp"},
      {380, -112, "world:trees:tree1_0_0.bmp"},     {381, -111, "world:trees:tree1_1_0.bmp"},
      {382, -111, "world:trees:tree1_2_0.bmp"},     {383, -111, "world:trees:tree1_3_0.bmp"},
      {384, -111, "world:trees:tree1_4_0.bmp"},     {385, -111, "world:trees:tree1_5_0.bmp"},
  };
  // What a day's flight at an airport never shows (the chute, engine and
  // rocket flames, the aurora, snow on the runways, the windshield's frost,
  // scratches and cracks, blasts) waits for its first drawing.
  static const Fixed put_off[] = {
      {198, -108, "world:chute.bmp"},
      {208, -110, "world:fire:flame_burner_fast.bmp"}, {209, -110, "world:fire:flame_burner_slow.bmp"},
      {210, -110, "world:fire:flame_rocket_liq.bmp"}, {211, -110, "world:fire:flame_rocket_sol.bmp"},
      {212, -110, "world:overlays:aurora_1.bmp"},   {213, -110, "world:overlays:aurora_2.bmp"},
      {214, -110, "world:overlays:aurora_3.bmp"},   {215, -110, "world:overlays:aurora_4.bmp"},
      {217, -110, "world:overlays:ice.bmp"},        {219, -110, "world:overlays:scratches.bmp"},
      {220, -112, "world:overlays:snow.bmp"},       {222, -112, "world:overlays:win_damage.bmp"},
  };
  for (const Fixed& f : put_off) load_later(f.index, f.filter, f.path);
  for (const Fixed& f : fixed) OGL_texbmp(tex_load, f.index, f.filter, f.path);
  // draw(n) gives 0 to n - 1, so the files are numbered from 1: cirrus 1 to 9, stratus 1 or 2,
  // puff 1 to 3. A change of resolution draws again and may bring different clouds.
  OGL_texbmp(tex_load, 203, -110, "world:clouds:cld_cirrus_" + std::to_string(draw(9) + 1) + ".bmp");
  OGL_texbmp(tex_load, 204, -110, "world:clouds:cld_stratus_" + std::to_string(draw(2) + 1) + ".bmp");
  OGL_texbmp(tex_load, 206, -112, "world:clouds:cld_puff_" + std::to_string(draw(3) + 1) + ".bmp");
  cloud_puff_image_read();
  char name[96];
  // Moon images 1 to 23 go to slots 228 to 250, directly below the sea's first slot.
  for (int n = 1; n <= 23; n++) {
    std::snprintf(name, sizeof name, "world:moon:moon%02d.bmp", n);
    load_later(227 + n, -110, name);
  }
  static const char* states[7] = {"1 Calm:", "2 Smooth:", "3 Slight:", "4 Moderate:",
                                  "5 Rough:", "6 Very Rough:", "7 High:"};
  for (int s = 1; s <= 7; s++)
    for (int n = 1; n <= 16; n++) {
      std::snprintf(name, sizeof name, "sea%02d.bmp", n);
      // Sixteen frames per sea state: state 1 frame 1 is slot 251, state 2 frame 1 is 267, and
      // state 7 frame 16 is 362, just below the fixed slot 363.
      load_later(251 + 16 * (s - 1) + (n - 1), -108,
                 std::string("terrain:water -90+90 -180+180:") + states[s - 1] + name);
    }
  // the sky texture, replaced by every render
  ren.tex_vram[481] = 3072;
  OGL_setstate(1, 1, 3, 4, 9, 0);
  OGL_bind(481, 0);
  // A row is 192 bytes, a multiple of four, so OpenGL's default row alignment reads the packed RGB
  // table correctly.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, ren.sky_256);
  // Only level 0 exists. OpenGL's default minifying filter expects mipmaps, and without this line
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The image wraps around sideways but is held at its top and bottom edges, so the two ends of a
  // column don't blend into each other.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Runs every frame in flight, so it must do nothing when neither resolution nor planet has
// changed. A new planet alone reloads just slots 386 and 387; a new resolution reloads these, the
// fixed textures, the aircraft and the region.
void check_textures() {
  if (first_check) {
    first_check = false;
    o_ogl_res_INI = mnw.tex_res;
  }
  if (mnw.tex_res != o_ogl_res_INI) {
    // Held to 1 to 10, so the user's aircraft, number 0, is always reloaded.
    const int n = intlim(AVPGetNumberPlanesToHandle(set.numacf, 0), 1, 10);
    for (int p = 0; p < n; p++) load_plane(p);
    load_region(1);
    SIM_restart_flight(608, 601);
  }
  if (mnw.tex_res != o_ogl_res || env.planet != o_planet) {
    const bool mars = env.planet == 1;
    OGL_texbmp(tex_load, 386, -107, mars ? "mars1.bmp" : "earth1.bmp");
    OGL_texbmp(tex_load, 387, -107, mars ? "mars2.bmp" : "earth2.bmp");
  }
  if (mnw.tex_res != o_ogl_res) load_fixed_textures();
  // Remembered last, because the tests above need the old values. Without this the same loads
  // would repeat on every call.
  o_planet = env.planet;
  o_ogl_res = o_ogl_res_INI = mnw.tex_res;
}

// ------------------------------------------------------------ type 3

void load_sky_tables() {
  static const char* earth[5] = {"clean", "misty", "foggy", "hialt", "ocast"};
  // Mars has images for clean and hialt only: condition 3 uses hialt, and the other four share
  // clean.
  static const int mars_of[5] = {0, 0, 0, 3, 0};
  for (int k = 0; k < 5; k++) {
    std::string sky, light;
    if (env.planet == 1) {
      const char* c = earth[mars_of[k]];
      sky = std::string("skycolors:Mars:sky_colors_mars_") + c + ".bmp";
      light = std::string("skycolors:Mars:light_colors_mars_") + c + ".bmp";
    } else {
      sky = std::string("skycolors:Earth:sky_colors_earth_") + earth[k] + ".bmp";
      light = std::string("skycolors:Earth:light_colors_earth_") + earth[k] + ".bmp";
    }
    // The result isn't needed: a condition whose images fail keeps its earlier tables, and the
    // loop goes on to the next.
    load_sky_condition(k, sky, light);
  }
}

}  // namespace

// Handles conditions 0 to 4 and refuses any other k before touching a file. Each image is decoded
// into scratch_array, so the sky has to be copied out before the light image is loaded over it.
bool load_sky_condition(int k, const std::string& sky_path, const std::string& light_path) {
  if (k < 0 || k > 4) return false;
  // Both images are checked before either table changes, so a broken pair
  // leaves the condition's tables whole.
  static unsigned char sky[16][64][16][3];
  // The sky image holds 16 blocks, one below the other, each 64 pixels wide and 16 rows high,
  // hence the 256 rows.
  if (!OGL_texbmp(tex_plain, 0, -107, sky_path) || ren.tex_dx_vis[0] < 64 ||
      ren.tex_dy_vis[0] < 256) {
    if (xer) std::fprintf(xer, "Sky colours not loaded: %s\n", shown_path(sky_path).c_str());
    return false;
  }
  for (int f = 0; f < 16; f++)
    for (int x = 0; x < 64; x++)
      for (int y = 0; y < 16; y++) {
        // scratch_array has rows of 1024 pixels at 4 bytes each, whatever the image's width. Block
        // 2, row 3, column 5 is pixel row 35, at byte 4 × (1024 × 35 + 5) = 143380. The fourth
        // byte is dropped.
        const unsigned char* p = scratch_array + 4 * (1024 * (16 * f + y) + x);
        std::memcpy(sky[f][x][y], p, 3);
      }
  // The rightmost column read is 38, so 39 pixels of width are enough; each of the 512 rows is one
  // table entry.
  if (!OGL_texbmp(tex_plain, 0, -107, light_path) || ren.tex_dx_vis[0] < 39 ||
      ren.tex_dy_vis[0] < 512) {
    if (xer) std::fprintf(xer, "Light colours not loaded: %s\n", shown_path(light_path).c_str());
    return false;
  }
  std::memcpy(ren.raw_sky_256[k], sky, sizeof sky);
  float (*tables[9])[512][3] = {ren.raw_sun_amb, ren.raw_sun_dir, ren.raw_sun_rgb,
                                ren.raw_mon_rgb, ren.raw_wat_rgb, ren.raw_cld_drk,
                                ren.raw_cld_lgt, ren.raw_mon_amb, ren.raw_mon_dir};
  // The pixel column for each table, in the order of tables. The last two both read column 38, so
  // raw_mon_amb and raw_mon_dir receive equal values.
  static const int column[9] = {3, 8, 13, 18, 23, 28, 33, 38, 38};
  for (int t = 0; t < 9; t++)
    for (int r = 0; r < 512; r++) {
      const unsigned char* p = scratch_array + 4 * (1024 * r + column[t]);
      // Bytes become fractions from 0 to 1: 255 gives 1.0 and 51 gives 0.2.
      for (int c = 0; c < 3; c++) tables[t][k][r][c] = p[c] / 255.0f;
    }
  return true;
}

// The next check then loads the planet's images and the fixed textures again, but neither reloads
// the aircraft nor restarts the flight, since first_check makes it adopt the current resolution
// first.
void world_rendering_reset_watch() {
  o_ogl_res = o_planet = -99;
  o_ogl_res_INI = 0;
  first_check = true;
}

void need_texture(int index) {
  if (index < 0 || index >= TEX_COUNT || !g_pending[(size_t)index]) return;
  // Cleared before the load, so an image that can't be read is tried once and not again at every
  // drawing.
  g_pending[(size_t)index] = false;
  const auto it = g_later.find(index);
  if (it == g_later.end()) return;
  // Copied, because the erase below destroys the entry.
  const later_load l = it->second;
  g_later.erase(it);
  // The load sets its own drawing state, and a drawing may carry on with
  // the blending, colour and bindings the drawing before it left (the
  // windshield's overlays do): all of it is put back as it was, and the kit
  // told to set its state afresh.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  OGL_texbmp_in_flight(tex_load, index, l.filter, l.path);
  glPopAttrib();
  OGL_state_changed();
}

void init_world_rendering(int type) {
  switch (type) {
    case 0:
      // The defaults go before handle_prefs; the other way round they would overwrite the user's
      // saved preferences.
      set_defaults();
      load_chatter();
      handle_prefs(1, 6, gen_path);
      init_tex_specs();
      break;
    case 1: {
      // Only planets 0 and 1 have a catalogue; for another the path stays empty and the star lists
      // are left alone.
      std::string path = (env.planet == 0) ? ear_path + "astro.dat"
                         : (env.planet == 1) ? mar_path + "astro.dat"
                                             : std::string();
      if (!path.empty()) {
        set_dir_chars(path);
        read_star_catalogue(path);
      }
      break;
    }
    case 2: check_textures(); break;
    case 3: load_sky_tables(); break;
    case 4: build_region_mesh(); break;
    default: break;
  }
}
