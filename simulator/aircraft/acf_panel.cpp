// The panel images and sounds of the user's aircraft: each view's panel is
// composed from the aircraft's own bitmap, or from a panel image with the
// instruments' static art blended in, and the sound slots are filled by
// engine and propeller kind.
#include "simulator/aircraft/acf_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "frame/hl_bitmap.h"
#include "frame/hl_mnw.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "platform/linux/os_memory.h"
#include "simulator/aircraft/acf_geo.h"
#include "simulator/io/sound.h"
#include "simulator/panel/panel.h"
#include "simulator/ui/sim_hooks.h"

namespace {

std::string aircraft_path() { return std::string(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path)); }

// The path up to and including its last separator, found scanning back to
// the second character; without one only the first character remains.
std::string folder_of(const std::string& p) {
  for (int i = (int)p.size() - 1; i >= 1; i--)
    if (p[(size_t)i] == '\\' || p[(size_t)i] == ':' || p[(size_t)i] == '/') return p.substr(0, (size_t)i + 1);
  return p.substr(0, std::min<size_t>(1, p.size()));
}

std::string less_ext(const std::string& p) { return p.size() > 4 ? p.substr(0, p.size() - 4) : p; }

// The folder an aircraft's own instrument images are looked for in: its
// folder, when that has a cockpit folder (every instrument image lies
// below one); else "" and only the program's images are read. Most
// aircraft bring none, and each image looked for in vain costs a start a
// walk through the folders. A folder named relative to no place on the
// disk (the image loader would look for it in the bitmaps folder) is kept.
std::string own_images_folder(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') return folder;
  std::string cockpit = folder + "cockpit";
  set_dir_chars(cockpit);
  return OS_find_path(cockpit).empty() ? std::string() : folder;
}

// A file the panel needs and could not read: one line in the error log for
// each file, however often the aircraft is loaded again.
void missing(const std::string& path, const char* what) {
  static std::set<std::string> told;
  if (!xer || !told.insert(path).second) return;
  std::fprintf(xer, "Panel image %s could not be read; %s\n", shown_path(path).c_str(), what);
  std::fflush(xer);
}

// The panel without any background image: a plain opaque panel colour from
// the bottom of the 1,024 x 768 panel to a little above its highest
// instrument, so the world does not show through between the instruments
// while the windscreen above them stays clear.
void plain_panel() {
  float top = 0.0f;
  for (int slot = 0; slot < 300; slot++)
    if (veh[0].ins_type[slot] >= 0) top = std::max(top, veh[0].ins_y[slot]);
  const int rows = std::clamp((int)top + 64, 0, 768);
  std::memset(scratch_array, 0, IMAGE_BUFFER_BYTES);
  for (std::size_t i = 0; i < (std::size_t)rows * 1024 * 4; i += 4) {
    scratch_array[i] = scratch_array[i + 1] = scratch_array[i + 2] = 72;
    scratch_array[i + 3] = 255;
  }
  ren.tex_dx_vis[0] = 1024.0f;
  ren.tex_dy_vis[0] = 768.0f;
}

// Instruments drawn at run time by the glass, HUD and engine-display code
// get no static image in the panel.
bool drawn_at_run_time(int t) {
  return (t >= 166 && t <= 184) || (t >= 196 && t <= 205) || (t >= 404 && t <= 410) || t == 465 || t == 600 ||
         t == 445 || t == 451 || t == 452 || t == 484 || t == 584 || (t >= 586 && t <= 588) || t == 590 ||
         t == 591 || (t >= 553 && t <= 572) || (t >= 573 && t <= 582) || (t >= 592 && t <= 596);
}

// Whether a view's panel image holds anything: a view without an image is
// blank, and its buffer is left untouched (and not resident) while it is.
bool g_view_written[9] = {};

// The image loaders write where scratch_array points; while the panels are
// composed it points at the view's own buffer, and afterwards back.
struct scratch_kept {
  unsigned char* const scratch = scratch_array;
  ~scratch_kept() { scratch_array = scratch; }
};

// `own`: the aircraft's folder when it may hold instrument images, else "".
void compose_panels(const std::string& own) {
  veh_struct& v = veh[0];
  // Each view is composed straight into its buffer instead of in the
  // scratch image and copied over: a buffer never written is clear, and one
  // that holds an earlier panel is cleared first.
  const scratch_kept kept;
  for (int view = 0; view < 9; view++) {
    unsigned char* const buffer = cockpit_array[view];
    if (g_view_written[view]) OS_clear_bytes(buffer, IMAGE_BUFFER_BYTES);
    g_view_written[view] = false;
    scratch_array = buffer;
    std::string path;
    panel_path(0, view, &path);
    ren.view_bmp_avail[view] = OGL_texbmp(tex_plain, 0, filt_magenta_key, path) ? 1 : 0;
    if (view == 0 && !ren.view_bmp_avail[0]) {
      panel_path(1, 0, &path);
      if (!OGL_texbmp(tex_plain, 0, filt_magenta_key, path)) {
        panel_path(2, 0, &path);
        if (!OGL_texbmp(tex_plain, 0, filt_magenta_key, path)) {
          missing(bmp_path + path, "the panel is drawn in a plain colour.");
          plain_panel();
        }
      }
    }
    const float H = ren.tex_dy_vis[0];
    const float offset = std::max(0.0f, H - 768.0f);
    const float up = mnw.xy_scale > 0.0f ? std::max(0.0f, H - (float)mnw.y_res_now / mnw.xy_scale) : 0.0f;
    mnw.look_up_DN[view] = 0.0f;
    mnw.look_up_UP[view] = up;
    mnw.look_up_CTR[view] = std::clamp(up - v.big_panel_pix_default, 0.0f, up);
    v.HUD_ctr_y[view] += offset;
    if (view == 0) {
      v.yawstring_y += offset;
      for (int slot = 0; slot < 300; slot++) {
        const int t = v.ins_type[slot];
        if (t == -1) continue;
        v.ins_y[slot] += offset;
        if (t < 0 || t >= INS_TYPES) continue;
        if (!ren.view_bmp_avail[0] && !drawn_at_run_time(t)) {
          if ((own.empty() || !OGL_texbmp(tex_panel_slot, 7942 + slot, filt_magenta_key, own + ins_path[t])) &&
              !OGL_texbmp(tex_panel_slot, 7942 + slot, filt_magenta_key, bmp_path + ins_path[t]))
            missing(bmp_path + ins_path[t], "the instrument is drawn without it.");
        }
      }
      OGL_texbmp(tex_overlay, 7942, filt_magenta_key, less_ext(path) + (path.size() > 4 ? "-1.png" : ""));
    }
    g_view_written[view] = view == 0 || ren.view_bmp_avail[view];
  }
  // The scratch image is left as composing in it left it: the last view's
  // panel, or clear when that view has no image.
  if (g_view_written[8])
    std::memcpy(kept.scratch, cockpit_array[8], IMAGE_BUFFER_BYTES);
  else
    OS_clear_bytes(kept.scratch, IMAGE_BUFFER_BYTES);
}

// A slot's layers are the files of its instrument type, so every slot of a
// type shows the textures the type's first slot loaded (an engine gauge
// repeated for each engine is read and uploaded once).
void load_layers(const std::string& own_folder) {
  static const char* suffix[5] = {"", "-1.png", "-2.png", "-3.png", "-4.png"};
  int first_of_type[INS_TYPES];
  std::fill(first_of_type, first_of_type + INS_TYPES, -1);
  for (int slot = 0; slot < 300; slot++) {
    set_panel_layer_slot(slot, slot);
    const int t = veh[0].ins_type[slot];
    if (t < 0 || t >= INS_TYPES) continue;
    if (first_of_type[t] >= 0) {
      set_panel_layer_slot(slot, first_of_type[t]);
      continue;
    }
    first_of_type[t] = slot;
    for (int n = 1; n <= 4; n++) {
      const int index = PANEL_LAYER_TEX[n] + slot;
      const std::string own = own_folder.empty() ? "" : less_ext(own_folder + ins_path[t]) + suffix[n];
      if (own.empty() || !OGL_texbmp(tex_load, index, filt_bright_alpha, own))
        OGL_texbmp(tex_load, index, filt_bright_alpha, less_ext(bmp_path + ins_path[t]) + suffix[n]);
    }
  }
}

void load_sounds() {
  SOUND_start_stop(0);
  // Engines of one kind name the same files: each is read once.
  const SOUND_load_batch batch;
  for (int en = 0; en < 8; en++) {
    const std::string engine = have_this_part(0, en, 0) ? engine_sound(veh[0].engn_type[en]) : "";
    const std::string prop = have_this_part(0, en, 6) ? prop_sound(veh[0].prop_type[en]) : "";
    const std::string starter = have_this_part(0, en, 0) ? starter_sound(veh[0].engn_type[en]) : "";
    if (!engine.empty()) SOUND_fill_buffer(en, "engine:", engine);
    if (!prop.empty()) SOUND_fill_buffer(8 + en, "engine:", prop);
    if (!starter.empty()) SOUND_fill_buffer(16 + en, "engine:", starter);
  }
  struct slot_file {
    int slot;
    const char* folder;
    const char* file;
  };
  static const slot_file fixed[] = {
      {24, "engine:", "AFTERBURNER.WAV"}, {25, "engine:", "REVERSE_THRUST.WAV"},
      {62, "alert:", "10ft.wav"}, {61, "alert:", "20ft.wav"}, {60, "alert:", "30ft.wav"},
      {59, "alert:", "40ft.wav"}, {58, "alert:", "50ft.wav"}, {57, "alert:", "100ft.wav"},
      {56, "alert:", "200ft.wav"}, {55, "alert:", "300ft.wav"}, {54, "alert:", "400ft.wav"},
      {53, "alert:", "500ft.wav"}, {52, "alert:", "1000ft.wav"}, {51, "alert:", "caut.wav"},
      {48, "alert:", "glid.wav"}, {47, "alert:", "gwrn.wav"}, {49, "alert:", "mini.wav"},
      {46, "alert:", "pull.wav"}, {45, "alert:", "sink.wav"}, {69, "alert:", "tcas.wav"},
      {50, "alert:", "wshr.wav"},
      {40, "contact:", "BOOM1.WAV"}, {41, "contact:", "BOOM2.WAV"}, {42, "contact:", "BOOM3.WAV"},
      {43, "contact:", "BOOM4.WAV"}, {39, "contact:", "LAND_WATER.WAV"}, {31, "contact:", "ROLL_GROUND.WAV"},
      {30, "contact:", "ROLL_RUNWAY.WAV"}, {32, "contact:", "skid_dry.wav"}, {33, "contact:", "skid_wet.wav"},
      {37, "systems:", "climb.wav"}, {36, "systems:", "descend.wav"}, {67, "systems:", "dash_MIDDLE.WAV"},
      {65, "systems:", "dash_OUTER.WAV"}, {68, "systems:", "dot_INNER.WAV"}, {66, "systems:", "dot_MIDDLE.WAV"},
      {63, "systems:", "mdot.wav"}, {64, "systems:", "mdas.wav"}, {34, "systems:", "stall.wav"},
      {35, "systems:", "flap.wav"}, {38, "systems:", "gear.wav"}, {220, "systems:", "click.wav"},
      {44, "weather:", "hail_impact.wav"}, {28, "weather:", "hail.wav"}, {27, "weather:", "rain.wav"},
      {29, "weather:", "thunder.wav"}, {26, "weather:", "wind.wav"},
  };
  {
    // The engines' loops above are read now; the rest when first played.
    const SOUND_read_at_first_play later;
    for (const slot_file& f : fixed) SOUND_fill_buffer(f.slot, f.folder, f.file);
  }
  SOUND_start_stop(1);
}

}  // namespace

std::string engine_sound(int engn_type) {
  switch (engn_type) {
    case 0: case 1: return "ENGINE_RECIPROCATING.wav";
    case 2: case 8: return "ENGINE_TURBOPROP.wav";
    case 3: return "ENGINE_ELECTRIC.wav";
    case 4: return "ENGINE_LO_BYPASS_JET.wav";
    case 5: return "ENGINE_HI_BYPASS_JET.wav";
    case 6: case 7: return "ENGINE_ROCKET.wav";
    default: return "";
  }
}

std::string prop_sound(int prop_type) {
  switch (prop_type) {
    case 0: case 1: case 2: case 4: case 5: case 8: return "PROPELLER_OF_AIRPLANE.wav";
    case 3: return "PROPELLER_OF_GYRO.wav";
    case 6: return "PROPELLER_OF_LIFTFAN.wav";
    case 7: return "PROPELLER_OF_HELO.wav";
    default: return "";
  }
}

std::string starter_sound(int engn_type) {
  switch (engn_type) {
    case 0: case 1: return "STARTER_RECIP.WAV";
    case 2: case 8: return "STARTER_TURBOPROP.WAV";
    case 4: case 5: return "STARTER_JET.WAV";
    default: return "";
  }
}

void panel_path(int t, int view_sel, std::string* path) {
  static const char* suffix[9] = {"_panel.bmp",    "_panel_RF.bmp", "_panel_R.bmp",  "_panel_RB.bmp", "_panel_B.bmp",
                                  "_panel_LB.bmp", "_panel_L.bmp",  "_panel_LF.bmp", "_panel_LIT.bmp"};
  static const char* defaults[8] = {
      "cockpit:-panels-:Panel_General.png",   "cockpit:-panels-:Panel_Airliner.png",
      "cockpit:-panels-:Panel_Fighter.png",   "cockpit:-panels-:Panel_Glider.png",
      "cockpit:-panels-:Panel_Helo.png",      "cockpit:-panels-:Panel_Autogyro.png",
      "cockpit:-panels-:Panel_General_IFR.png", "cockpit:-panels-:Panel_Autogyro_Twin.png"};
  switch (t) {
    case 0:
      *path = less_ext(aircraft_path());
      if (view_sel >= 0 && view_sel <= 8) *path += suffix[view_sel];
      break;
    case 1:
      *path = folder_of(aircraft_path()) + "cockpit:-PANELS-:panel.png";
      break;
    case 2:
      if (veh[0].cockpit_type >= 0 && veh[0].cockpit_type <= 7) *path = defaults[veh[0].cockpit_type];
      break;
    default:
      break;
  }
}

void load_panel_images() {
  const std::string folder = own_images_folder(folder_of(aircraft_path()));
  {
    // An instrument image at several slots (an engine gauge for each
    // engine) is read once for the panel and dropped after.
    const composite_image_cache decoded;
    compose_panels(folder);
  }
  load_layers(folder);
}

void load_plane_panel_and_sounds(int p) {
  load_plane_geo(1, 0, 0, p);
  // The panel's images and calibration serve the drawing kit's panel: a
  // program (or a test) that never started the kit has no panel to draw.
  const bool kit = scratch_array != nullptr;
  if (p == 0) {
    if (kit) {
      load_panel_images();
      init_tapes_specs();
    }
    const float weight = con.g * veh[0].m_max;
    scn.vis_scale = weight != 0.0f ? 2.0f * veh[0].size_tot / weight : 0.0f;
    load_sounds();
    // The forward panel just composed becomes the view's background.
    if (kit) MACIBM_update_back_texes();
  }
  AVPEventHook(3, mnw.real_time, 0.0f, p, 0);
}
