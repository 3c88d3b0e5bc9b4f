// The editor's commands, from its menus and its keys: the file commands, the
// design windows, the 3-D and 2-D views, body smoothing, the drawing
// switches and the texture and batch tools. After every command but a
// confirmed Quit the derived figures and the drawn aircraft follow.
#include <cstring>
#include <string>

#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_dialog.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_geo.h"

namespace {

constexpr int kMainView = 0, kPanelWindow = 602, kWeaponWindow = 908;
constexpr int kFirstModal = 996, kOpenDialog = DIALOG_OPEN, kSaveDialog = DIALOG_SAVE;

// The 2-D body view is the one panned and zoomed in the body windows and
// the weapon window; the 3-D view everywhere else.
bool body_view_up() {
  const int w = mnw.top_win;
  return (w >= 611 && w <= 614) || w == kWeaponWindow;
}

void open_command() {
  std::string name(veh[0].name, strnlen(veh[0].name, sizeof veh[0].name));
  std::string path(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
  if (!dialog_opensave(DIALOG_OPEN, 4, &name, &path)) return;
  // The locks belong to the design's body points: they go with a design
  // that was read, and stay with the one kept when the file does not read.
  if (HW_open_design(name, path, 0)) {
    std::memset(set.body_locked, 0, sizeof set.body_locked);
    return;
  }
  HW_tell_unreadable(path);
}

void view(float psi, float phi) {
  flt[0].the = 0.0f;
  flt[0].psi = psi;
  flt[0].phi = phi;
  flt[0].dob_x = flt[0].dob_y = 0.0;
}

// Pan and zoom: the 3-D step (a share of the camera distance, or a zoom
// factor) and the 2-D one.
struct pan_zoom {
  int code;
  double dx3, dy3;  // times dob_z
  float dx2, dy2;
  float zoom;  // 0: a pan
};
constexpr pan_zoom kPanZoom[] = {
    {1211, 0.01, 0, -10, 0, 0},   {1212, -0.01, 0, 10, 0, 0},  {1213, 0, -0.01, 0, 10, 0},
    {1214, 0, 0.01, 0, -10, 0},   {1216, 0.001, 0, -1, 0, 0},  {1217, -0.001, 0, 1, 0, 0},
    {1218, 0, -0.001, 0, 1, 0},   {1219, 0, 0.001, 0, -1, 0},  {1221, 0, 0, 0, 0, 1.05f},
    {1222, 0, 0, 0, 0, 1 / 1.05f}, {1224, 0, 0, 0, 0, 1.005f}, {1225, 0, 0, 0, 0, 1 / 1.005f},
};

void pan_or_zoom(const pan_zoom& p) {
  if (body_view_up()) {
    set.fuse_osx += p.dx2;
    set.fuse_osy += p.dy2;
    if (p.zoom != 0) set.fuse_zoom = fltlim(set.fuse_zoom * p.zoom, 1.0f, 100.0f);
  } else {
    flt[0].dob_x += p.dx3 * flt[0].dob_z;
    flt[0].dob_y += p.dy3 * flt[0].dob_z;
    if (p.zoom != 0) ren.zoom_act *= p.zoom;
  }
}

// A group of bodies is smoothed whole from the main view, only its open
// tab's part from its own window, not at all from another window.
void smooth_group(int first, int count, int own_window, int tab, int full) {
  for (int en = first; en < first + count; en++)
    if (mnw.top_win == kMainView || (mnw.top_win == own_window && en == first + tab))
      smoothit_main(en, full, 0);
}

void smooth(int code) {
  const int full = code >= 1506 ? 1 : 0;
  switch (code - (full ? 6 : 0)) {
    case 1500: smoothit_main(44, full, 0); break;
    case 1501: smooth_group(53, 8, 613, set.naceW_tab, full); break;
    case 1502: smooth_group(45, 8, 612, set.bodyW_tab, full); break;
    case 1503: smooth_group(61, 6, 614, set.fairW_tab, full); break;
    case 1504: smoothit_main(24, full, 1); break;
    default: break;
  }
}

void tool_alert(const char* l1, const char* l2, const char* l3, const char* l4) {
  __MACIBM_alert(0, l1, l2, l3, l4, ALERT_MESSAGE, "PLN_MAIN", __LINE__);
}

int toggled(int v) { return v == 0 ? 1 : 0; }

}  // namespace

void APPLICATION_handlemenu(int code) {
  const bool go_on_new = code == HW_NEW || code == HW_OPEN || code == HW_QUIT;
  if (code == HW_ABOUT) __MACIBM_alert(0, "", "", "", "", ALERT_ABOUT, __FILE__, __LINE__);
  if (go_on_new && check_acf_save() && check_wpn_save()) {
    if (code == HW_NEW) setup_base_acf();
    if (code == HW_OPEN) open_command();
    if (code == HW_QUIT) {
      g_done = 1;
      return;
    }
  }
  if (code == HW_SAVE) set.acf_mod = write_acf(0) == 0 ? 1 : 0;
  if (code == HW_SAVE_AS) set.acf_mod = write_acf(1) == 0 ? 1 : 0;
  if ((code >= 600 && code <= 620) || (code >= 900 && code <= 908)) {
    UNDO_PurgeUndo();
    MACIBM_startwind(code, "from APPLICATION_handlemenu");
    if (code == 900) wrk_path = afl_path;
  }
  switch (code) {
    case 1200: view(270, -90); break;
    case 1201: view(270, 90); break;
    case 1202: view(270, 0); break;
    case 1203: view(180, 0); break;
    case 1204: view(0, 0); break;
    case 1206: flt[0].psi = fltwrap(flt[0].psi + 10, 0, 360); break;
    case 1207: flt[0].psi = fltwrap(flt[0].psi - 10, 0, 360); break;
    case 1208: flt[0].phi = fltwrap(flt[0].phi + 10, 0, 360); break;
    case 1209: flt[0].phi = fltwrap(flt[0].phi - 10, 0, 360); break;
    case 1227:
    case 1228:
      set.rotate_code = code;
      set.rotate = 0;
      set.rotate_max = code == 1227 ? 405.0f : 765.0f;
      break;
    case 1512: set.move_cons = toggled(set.move_cons); break;
    case 1513: set.draw_wire = toggled(set.draw_wire); break;
    case 1514: set.lite_tex = toggled(set.lite_tex); break;
    case 1516:
      load_plane_geo(1, 0, 0, 0);
      set.draw_wire = 0;
      break;
    case 1517:
      tool_alert(
          "I shall now create a bitmap in the same folder as this airplane which will contain "
          "outlines of the various parts of this airplane.",
          "You can use these outlines as a nice starting point for the paint job for your "
          "airplane. Edit this bitmap in any graphics program!",
          "The name of the bitmap will be 'aircraft_name_paint.bmp', which Aviora will use for "
          "the paint scheme for the airplane.",
          "Just remember, if you change the aircraft geometry, then you will need to change your "
          "textures to fit the new shape of the plane!");
      load_plane_geo(0, 1, 0, 0);
      break;
    case 1518:
      tool_alert("I shall now touch up the aircraft textures for this aircraft.",
                 "I will put the control-surface lines on your existing textures at the perfect "
                 "places!",
                 "I will trim the edges of your current airplane textures perfectly, too.",
                 "Re-do this whenever you change your aircraft geometry or control-surface "
                 "locations or sizes!");
      load_plane_geo(0, 0, 1, 0);
      break;
    case HW_BATCH:
      tool_alert(
          "OK I shall now look inside your 'Aircraft' in the same directory as this program.",
          "I shall then open and then resave every single plane in that folder or any folders "
          "within that folder, saving it in the latest file format.",
          "This will update your recent 6.x aircraft to the new 7.x format.",
          "This new format is the format that all airplanes are automatically saved in whenever "
          "you do save them.");
      batch_update();
      break;
    default: break;
  }
  for (const pan_zoom& p : kPanZoom)
    if (p.code == code) pan_or_zoom(p);
  if ((code >= 1500 && code <= 1504) || (code >= 1506 && code <= 1510)) smooth(code);
  update_plane_specs();
  load_plane_geo(0, 0, 0, 0);
}

void APPLICATION_handlekey(int kind, int key) {
  const int win = mnw.top_win;
  if (win == kPanelWindow) {
    PANEL_handlekey(kind, key);
    return;
  }
  if (kind == 4) {
    static const int kFn[10] = {1500, 1501, 1502, 1503, 1504, 1506, 1507, 1508, 1509, 1510};
    if (key >= 50 && key <= 59) APPLICATION_handlemenu(kFn[key - 50]);
    return;
  }
  if (kind == 1) {
    struct arrow {
      int key, code;
    };
    static const arrow kArrows[] = {{32256, 1213}, {31488, 1211}, {32000, 1214}, {31744, 1212},
                                    {50000, 1218}, {50001, 1216}, {50002, 1219}, {50003, 1217}};
    for (const arrow& a : kArrows)
      if (a.key == key) APPLICATION_handlemenu(a.code);
    return;
  }
  if (kind != 0) return;
  switch (key) {
    case '=': APPLICATION_handlemenu(1221); break;
    case '+': APPLICATION_handlemenu(1224); break;
    case '-': APPLICATION_handlemenu(1222); break;
    case '_': APPLICATION_handlemenu(1225); break;
    default: break;
  }
  // Undo and redo belong to the editing windows: in the main view there is
  // nothing to undo, and over an alert, the save prompt or a file dialog a
  // step would be taken of a screen that edits nothing.
  if (win != kMainView && win < kFirstModal) {
    if (key == 'z' || key == 'Z') UNDO_Undo();
    if (key == 'y' || key == 'Y') UNDO_Redo();
  }
  if (win == kOpenDialog || win == kSaveDialog) return;
  switch (key) {
    case ' ': APPLICATION_handlemenu(1513); break;
    case 'r': case 'R': APPLICATION_handlemenu(1516); break;
    case 'd': case 'D': APPLICATION_handlemenu(1207); break;
    case 'a': case 'A': APPLICATION_handlemenu(1206); break;
    case 'w': case 'W': APPLICATION_handlemenu(1208); break;
    case 's': case 'S': APPLICATION_handlemenu(1209); break;
    default: break;
  }
}
