// The moving map tests' recorder, test world and quad reader.
#include "simulator/panel/glass/tests/map_support.h"

#include <cstring>

#include "platform/hl_types.h"
#include "simulator/panel/tests/facts_lists.h"
#include "simulator/ui/set_struct.h"

namespace map_support {

namespace {
record g_rec;
// Raised by SetUp and lowered by TearDown, so outside these tests the recording wrappers only pass
// calls on; the sound and plane-count wrappers do not look at it.
bool g_on = false;
}  // namespace

record& rec() { return g_rec; }

}  // namespace map_support

using map_support::g_on;
using map_support::g_rec;

extern "C" {
// The linker's wrap option sends calls of a symbol to its __wrap_ name and keeps the true function
// under __real_. The names carry the parameter types in mangled form, so a changed signature needs
// new names here, or its calls no longer reach the recorder.
void __real__Z16plot_ins_overlayfffifiii(float, float, float, int, float, int, int, int);
void __wrap__Z16plot_ins_overlayfffifiii(float x, float y, float ang, int val, float n, int lit, int rot, int layer) {
  if (g_on) g_rec.sprites.push_back({x, y, ang, val, (int)n, layer});
  // With sprites_drawn off a sprite is only noted while recording, which keeps its texture binds
  // out of a test's count.
  if (!g_on || g_rec.sprites_drawn) __real__Z16plot_ins_overlayfffifiii(x, y, ang, val, n, lit, rot, layer);
}
void __real__Z12OGL_scissorsffff(float, float, float, float);
void __wrap__Z12OGL_scissorsffff(float x, float y, float dx, float dy) {
  if (g_on) g_rec.clips.push_back({x, y, dx, dy});
  __real__Z12OGL_scissorsffff(x, y, dx, dy);
}
void __real__Z14radar_tex_plotffffffffiff(float, float, float, float, float, float, float, float, int, float, float);
void __wrap__Z14radar_tex_plotffffffffiff(float a, float b, float c, float d, float e, float f, float g, float h,
                                           int col, float alpha, float psi) {
  if (g_on) g_rec.weathers.push_back({{a, b, c, d, e, f, g, h}, psi});
  __real__Z14radar_tex_plotffffffffiff(a, b, c, d, e, f, g, h, col, alpha, psi);
}
void __real__Z8OGL_lineifffff(int, float, float, float, float, float);
void __wrap__Z8OGL_lineifffff(int col, float alpha, float x1, float y1, float x2, float y2) {
  // Colour 53 is what the tests read as route legs; other lines are drawn but not kept.
  if (g_on && col == 53) g_rec.lines.push_back({x1, y1, x2, y2});
  __real__Z8OGL_lineifffff(col, alpha, x1, y1, x2, y2);
}
void __real__Z15NUM_plot_numberfffiii(float, float, float, int, int, int);
void __wrap__Z15NUM_plot_numberfffiii(float x, float y, float v, int dig, int dec, int row) {
  if (g_on) g_rec.readouts.push_back({x, y, v, dig, dec});
  __real__Z15NUM_plot_numberfffiii(x, y, v, dig, dec, row);
}
// The alert sound is recorded, not played.
void __wrap__Z17SOUND_play_bufferiff(int slot, float frq, float vol) {
  g_rec.sounds.push_back({(float)slot, frq, vol});
}
int __real__Z26AVPGetNumberPlanesToHandleii(int, int);
int __wrap__Z26AVPGetNumberPlanesToHandleii(int max_possible, int loading) {
  // Zero is an answer too; only a negative value asks the real function.
  if (g_rec.plugin_planes >= 0) return g_rec.plugin_planes;
  return __real__Z26AVPGetNumberPlanesToHandleii(max_possible, loading);
}
}

namespace map_support {

std::vector<sprite> sprites(int layer, int frame) {
  std::vector<sprite> out;
  for (const sprite& s : g_rec.sprites)
    if (s.layer == layer && (frame < 0 || s.val == frame)) out.push_back(s);
  return out;
}

namespace {

// Cells run space, 0 to 9, A to Z, then the 13 signs of rest at 37 to 49: cell 12 is B. Unlisted
// cells such as 50 become a question mark.
char glyph_char(int cell) {
  static const char* rest = "%()-_+=|:<.>,";
  if (cell == 0) return ' ';
  if (cell <= 10) return (char)('0' + cell - 1);
  if (cell <= 36) return (char)('A' + cell - 11);
  if (cell <= 49) return rest[cell - 37];
  if (cell == 51) return '`';
  if (cell == 52) return '*';
  return '?';
}

bool is_glyph(const std::vector<gl_record::vertex>& q, bool strip) {
  const float h = q[1].y - q[0].y, w = q[2].x - q[1].x;
  return std::fabs(w - 4.0f) < 1e-3f && std::fabs(h - (strip ? 12.0f : 6.0f)) < 1e-3f;
}

}  // namespace

std::string glyph_text(const std::vector<std::vector<gl_record::vertex>>& qs, bool strip) {
  std::string out;
  for (const auto& q : qs) {
    if (!is_glyph(q, strip)) continue;
    const float t = strip ? q[0].s : q[0].t;
    // The sheet holds 128 cells along one axis, t normally and s on the strip; rounding takes up
    // float error, so 0.09375 gives cell 12.
    out += glyph_char((int)std::lround(t * 128.0f));
  }
  return out;
}

std::vector<symbol> symbols(bool strip) {
  std::vector<symbol> out;
  const auto qs = panel_fixture::quads();
  for (size_t k = 0; k < qs.size(); k++) {
    const auto& q = qs[k];
    const float w = q[2].x - q[1].x, h = q[1].y - q[0].y;
    if (std::fabs(w - (strip ? 12.0f : 16.0f)) > 1e-3f || std::fabs(h - (strip ? 24.0f : 16.0f)) > 1e-3f) continue;
    symbol s;
    // Sheet cells are 16 texels square, counted from 392, 144: s at texel 424 and t at 272 give
    // column 2, row 8. The strip has one row of cells 12 wide, hence row -1.
    if (strip) {
      s.col = (int)std::lround(q[0].s * 512.0f - 212.0f) / 12, s.row = -1;
    } else {
      s.col = (int)std::lround(q[0].s * 512.0f - 392.0f) / 16;
      s.row = (int)std::lround(q[0].t * 512.0f - 144.0f) / 16;
    }
    s.x = (q[0].x + q[2].x) * 0.5f - mnw.win_x;
    s.y = (q[0].y + q[2].y) * 0.5f - mnw.win_y;
    std::vector<std::vector<gl_record::vertex>> label;
    // A label is the unbroken run of glyph quads right after its symbol, so this relies on the map
    // emitting them in that order.
    for (size_t j = k + 1; j < qs.size() && is_glyph(qs[j], strip); j++) label.push_back(qs[j]);
    s.label = glyph_text(label, strip);
    out.push_back(s);
  }
  return out;
}

void reset_world() {
  vec_apt.clear();
  vec_nav.clear();
  vec_fix.clear();
  // These hold the last index, not a count, so -1 is empty and add_airport can raise it before
  // writing.
  apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
  for (int p = 0; p < ACF_COUNT; p++) std::memset(&flt[p], 0, sizeof flt[p]);
  panel_fixture::powered_bus();
  env.planet = 0;
  env.lat_sou = 33.0f;
  env.lon_wes = -119.0f;
  env.mag_var = 0.0f;
  for (int e = 0; e < 6; e++) env.boat_x[e] = env.boat_z[e] = 1.0e7f;
  con.planet_rad = 6378145.0f;
  con.planet_deg_mtrs = (float)((double)con.nmtomtrs * 60.0);
  flt[0].dob_lat = 34.0;
  flt[0].dob_lon = -117.5;
  set.numacf = 1;
  nav = {};
  nav.arg_mode = 8;
  nav.map_mode = 2;
  nav.map_range_sel = 2;
  nav.EFIS_wxr = nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
  nav.gps_type = -1;
  nav.EFIS_1_sel = nav.EFIS_2_sel = 1;
  map_forget_traffic_alert();
}

void map_slot(int type, int slot) {
  panel_fixture::make_slot(slot, type, X0, Y0);
  panel_fixture::book_layer(1, 600, 200, 1024, 256);
  panel_fixture::book_layer(2, 200, 200, 256, 256);
  panel_fixture::book_layer(3, 512, 512, 512, 512);
  panel_fixture::book_layer(4, 64, 32, 64, 32);
  for (const auto& c : {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4}) c[type] = 0.0f;
}

int add_nav(int type, double lat, double lon, const char* id) { return facts_lists::add_local_nav(type, lat, lon, id); }

int add_airport(int apt_type, double lat, double lon, const char* id) {
  vec_apt_struct a{};
  a.apt_type = apt_type;
  // The record starts as zeroes, so a short id ends in one; an id that fills the field has no
  // terminator.
  std::memcpy(a.apt_id, id, strnlen(id, sizeof a.apt_id));
  vec_rwy_struct r{};
  r.lat = (float)lat, r.lon = (float)lon;
  a.rwy.push_back(r);
  vec_apt.push_back(a);
  apt_lcl_to_wrl[++apt_lcl_max] = (int)vec_apt.size() - 1;
  return (int)vec_apt.size() - 1;
}

// Sprites and lines are those of the last draw; sounds, weather, clips and readouts add up until
// SetUp or the test clears them, which lets alerts be counted over several draws.
void draw() {
  gl_record::start();
  g_rec.sprites.clear();
  g_rec.lines.clear();
  update_EFIS_map();
}

// Takes slot units and gives window pixels. The click stays down until mouse_clicked is cleared,
// so two passes can both act on it.
void click_at(float x, float y) {
  mnw.mx = X0 + x * ins_size;
  mnw.my = Y0 + y * ins_size;
  mnw.mouse_clicked = 1;
}

void MapTest::SetUp() {
  panel_fixture::DrawTest::SetUp();
  panel_fixture::powered_aircraft();
  panel_fixture::mouse_at_rest();
  mnw.mx = mnw.my = -1000.0f;
  reset_world();
  // Emptied after the fixture's own set-up, so nothing from that stage stays in the record.
  g_rec = record{};
  g_on = true;
}

void MapTest::TearDown() { g_on = false; }

}  // namespace map_support
