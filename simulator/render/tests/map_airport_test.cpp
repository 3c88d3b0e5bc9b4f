// Airports on the 2-D map under the X display: runway quads at their
// projected corners from zoom 15, the symbol below it, the name placed under
// the lowest point; and the two generated airports drawn with their strips'
// markings and lights laid over the map's runways, saved as pictures when
// AVIORA_SHOT_DIR names a folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/tests/drawkit_support.h"
#include "frame/tests/gl_record.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_png.h"
#include "simulator/render/runway_corners.h"
#include "simulator/world/nav_db.h"
#include "simulator/world/region.h"

// The names the map writes, recorded on their way to the kit.
namespace {
struct text_call {
  int color;
  float x, y;
  std::string s;
  float dx;
};
std::vector<text_call> texts;
}  // namespace

extern "C" {
void __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& input, float dx, int charset);
void __wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(
    int color, float x, float y, const std::string& input, float dx, int charset) {
  texts.push_back({color, x, y, input, dx});
  __real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi(color, x, y, input,
                                                                                    dx, charset);
}
}

namespace {

void earth(float lat_sou, float lon_wes) {
  env.planet = 0;
  con.planet_rad = 6378145.0f;
  con.degtorad = 0.017453292f;
  con.radtodeg = 57.29578f;
  con.fttomtrs = 0.3048f;
  env.lat_sou = lat_sou;
  env.lon_wes = lon_wes;
}

class MapAirport : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
    earth(44.0f, -120.0f);  // reference 45 N, 118.5 W
    mnw.map_os_x = -2000.0f;
    mnw.map_os_z = 1000.0f;
    mnw.map_pix_per_meter = 0.1f;
    mnw.map_x1_pix = 312.0f;
    mnw.map_y1_pix = 300.0f;
    mnw.win_x = 5.0f;
    mnw.win_y = 7.0f;
    texts.clear();
  }
  // One airport with a north-south runway of 3000 m by 45 m on the
  // reference meridian, or none.
  static void airport(bool with_runway) {
    vec_apt.clear();
    vec_apt_struct a = zero_apt;
    a.apt_name = "Meridian Field";
    a.h = 0.0f;
    if (with_runway) {
      vec_rwy_struct r = zero_rwy;
      r.lat = 45.0f, r.lon = -118.5f, r.psi_true = 0.0f, r.len = 3000.0f, r.width = 45.0f;
      std::memcpy(r.num_str, "36x", 3);
      a.rwy.push_back(r);
    }
    vec_apt.push_back(a);
  }
  static float px(float x) { return (x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix; }
  static float py(float z) { return mnw.map_y1_pix - (z - mnw.map_os_z) * mnw.map_pix_per_meter; }
  static std::vector<gl_record::primitive> quads() {
    std::vector<gl_record::primitive> q;
    for (const auto& p : gl_record::got().prims)
      if (p.mode == GL_QUADS) q.push_back(p);
    return q;
  }
};

TEST_F(MapAirport, RunwaysFromZoomFifteenTheSymbolBelow) {
  airport(true);
  // The airport at its runway's centre, the reference point, where the
  // map runs straight; the corners 22.5 m east and west, 1500 m north and
  // south (the own end).
  const float x = px(0.0f), y = py(0.0f);
  const float west = px(-22.5f), east = px(22.5f), north = py(-1500.0f), south = py(1500.0f);
  const std::string name = "Meridian Field";
  const float n = (float)name.size();

  mnw.map_zoom = 15.0f;
  gl_record::start();
  plot_build_apt(x, y, 42, 0, 1, 1);
  // The runway's quad comes first; the name's glyphs follow.
  auto q = quads();
  ASSERT_GE(q.size(), 1u);
  ASSERT_EQ(q[0].v.size(), 4u);
  const float want[4][2] = {{west, north}, {east, north}, {east, south}, {west, south}};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(q[0].v[k].x, mnw.win_x + want[k][0], 0.05f) << k;
    EXPECT_NEAR(q[0].v[k].y, mnw.win_y + want[k][1], 0.05f) << k;
  }
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].s, name);
  EXPECT_NEAR(texts[0].x, (x + 2 * west + 2 * east) / 5 - 1.5f * n, 0.05f);
  EXPECT_NEAR(texts[0].y, south - 10.0f, 0.05f);
  EXPECT_FLOAT_EQ(texts[0].dx, 3 * n);

  // Only the name, still placed under the corners.
  texts.clear();
  gl_record::start();
  plot_build_apt(x, y, 42, 0, 0, 1);
  for (const auto& p : quads())
    for (const auto& v : p.v) EXPECT_FALSE(std::fabs(v.x - mnw.win_x - east) < 0.5f && std::fabs(v.y - mnw.win_y - north) < 0.5f);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].y, south - 10.0f, 0.05f);

  // Zoomed out: the airport sprite, 14 units wide, centred on (x, y), and
  // the name 22 pixels below y.
  mnw.map_zoom = 14.9f;
  texts.clear();
  gl_record::start();
  plot_build_apt(x, y, 42, 0, 1, 1);
  q = quads();
  ASSERT_GE(q.size(), 1u);
  float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
  for (const auto& v : q[0].v) {
    lo_x = std::min(lo_x, v.x), hi_x = std::max(hi_x, v.x), lo_y = std::min(lo_y, v.y), hi_y = std::max(hi_y, v.y);
  }
  EXPECT_FLOAT_EQ(hi_x - lo_x, 14.0f);
  EXPECT_FLOAT_EQ((hi_x + lo_x) / 2, mnw.win_x + x);
  EXPECT_FLOAT_EQ((hi_y + lo_y) / 2, mnw.win_y + y);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].x, x - 1.5f * n);
  EXPECT_FLOAT_EQ(texts[0].y, y - 22.0f);

  // No name at zoom 4 and below.
  mnw.map_zoom = 4.0f;
  texts.clear();
  plot_build_apt(x, y, 42, 0, 1, 1);
  EXPECT_TRUE(texts.empty());

  // No runways: nothing but the name, 22 pixels below y.
  airport(false);
  mnw.map_zoom = 15.0f;
  texts.clear();
  gl_record::start();
  plot_build_apt(x, y, 42, 0, 1, 1);
  ASSERT_GE(quads().size(), 1u);
  EXPECT_TRUE(quads()[0].v.empty());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].y, y - 22.0f);
}

std::string shot_dir() {
  const char* d = std::getenv("AVIORA_SHOT_DIR");
  return d ? std::string(d) + "/" : std::string();
}

// Test drawing only: the colour a strip quad's texture shows as.
void tex_colour(int tex) {
  const int t = (tex >= 50 && tex <= 163) ? tex & ~1 : tex;
  if (t == 50) glColor3f(0.8f, 0.7f, 0.1f);                 // blast pad
  else if (t >= 52 && t <= 56) glColor3f(0.9f, 0.5f, 0.1f);  // displaced threshold
  else if (t >= 58 && t <= 152) glColor3f(1.0f, 1.0f, 1.0f);  // bars, designator, marks
  else glColor3f(0.35f, 0.35f, 0.35f);                      // plain pavement
}

TEST_F(MapAirport, TheGeneratedAirportsAtZoomFifteen) {
  app_path.clear();
  ear_path = "Resources:Earth nav data:";
  earth(33.0f, -119.0f);
  ASSERT_EQ(IO_apt(0, ""), 1);
  ren.ground_is_vis = 1;
  vec_rwy_geo.clear();
  for (const char* id : {"KSBD", "KEDW"}) {
    SCOPED_TRACE(id);
    int a = -1;
    for (int k = 0; k < (int)vec_apt.size(); k++)
      if (std::strncmp(vec_apt[k].apt_id, id, 4) == 0) a = k;
    ASSERT_GE(a, 0);
    vec_apt_struct& A = vec_apt[a];
    vec_rwy_geo.clear();
    for (int r = 0; r < (int)A.rwy.size(); r++) {
      A.rwy[r].geo_ind = (int)vec_rwy_geo.size();
      set_up_runway_geo(a, r, A.rwy[r].geo_ind);
    }
    for (int r = 0; r < (int)A.rwy.size(); r++) set_up_runway_lit(a, r, A.rwy[r].geo_ind);

    // The whole airport, then each end of the main runway close up.
    const auto& p = vec_rwy_geo[A.rwy[0].geo_ind].vec_rwy_pol;
    const float nx = 0.5f * (p.front().xyz[0][0] + p.front().xyz[1][0]);
    const float nz = 0.5f * (p.front().xyz[0][2] + p.front().xyz[1][2]);
    const float fx = 0.5f * (p.back().xyz[0][0] + p.back().xyz[1][0]);
    const float fz = 0.5f * (p.back().xyz[0][2] + p.back().xyz[1][2]);
    const float span = std::hypot(fx - nx, fz - nz);
    const struct {
      const char* name;
      float x, z, metres;
    } views[] = {{"", 0.5f * (nx + fx), 0.5f * (nz + fz), span + 400.0f},
                 {"_end0", nx + 40.0f / span * (fx - nx), nz + 40.0f / span * (fz - nz), 700.0f},
                 {"_end1", fx + 40.0f / span * (nx - fx), fz + 40.0f / span * (nz - fz), 700.0f}};
    for (const auto& v : views) {
      drawkit_support::fresh_frame();
      mnw.map_zoom = 15.0f;
      mnw.map_pix_per_meter = 1000.0f / v.metres;
      mnw.map_x1_pix = 512.0f;
      mnw.map_y1_pix = 384.0f;
      mnw.map_os_x = v.x;
      mnw.map_os_z = v.z;
      plot_build_apt(512.0f, 384.0f, 42, a, 1, 1);

      // The strips' quads by what their textures show, and the lights.
      OGL_setstate(1, 0, 3, 4, 9, 0);
      for (const auto& g : vec_rwy_geo) {
        const auto& s = g.vec_rwy_pol;
        glBegin(GL_QUADS);
        for (size_t k = 0; k + 1 < s.size(); k++) {
          tex_colour(s[k].tex);
          // wound as the map's runway quads, which face the viewer
          glVertex2f(px(s[k + 1].xyz[0][0]), py(s[k + 1].xyz[0][2]));
          glVertex2f(px(s[k + 1].xyz[1][0]), py(s[k + 1].xyz[1][2]));
          glVertex2f(px(s[k].xyz[1][0]), py(s[k].xyz[1][2]));
          glVertex2f(px(s[k].xyz[0][0]), py(s[k].xyz[0][2]));
        }
        glEnd();
        glPointSize(3.0f);
        glBegin(GL_POINTS);
        for (const auto& l : g.vec_apt_lit) {
          const int k = l.color % 1000;
          glColor3f(col_rgb[k][0], col_rgb[k][1], col_rgb[k][2]);
          if (k >= 75 && k <= 86) glColor3f(1.0f, 0.0f, 1.0f);  // indicators, flashers, strobes
          glVertex2f(px(l.xyz[0]), py(l.xyz[2]));
        }
        glEnd();
      }
      OGL_state_changed();

      // The view's centre shows pavement, not the black background.
      const auto mid = drawkit_support::pixel(512, 384);
      EXPECT_GT(mid[0] + mid[1] + mid[2], 60) << v.name;
      const std::string dir = shot_dir();
      if (!dir.empty()) {
        std::vector<unsigned char> px = drawkit_support::block(0, 0, 1024, 768);
        testkit::png_spec spec;
        spec.width = 1024;
        spec.height = 768;
        for (int y = 767; y >= 0; y--) spec.rows.emplace_back(px.begin() + y * 1024 * 3, px.begin() + (y + 1) * 1024 * 3);
        EXPECT_TRUE(testkit::write_png(dir + "map_airport_" + id + v.name + ".png", spec));
      }
    }
  }
}

}  // namespace
