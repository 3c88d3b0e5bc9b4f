#include "frame/hl_init.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "frame/hl_alert_window.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "frame/hl_land_use.h"
#include "frame/hl_lang.h"
#include "frame/hl_menu.h"
#include "frame/hl_mnw.h"
#include "frame/hl_movie.h"
#include "frame/hl_app.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_rand.h"
#include "platform/hl_string.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/hl_units.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"
#include "platform/linux/os_memory.h"

namespace {

// What is zero already is left alone: the large records are zero at the
// start until the program writes them, and writing zeros over them anyway
// would make every page of them resident, the traffic slots nobody uses
// included; their pages never touched are not even read. The records are
// listed and zeroed together, with one reading of the memory map.
template <typename T>
void zero(std::vector<OS_range>& records, T& record) {
  static_assert(std::is_trivially_copyable_v<T>, "records are plain data");
  records.push_back({(void*)&record, sizeof record});
}

FILE* open_stream(const char* name) { return std::fopen(name, "w"); }

// The window or its context could not be made: the next start must not use
// the resolution that failed.
void graphics_failed() {
  if (ouf_open(res_path, 21, -999)) ouf.close();
  const std::string name = FRAME_program.name;
  APP_alert("I could not set up the graphics for " + name +
                "! I hope your monitor is at 1024x768 or higher! It must be!",
            "You do not meet the system requirements or you do not have OpenGL drivers or you "
            "entered a bad resolution in " + name + "!",
            "You need at least 256 meg of RAM, 16 meg of VRAM, and OpenGl drivers for your 3-D "
            "accelerator card!",
            "If you reset the resolution, you can try launching " + name + " again, since I am "
            "resetting " + name + " to default resolution now.",
            ALERT_FATAL);
}

// The interface art must be where the program expects it; a missing sheet
// means the program was moved out of its folder.
FILE* open_interface_sheet() {
  std::string path = bmp_path + "interface.png";
  set_dir_chars(path);
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    const std::string name = FRAME_program.name;
    APP_alert("I cannot open the graphics interface file:", path,
              "It seems that you have moved " + name +
                  " out of the folder that holds its 'Resources' folder!",
              "Create a shortcut if you want, but do not move the " + name +
                  " application itself out of the folder that it came in!",
              ALERT_FATAL);
  }
  return f;
}

std::string gl_text(GLenum what) {
  const GLubyte* s = glGetString(what);
  return s ? std::string((const char*)s) : std::string();
}

// A driver string as it is kept: a string of 500 characters or more stops
// with the fatal "String too long!" alert.
std::string bounded(const std::string& s) {
  char buf[C_STR_LEN] = {0};
  C_to_C(s.c_str(), buf);
  return std::string(buf);
}

// What the driver offers, logged to the error log.
void gl_report() {
  std::string vendor = bounded(gl_text(GL_VENDOR));
  std::string renderer = bounded(gl_text(GL_RENDERER));
  std::string version = bounded(gl_text(GL_VERSION));
  // The extension list is kept whole: current drivers list far more than
  // any fixed buffer would hold.
  std::string extensions = gl_text(GL_EXTENSIONS);

  gl_found f = MACIBM_parse_gl(version, extensions);
  tex_clamp_avail = (f.opengl_12 || f.clamp_SGI || f.clamp_ARB) ? 1 : 0;
  add_env_avail = (f.mul_tex && f.env_add) ? 1 : 0;
  dis_fog_avail = f.dis_fog;
  tex_comp_avail = (f.comp_ARB || f.comp_S3) ? 1 : 0;

  while (glGetError() != GL_NO_ERROR) {
  }
  GLint units = 0;
  glGetIntegerv(0x84E2, &units);  // GL_MAX_TEXTURE_UNITS_ARB
  ren.num_tex_units = glGetError() == GL_NO_ERROR ? units : 0;
  GLfloat iso = 0.0f;
  glGetFloatv(0x84FF, &iso);  // GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
  ren.max_iso = glGetError() == GL_NO_ERROR ? iso : 0.0f;
  // A software rasteriser filters anisotropically at a cost of some twenty
  // times the rest of a frame once a runway fills half of it: none there.
  if (renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos) ren.max_iso = 0.0f;
  GLint max_size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);

  if (xer) {
    std::fprintf(xer, "OpenGL Situation:\n");
    std::fprintf(xer, "OpenGL Vendor    :%s\n", vendor.c_str());
    std::fprintf(xer, "OpenGL Render    :%s\n", renderer.c_str());
    std::fprintf(xer, "OpenGL Version   :%s\n", version.c_str());
    std::fprintf(xer, "OpenGL Extensions:%s\n", extensions.c_str());
    std::fprintf(xer, "found_opengl_12  :%d\n", f.opengl_12);
    std::fprintf(xer, "found_clamp_SGI  :%d\n", f.clamp_SGI);
    std::fprintf(xer, "found_clamp_ARB  :%d\n", f.clamp_ARB);
    std::fprintf(xer, "found_mul_tex    :%d\n", f.mul_tex);
    std::fprintf(xer, "found_env_add    :%d\n", f.env_add);
    std::fprintf(xer, "found_dis_fog    :%d\n", f.dis_fog);
    std::fprintf(xer, "num_tex_units    :%d\n", ren.num_tex_units);
    std::fprintf(xer, "max_iso_filtering:%f\n", (double)ren.max_iso);
    std::fprintf(xer, "max texture size :%d\n", (int)max_size);
    std::fflush(xer);
  }

  if (renderer == "GENERIC")
    APP_alert("I can not find a 3-D accelerator card that can handle OpenGL that has correctly "
              "installed drivers.",
              "I will still let you run the simulator, but the frame rate will NOT allow for a "
              "good simulation.",
              "For a good frame rate, fit a 3-D accelerator card that can handle OpenGL and "
              "install its drivers.",
              "The README that came with " + std::string(FRAME_program.name) +
                  " lists the graphics cards known to work.",
              ALERT_MESSAGE);
}

// The fixed OpenGL state that all drawing code assumes; the kit's state
// switch only turns these features on and off.
void gl_fixed_state() {
  const GLfloat ambient[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glAlphaFunc(GL_GREATER, 0.0f);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glHint(GL_FOG_HINT, GL_FASTEST);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_DITHER);
  glDisable(GL_INDEX_LOGIC_OP);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_TEXTURE_1D);
  glDisable(GL_NORMALIZE);
  glDisable(GL_SCISSOR_TEST);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);

  ogl_ext::glMultiTexCoord2fARB =
      (ogl_ext::PFN_MultiTexCoord2f)OS_gl_proc_address("glMultiTexCoord2fARB");
  ogl_ext::glMultiTexCoord2fvARB =
      (ogl_ext::PFN_MultiTexCoord2fv)OS_gl_proc_address("glMultiTexCoord2fvARB");
  ogl_ext::glActiveTextureARB =
      (ogl_ext::PFN_ActiveTexture)OS_gl_proc_address("glActiveTextureARB");
}

}  // namespace

void MACIBM_gl_fixed_state() {
  gl_fixed_state();
  OGL_state_changed();  // a new context: the drawing kit knows nothing of it yet
}

void MACIBM_init_buffers() {
  uintptr_t a = (uintptr_t)scratch_array_raw;
  scratch_array = scratch_array_raw + ((16 - a % 16) % 16);
  FRAME_point_program_buffers();
}

void MACIBM_init_zero_records() {
  std::vector<OS_range> records;
  zero(records, con);
  zero(records, mnw);
  zero(records, ren);
  zero(records, env);
  zero(records, atm);
  zero(records, nav);
  zero(records, msc);
  zero(records, net);
  zero(records, pat);
  for (veh_struct& v : veh) zero(records, v);
  for (flt_struct& f : flt) zero(records, f);
  for (data_struct& d : net_data) zero(records, d);
  zero(records, net_papt);
  zero(records, net_vehN);
  zero(records, net_veh1);
  zero(records, net_vehA);
  zero(records, net_stat);
  zero(records, net_snap);
  OS_zero_memory(records);
  FRAME_zero_program_set();
  MENU_boxes_zeroed();
}

void MACIBM_init_random(int advance_by_clock) {
  init_rand_rat();
  float t = time_sec();
  if (!advance_by_clock) return;
  while (t > 32000.0f) {
    t /= 2.0f;
    HL_rand();
  }
  int n = (int)t;
  for (int k = 0; k < n % 100; k++) HL_rand();
}

void MACIBM_init_streams(int cycle_dump) {
  if (cycle_dump) cyc = open_stream("Aviora.out");
  dat = open_stream("Data.out");
  xer = open_stream("Error.out");
}

void MACIBM_init_paths(const std::string& program_file) {
  // The platform gives at most 500 characters of the program's path.
  std::string exe = program_file.substr(0, C_STR_LEN - 1);
  app_path = exe.substr(0, 1);
  for (size_t i = exe.size(); i-- > 1;) {
    if (is_a_dir_char(exe[i])) {
      app_path = exe.substr(0, i + 1);
      break;
    }
  }
  wrk_path = app_path;
  const std::string prefs = app_path + "Resources:Preferences:";
  gen_path = prefs + FRAME_program.prefs_name;
  res_path = prefs + "Solvanes 7 Resolution.prf";
  eul_path = FRAME_program.eula ? prefs + "Solvanes 7 EULA.prf" : std::string();
  afl_path = app_path + "Airfoils:";
  wpn_path = app_path + "Weapons:";
  acf_path = app_path + "Aircraft:";
  sit_path = app_path + "Output:situations:";
  mov_path = app_path + "Output:movies:";
  log_path = app_path + "Output:logbooks:";
  fms_path = app_path + "Output:FMS plans:";
  gam_path = app_path + "Ostrand Mod Resources:saved games:";
  tra_path = app_path + "Roadvane Output:tracks:";
  car_path = app_path + "Roadvane Output:cars:";
  spa_path = app_path + "Starquell Resources:spaceships:";
  reg_path = app_path + "Starquell Resources:regions:";
  wav_path = app_path + "Resources:sounds:";
  bmp_path = app_path + "Resources:bitmaps:";
  pla_path = app_path + "Ostrand Mod Resources:planets:";
  cus_path = app_path + "Custom Scenery:";
  aut_path = app_path + "Custom Scenery:AutoGen:";
  ear_path = app_path + "Resources:Earth nav data:";
  mar_path = app_path + "Resources:Mars nav data:";
  men_path = app_path + "Resources:menus:";
  txt_path = app_path + "Resources:text:";
  key_path = app_path + "Instructions:keys:";
}

void MACIBM_init_tables() {
  ins_size = 1.0f;

  set_unit_constants();

  for (int i = 0; i <= 360; i++) {
    lookup_sin[i] = std::sin((float)i * con.degtorad);
    lookup_cos[i] = std::cos((float)i * con.degtorad);
  }
  ren.current_alpha = 1.0f;

  struct fixed_colour {
    int index;
    float r, g, b;
  };
  static const fixed_colour colours[] = {
      {0, 1, 1, 1},         {1, 0.8f, 0, 0},        {2, 1, 1, 0.2f},        {3, 0.9f, 0.9f, 0.9f},
      {4, 0.7f, 0.7f, 0.7f}, {5, 0.4f, 0, 0},       {6, 1, 1, 0},           {7, 0.9f, 0.9f, 1},
      {8, 0.3f, 0.3f, 0.3f}, {9, 0.2f, 0, 0},       {10, 1, 0.8f, 0.2f},    {11, 0.9f, 0.9f, 0.9f},
      {12, 0.1f, 0.1f, 0.1f}, {13, 0, 0.8f, 0},     {14, 0.1f, 0.1f, 0.1f}, {15, 0, 0, 0},
      {16, 0.4f, 0.4f, 1},  {17, 1, 0.1f, 0.1f},    {18, 0, 0, 0.6f},       {19, 0, 0, 0},
      {20, 0, 0, 0},        {21, 0, 0, 0},          {22, 1, 1, 1},          {23, 1, 1, 1},
      {24, 1, 1, 1},        {25, 0, 0, 0},          {26, 0, 0, 0},          {27, 1, 1, 1},
      {28, 1, 1, 1},        {29, 1, 1, 1},          {45, 1, 1, 1},          {46, 0.1f, 1, 0.1f},
      {47, 1, 0.4f, 0.4f},  {48, 1, 1, 0.6f},       {49, 0.6f, 0.6f, 1},    {50, 1, 0.5f, 0},
      {51, 0.8f, 0.8f, 0.8f}, {52, 0, 0.8f, 0},     {53, 1, 0.2f, 0.2f},    {54, 1, 1, 0.2f},
      {55, 0.4f, 0.4f, 1},  {56, 0.5f, 0.3f, 0},    {57, 0.5f, 0.5f, 0.5f}, {58, 0, 0.6f, 0},
      {59, 0.6f, 0.2f, 0},  {60, 1, 1, 0},          {61, 0.2f, 0.2f, 0.8f}, {62, 0.8f, 0, 0.8f},
      {63, 0.2f, 0.2f, 0.2f}, {64, 0, 0.2f, 0},     {65, 0.6f, 0.6f, 0},    {66, 0.15f, 0.15f, 0.6f},
      {67, 1, 0.2f, 1},     {68, 0, 0, 0},          {69, 0, 0.1f, 0},       {70, 0.49f, 0.43f, 0.24f},
      {87, 0.5f, 0.5f, 0.4f}, {88, 1, 0.3f, 0},     {89, 0.5f, 0.5f, 0.4f}, {90, 0.8f, 0.8f, 0.7f},
      {91, 1, 1, 0.9f},
  };
  for (const fixed_colour& c : colours) OGL_assigncolor(c.index, c.r, c.g, c.b);

  for (int i = 0; i < 256; i++)
    win_gamma[i] = (unsigned char)(int)(std::pow(i / 255.0, 0.8181818181818181) * 255.0 + 0.5);
}

void MACIBM_virtual_screen(int scale_from_res) {
  const float xr = (float)mnw.x_res_now, yr = (float)mnw.y_res_now;
  mnw.xy_scale = scale_from_res ? fltmax2(1.0f, fltmin2(xr / 1024.0f, yr / 768.0f)) : 1.0f;
  mnw.x_off = (xr / mnw.xy_scale - 1024.0f) * 0.5f;
  mnw.y_off = yr / mnw.xy_scale - 768.0f;
  mnw.x1_pix = -mnw.x_off;
  mnw.x2_pix = mnw.x_off + 1024.0f;
  mnw.y1_pix = 0.0f;
  mnw.y2_pix = mnw.y_off + 768.0f;
  if (hl_program == PROGRAM_SIMULATOR && ren.elum_renders) {
    mnw.x1_pix = 0.0f;
    mnw.x2_pix = (float)ren.elum_dx;
    mnw.y2_pix = (float)ren.elum_dy;
  }
}

void MACIBM_init_resolution() {
  mnw.x_res_req = 1024;
  mnw.y_res_req = 768;
  mnw.col_res_req = 32;
  mnw.set_res_req = 1;
  mnw.tex_res = FRAME_program.tex_res;
  mnw.lang = -1;
  mnw.keylist_up = 1;
  mnw.prd_FM = 0.02f;
  mnw.prd_UI = 0.02f;
  handle_prefs(0, 6, res_path);
  MACIBM_virtual_screen(FRAME_program.scale_from_res);
}

void MACIBM_init_interface_colours() {
  auto texel = [](int index, int x, int y) {
    const unsigned char* p = scratch_array + ((size_t)y * 512 + x) * 4;
    OGL_assigncolor(index, p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
  };
  static const int col_y[12] = {155, 147, 139, 131, 123, 115, 107, 99, 91, 83, 75, 67};
  static const int col_index[12] = {30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 42};
  for (int k = 0; k < 12; k++) texel(col_index[k], 319, col_y[k]);
  texel(43, 395, 115);
  // Colour 35 has no texel of its own: it is the mean of 31 and 34.
  OGL_assigncolor(35, (col_rgb[31][0] + col_rgb[34][0]) * 0.5f,
                  (col_rgb[31][1] + col_rgb[34][1]) * 0.5f, (col_rgb[31][2] + col_rgb[34][2]) * 0.5f);
}

bool gl_has_extension(const std::string& extensions, const char* name) {
  const size_t len = std::strlen(name);
  size_t pos = 0;
  while (pos < extensions.size()) {
    while (pos < extensions.size() && extensions[pos] == ' ') pos++;
    size_t end = extensions.find(' ', pos);
    if (end == std::string::npos) end = extensions.size();
    if (end - pos == len && extensions.compare(pos, len, name) == 0) return true;
    pos = end;
  }
  return false;
}

gl_found MACIBM_parse_gl(const std::string& version, const std::string& extensions) {
  gl_found f{};
  const std::string v = version.substr(0, 3);
  f.opengl_12 = (v == "1.2" || v == "1.3" || v == "1.4" || v == "1.5") ? 1 : 0;
  auto has = [&](const char* name) { return gl_has_extension(extensions, name) ? 1 : 0; };
  f.clamp_SGI = has("GL_SGI_texture_edge_clamp") | has("GL_SGIS_texture_edge_clamp");
  f.clamp_ARB = has("GL_ARB_texture_edge_clamp") | has("GL_EXT_texture_edge_clamp");
  f.mul_tex = has("GL_ARB_multitexture");
  f.env_add = has("GL_ARB_texture_env_add") | has("GL_EXT_texture_env_add");
  f.dis_fog = has("GL_NV_fog_distance");
  f.comp_ARB = has("GL_ARB_texture_compression");
  f.comp_S3 = has("GL_EXT_texture_compression_s3tc");
  return f;
}

void MACIBM_init() {
  // Alerts are the frame's from the start: a system message box until the
  // window exists, the alert window after that.
  ALERT_set_frame_handler(MACIBM_alert_window);
  // The window class: the window procedure that every message goes to.
  OS_set_window_proc(IBM_handlewin);
  // Buffers, records, region lists, random table.
  MACIBM_init_buffers();
  if (!records_as_started()) {
    MACIBM_init_zero_records();
    FRAME_empty_region_grids();
  }
  MACIBM_init_random(FRAME_program.clock_advances_random);
  // Output streams, input stream, paths, worker pool.
  MACIBM_init_streams(FRAME_program.cycle_dump);
  inf_use = 0;
  MACIBM_init_paths(OS_exe_path());
  THREAD_Init();
  // Tables, resolution and the virtual screen.
  MACIBM_init_tables();
  MACIBM_init_resolution();
  // Display mode, window and OpenGL context. Without any display there is
  // nothing wrong with the machine or the stored resolution: say so plainly
  // and leave the preferences alone.
  if (!OS_display_available()) {
    APP_alert(std::string("No display could be opened, so ") + FRAME_program.name +
                  " cannot show its window.",
              "Start it from a desktop session, or set DISPLAY to the display to use.", "", "",
              ALERT_FATAL);
    return;
  }
  if (!MACIBM_setres(1) || !MACIBM_getcontext()) {
    graphics_failed();
    return;
  }
  // The interface sheet, the driver's report and the fixed state.
  mnw.first_miss_cycle = 1;
  FILE* sheet = open_interface_sheet();
  gl_report();
  MACIBM_gl_fixed_state();
  OGL_texbmp(-100, 468, -110, "interface.png");
  MACIBM_init_interface_colours();
  // The start-up screen is the current window; alerts go to the window from now on.
  MACIBM_startwind(-1, "initial init");
  g_OGL_inited = 1;
  g_done = 0;
  // The language, chosen by the user at the first start.
  if (mnw.lang < 0) {
    mnw.lang = 0;
    __MACIBM_alert(-1, "", "", "", "", ALERT_LANG, __FILE__, __LINE__);
  }
  MACIBM_setupforlang(0);
  // Movie, blank texture, land use.
  MOV_init();
  OGL_texbmp(-100, 478, -107, "blank.bmp");
  if (FRAME_program.land_use) MACIBM_read_land_use();
  // Devices and plug-ins.
  if (FRAME_program.devices) APP_start_devices();
  MACIBM_showinit("Will init plugins.");
  if (FRAME_program.plugins) {
    C_to_C(app_path.c_str(), (char*)C_s);
    APP_start_plugins((const char*)C_s);
  }
  MACIBM_showinit("Did init plugins.");
  if (sheet) std::fclose(sheet);
}
