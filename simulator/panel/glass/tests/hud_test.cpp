// The head-up display as its drawing calls record them: the gates and the
// deployment of the combiner glass, where a slot lands, the horizon
// element's symbols against the 3-D pass's own projection, and the tapes,
// read-outs, scales, lamps and annunciator.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_view_frustum.h"
#include "platform/hl_inline.h"
#include "simulator/panel/glass/hud.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"
#include "simulator/render/camera.h"
#include "simulator/render/overlay.h"

using panel_fixture::quads;

namespace {

// One plot_ins_overlay call as recorded. The slot is no argument of that call: it is read from
// ins_index at the moment of the call. x and y stay as passed, in units of the slot, unlike those
// of number_call.
struct frame_call {
  int slot;
  float x, y, ang;
  int val, num_vals, layer;
};
// Serves for numbers and for strings. A string's entry carries its length in digits, with value
// and decimals left at zero.
struct number_call {
  float x, y, value;  // x, y as drawn: the turned frame's origin added
  int digits, decimals;
};
// The arguments of plot_clear_tape that the tests check; the tape's centre, number steps and scale
// are passed on but not kept.
struct tape_call {
  float x_num, x_tic, y_siz, input;
  int dig, dir;
};
struct drum_call {
  float x, val;
  int num_dig;
};
// Free functions with C linkage fill these lists, so they have to be globals. HudTest empties them
// before each test, and a test that draws several times clears them itself where old entries would
// count.
std::vector<frame_call> g_frames;
std::vector<number_call> g_numbers, g_strings;
std::vector<tape_call> g_tapes;
std::vector<drum_call> g_drums;
int g_hsi = 0, g_trend = 0;
// Gates the recording wrappers, so that drawing outside a HudTest body leaves the lists alone. The
// two counters g_hsi and g_trend run regardless.
bool g_recording = false;

// The turned frame's origin in window units, from the current model-view.
void frame_origin(float* x, float* y) {
  GLfloat m[16];
  // OpenGL hands matrices over column by column, so elements 12 and 13 are the x and y of the
  // translation.
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  *x = m[12];
  *y = m[13];
}

}  // namespace

extern "C" {
// These names follow the linker's --wrap convention: a call to the plain mangled name arrives at
// __wrap_, and __real_ leads to the real function. The mangled name spells out the parameter
// types, so a changed signature needs the new name in the declaration, the wrapper and the
// linker's option alike.
void __real__Z16plot_ins_overlayfffifiii(float, float, float, int, float, int, int, int);
void __real__Z15NUM_plot_numberfffiii(float, float, float, int, int, int);
void __real__Z15NUM_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(float, float,
                                                                                       const std::string&);
void __real__Z15plot_clear_tapefffffifiifi(float, float, float, float, float, int, float, int, int, float, int);
void __real__Z20plot_solid_0_10_vertfffiiii(float, float, float, int, int, int, int);

void __wrap__Z16plot_ins_overlayfffifiii(float x, float y, float ang, int val, float num_vals, int lit, int rotated,
                                          int layer) {
  // ins_index is read before the real call, while it still names the slot being drawn.
  if (g_recording) g_frames.push_back({ins_index, x, y, ang, val, (int)num_vals, layer});
  __real__Z16plot_ins_overlayfffifiii(x, y, ang, val, num_vals, lit, rotated, layer);
}
void __wrap__Z15NUM_plot_numberfffiii(float x, float y, float value, int digits, int decimals, int row) {
  if (g_recording) {
    float ox, oy;
    frame_origin(&ox, &oy);
    // Three parts make the window position: the argument scaled by ins_size, the slot's origin in
    // win_x and win_y, and the translation of the current model-view. Without the last, numbers
    // drawn in a turned or shifted frame would be recorded in the wrong place.
    g_numbers.push_back({x * ins_size + mnw.win_x + ox, y * ins_size + mnw.win_y + oy, value, digits, decimals});
  }
  __real__Z15NUM_plot_numberfffiii(x, y, value, digits, decimals, row);
}
void __wrap__Z15NUM_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(float x, float y,
                                                                                       const std::string& text) {
  if (g_recording) {
    float ox, oy;
    frame_origin(&ox, &oy);
    g_strings.push_back({x * ins_size + mnw.win_x + ox, y * ins_size + mnw.win_y + oy, 0.0f, (int)text.size(), 0});
  }
  __real__Z15NUM_plot_stringffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(x, y, text);
}
void __wrap__Z15plot_clear_tapefffffifiifi(float x_num, float x_tic, float y_ctr, float y_siz, float input, int dig,
                                            float sma, int big, int num, float scale, int dir) {
  if (g_recording) g_tapes.push_back({x_num, x_tic, y_siz, input, dig, dir});
  __real__Z15plot_clear_tapefffffifiifi(x_num, x_tic, y_ctr, y_siz, input, dig, sma, big, num, scale, dir);
}
void __wrap__Z20plot_solid_0_10_vertfffiiii(float x, float y, float val, int num_dig, int mask_num, int num_masks,
                                             int lit) {
  if (g_recording) g_drums.push_back({x, val, num_dig});
  __real__Z20plot_solid_0_10_vertfffiiii(x, y, val, num_dig, mask_num, num_masks, lit);
}
// Counted and not passed on: the tests ask only whether these two are called, so their drawing and
// whatever it needs stay out.
void __wrap__Z16update_glass_HSIv() { g_hsi++; }
void __wrap__Z22update_glass_ASI_trendv() { g_trend++; }
}

namespace {

// Books image layer `layer` of slot n as the loader would.
void book(int n, int layer, float vis_w, float vis_h, float tot_w, float tot_h) {
  // A layer's textures lie in a row from PANEL_LAYER_TEX[layer], one for each slot. The visible
  // size is the part of the image that is shown, the total size that of the whole texture: 200
  // visible of 256 ends at texture coordinate 200/256.
  const int t = PANEL_LAYER_TEX[layer] + n;
  ren.tex_dx_vis[t] = vis_w;
  ren.tex_dy_vis[t] = vis_h;
  ren.tex_dx_tot[t] = tot_w;
  ren.tex_dy_tot[t] = tot_h;
}

// Slot n of the aircraft as a HUD slot of `type` at panel point (x, y).
void hud_slot(int n, int type, float x = 512.0f, float y = 600.0f, float size = 1.0f) {
  // Sets layers 1 to 4 to size zero as well, so that nothing of an earlier slot n remains. A test
  // that needs an image must therefore call book() after hud_slot(), not before.
  veh[0].ins_type[n] = type;
  veh[0].ins_size[n] = size;
  veh[0].ins_x[n] = x;
  veh[0].ins_y[n] = y;
  set_panel_layer_slot(n, n);
  for (int layer = 1; layer <= 4; layer++) book(n, layer, 0, 0, 0, 0);
}

// Copies the matching calls in the order drawn, so an index can stand for a position in the
// sequence, as with the ladder's rungs.
std::vector<frame_call> frames_of(int layer) {
  std::vector<frame_call> out;
  for (const frame_call& f : g_frames)
    if (f.layer == layer) out.push_back(f);
  return out;
}

// Finds the first layer-2 call with this frame, or null when the symbol was not drawn. The pointer
// leads into g_frames and is good only until that list is next cleared or added to.
const frame_call* symbol(int frame) {
  for (const frame_call& f : g_frames)
    if (f.layer == 2 && f.val == frame) return &f;
  return nullptr;
}

// Gives every HUD test the same start: a powered aircraft, the HUD switched on and fully deployed,
// the panel view 1500 and empty records. The tests then change just the globals they are about.
class HudTest : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    std::memset(&nav, 0, sizeof nav);
    set.HUD_on = 1;
    ren.view_type_act = 1500;
    ren.current_alpha = 1.0f;
    ren.FOV = 45.0f;
    ren.zoom_act = 1.0f;
    // With a frame time of zero the deployment ratio stands still, however many slots are drawn.
    // Tests of the deployment set their own.
    mnw.prd_FM = 0.0f;
    mnw.look_up = 0.0f;
    // Together these describe a window of 1280 x 1024 at scale 1: its centre, 640 - 128 across and
    // 1024 / 2 up, is the point (512, 512) that the expected positions use.
    mnw.x_off = 128.0f;
    mnw.xy_scale = 1.0f;
    mnw.y_res_now = 1024;
    look_down_deg_act = 0.0f;
    HUD_deploy_rat = 1.0f;
    g_frames.clear();
    g_numbers.clear();
    g_strings.clear();
    g_tapes.clear();
    g_drums.clear();
    g_hsi = g_trend = 0;
    // Last, so that nothing the set-up draws gets into the records.
    g_recording = true;
  }
  // The globals outlive the test, so the deployment, the slot scale and the slot origin go back to
  // neutral values for whichever test runs next.
  void TearDown() override {
    g_recording = false;
    HUD_deploy_rat = 0.0f;
    ins_size = 1.0f;
    mnw.win_x = mnw.win_y = 0.0f;
  }
};

class HudSlots : public HudTest {};
class HudHorizon : public HudTest {
 protected:
  // The horizon slot at the screen centre of view 1524, its layer 3 booked
  // so that the symbology has a clip rectangle.
  void draw() {
    ren.view_type_act = 1524;
    hud_slot(0, 554, veh[0].HUD_ctr_x, veh[0].HUD_ctr_y[0]);
    // After hud_slot(), which has just set this layer's size to zero.
    book(0, 3, 300, 200, 512, 256);
    g_frames.clear();
    g_numbers.clear();
    g_strings.clear();
    gl_record::start();
    HUD_reg_plot(0);
  }
};
class HudElements : public HudTest {};

// ---- slots -------------------------------------------------------------------------------

TEST_F(HudSlots, GlassAndSymbologyGates) {
  // The first row is the reference and the next four each break a condition of the symbology:
  // ratio 0.999 is not yet deployed, 0.1 on the bus is too little, then avionics off and HUD off.
  // The glass shows in all five. In view 1524 it is the reverse: symbology with everything off,
  // and no glass.
  struct row {
    int view, hud_on, avionics;
    float bus, ratio;
    bool glass, symbology;
  };
  const row rows[] = {
      {1500, 1, 1, 0.2f, 1.0f, true, true},   {1500, 1, 1, 0.2f, 0.999f, true, false},
      {1500, 1, 1, 0.1f, 1.0f, true, false},  {1500, 1, 0, 1.0f, 1.0f, true, false},
      {1500, 0, 1, 1.0f, 1.0f, true, false},  {1524, 0, 0, 0.0f, 0.0f, false, true},
  };
  for (const row& r : rows) {
    // Powers the bus afresh for each row, before the row's own voltage is written over it.
    panel_fixture::powered_bus();
    set.HUD_on = r.hud_on;
    set.avionics = r.avionics;
    flt[0].ENGN_bat_volt[0] = r.bus;
    ren.view_type_act = r.view;
    HUD_deploy_rat = r.ratio;
    hud_slot(0, 553);
    book(0, 1, 200, 100, 256, 128);
    hud_slot(1, 554);
    gl_record::start();
    g_frames.clear();
    HUD_reg_plot(0);
    // Checked before slot 1 is drawn, so that the quads counted are those of the glass alone.
    EXPECT_EQ(!quads().empty(), r.glass) << r.view << " bus " << r.bus << " ratio " << r.ratio;
    HUD_reg_plot(1);
    EXPECT_EQ(!g_frames.empty(), r.symbology) << r.view << " bus " << r.bus << " ratio " << r.ratio;
  }
}

// The deployment ratio serves as the witness: a slot that is handed over moves it, so an unchanged
// 0.5 means that the view passed none on.
TEST_F(HudSlots, OnlyTheForwardViewsHandSlotsOver) {
  hud_slot(0, 554);
  mnw.prd_FM = 0.02f;
  HUD_deploy_rat = 0.5f;
  for (int view : {1505, 1501, 1540}) {
    ren.view_type_act = view;
    WORLD_scene_2d_overlay();
    EXPECT_EQ(HUD_deploy_rat, 0.5f) << view;
  }
  EXPECT_TRUE(frames_of(3).empty());
  ren.view_type_act = 1524;
  WORLD_scene_2d_overlay();
  // One step covers the share prd_FM of the way still to go: 0.5 + 0.02 x (1 - 0.5) = 0.51.
  EXPECT_NEAR(HUD_deploy_rat, 0.51f, 1e-6f);
  // The overlay leaves a neutral origin and scale behind, whereas HUD_reg_plot called directly
  // leaves those of its slot, which SlotOrigin reads.
  EXPECT_EQ(mnw.win_x, 0.0f);
  EXPECT_EQ(ins_size, 1.0f);
}

// In the panel views a slot lies at its panel point less look_up, 400 - 20 = 380, and the fraction
// of 300.5 is kept. In view 1524 the point (HUD_ctr_x, HUD_ctr_y[0]) lands on the screen centre,
// here (512, 768 / 2), and look_up has no part in it.
TEST_F(HudSlots, SlotOrigin) {
  veh[0].HUD_ctr_x = 430.0f;
  veh[0].HUD_ctr_y[0] = 610.0f;
  veh[0].HUD_ctr_y[1] = 9999.0f;  // only entry 0 counts
  mnw.y_res_now = 768;
  hud_slot(0, 554, 300.5f, 400.0f);
  mnw.look_up = 20.0f;
  for (int view : {1500, 1513, 1520}) {
    ren.view_type_act = view;
    HUD_reg_plot(0);
    EXPECT_EQ(mnw.win_x, 300.5f) << view;
    EXPECT_EQ(mnw.win_y, 380.0f) << view;
  }
  hud_slot(0, 554, 430.0f, 610.0f);
  ren.view_type_act = 1524;
  HUD_reg_plot(0);
  EXPECT_EQ(mnw.win_x, 512.0f);
  EXPECT_EQ(mnw.win_y, 384.0f);
  EXPECT_EQ(ins_index, 0);
  EXPECT_EQ(ins_type, 554);
}

// Each call leaves 0.98 of the remaining way, so after n calls 0.98^n is missing. That is about
// 0.00102 after 341 calls and 0.000998 after 342, the first value below 0.001.
TEST_F(HudSlots, DeploymentStepsOncePerSlotHandedOver) {
  // One slot: the symbology first shows in frame 342; twenty slots: in
  // frame 18, from the slot of the 342nd call on.
  for (int slots : {1, 20}) {
    for (int n = 0; n < 20; n++) hud_slot(n, n < slots ? 554 : 0);
    HUD_deploy_rat = 0.0f;
    mnw.prd_FM = 0.02f;
    g_frames.clear();
    int frame = 0, call = 0, first_frame = -1, first_slot = -1;
    // The limit of 1000 frames ends the loop when the symbology never shows; first_frame is then
    // still -1 and the checks fail.
    while (first_frame < 0 && frame < 1000) {
      frame++;
      for (int n = 0; n < slots; n++) {
        call++;
        HUD_reg_plot(n);
        if (first_frame < 0 && !g_frames.empty()) {
          first_frame = frame;
          first_slot = n;
        }
      }
    }
    if (slots == 1) {
      EXPECT_EQ(first_frame, 342);
    } else {
      EXPECT_EQ(first_frame, 18);
      // Seventeen frames of twenty slots make 340 calls, so call 342 is the second of frame 18:
      // slot 341 - 340 = 1.
      EXPECT_EQ(first_slot, 341 - 17 * 20);
    }
  }
}

// The glass is 200 x 100 about (512, 600), so it spans 412 to 612 across with its top edge at 650.
// As the ratio falls the bottom edge rises towards the top: at 0.98 the glass is 98 high and its
// bottom edge stands at 552.
TEST_F(HudSlots, SwitchedOffTheSymbologyGoesAtOnceAndTheGlassFoldsUp) {
  hud_slot(0, 553, 512.0f, 600.0f);
  book(0, 1, 200, 100, 256, 128);
  hud_slot(1, 554);
  set.HUD_on = 0;
  mnw.prd_FM = 0.02f;
  HUD_deploy_rat = 1.0f;
  for (int f = 0; f < 3; f++) {
    gl_record::start();
    g_frames.clear();
    HUD_reg_plot(0);
    // Taken between the two slots, because drawing slot 1 steps the ratio again and the quad was
    // drawn with the value from its own call.
    const float ratio = HUD_deploy_rat;
    HUD_reg_plot(1);
    EXPECT_TRUE(g_frames.empty());
    const auto q = quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_FLOAT_EQ(q[0][0].x, 412.0f);
    EXPECT_FLOAT_EQ(q[0][2].x, 612.0f);
    EXPECT_FLOAT_EQ(q[0][1].y, 650.0f);  // the top edge stays
    EXPECT_NEAR(q[0][1].y - q[0][0].y, ratio * 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(q[0][2].s, 200.0f / 256.0f);
    // The texture still runs over its full height, from 0 to 100/128, so the image is squeezed as
    // the glass folds and not cut off.
    EXPECT_FLOAT_EQ(q[0][2].t, 100.0f / 128.0f);
    EXPECT_FLOAT_EQ(q[0][0].t, 0.0f);
  }
  // Two slots in each of three frames make six steps, each keeping 0.98 of the ratio: about 0.886.
  EXPECT_NEAR(HUD_deploy_rat, std::pow(0.98f, 6.0f), 1e-5f);
}

TEST_F(HudSlots, OddSlotsAreRefused) {
  ren.view_type_act = 1524;
  // One past 572, the highest type drawn in these tests.
  hud_slot(0, 573);
  EXPECT_EQ(testkit::fatal_lines([] { HUD_reg_plot(0); }),
            (std::vector<std::string>{"Bad HUD element type!", "", "", ""}));
  // A scale of zero, below zero or no number draws nothing and alerts nothing.
  for (float size : {0.0f, -1.0f, NAN, INFINITY}) {
    hud_slot(0, 554, 512.0f, 600.0f, size);
    g_frames.clear();
    EXPECT_EQ(testkit::fatal_lines([] { HUD_reg_plot(0); }), std::vector<std::string>{"no alert"}) << size;
    EXPECT_TRUE(g_frames.empty()) << size;
  }
}

// ---- horizon -----------------------------------------------------------------------------

TEST_F(HudHorizon, OffsetsLieOnTheOutsideView) {
  // The direction projected through the frustum the 3-D pass sets lands
  // P(a) panel units from the screen centre.
  const int vp[4] = {0, 0, 1280, 1024};
  mnw.x_off = 128.0f;
  mnw.xy_scale = 1.0f;
  for (float fov : {45.0f, 60.0f, 90.0f})
    for (float zoom : {1.0f, 2.0f}) {
      ren.FOV = fov;
      ren.zoom_act = zoom;
      // With the near plane at distance 1, the half width is also the tangent at the view's edge.
      // The factor 0.8 on the height is the viewport's 1024 / 1280.
      const double hw = view_half_width(fov, zoom);
      glMatrixMode(GL_PROJECTION);
      glPushMatrix();
      glLoadIdentity();
      glFrustum(-hw, hw, -hw * 0.8, hw * 0.8, 1.0, 1000.0);
      double pr[16], mv[16];
      glGetDoublev(GL_PROJECTION_MATRIX, pr);
      glPopMatrix();
      glMatrixMode(GL_MODELVIEW);
      // An identity model-view: of the sixteen elements 0, 5, 10 and 15 are the diagonal. The
      // directions below are thus already in eye space, looking along -z.
      for (int k = 0; k < 16; k++) mv[k] = (k % 5 == 0) ? 1.0 : 0.0;
      for (float a : {-60.0f, -20.0f, -5.0f, 5.0f, 20.0f, 60.0f}) {
        double wx, wy, wz;
        const double ar = a * M_PI / 180.0;
        ASSERT_TRUE(gluProject(std::tan(ar), 0.0, -1.0, mv, pr, vp, &wx, &wy, &wz));
        EXPECT_NEAR((wx - 640.0) / mnw.xy_scale, hud_offset(a), 0.5) << fov << " " << zoom << " " << a;
        ASSERT_TRUE(gluProject(0.0, std::tan(ar), -1.0, mv, pr, vp, &wx, &wy, &wz));
        EXPECT_NEAR((wy - 512.0) / mnw.xy_scale, hud_offset(a), 0.5) << fov << " " << zoom << " " << a;
      }
    }
  // The angle is held within 89 degrees either way, since the tangent grows without bound towards
  // 90. An angle that is no number counts as the upper limit.
  EXPECT_EQ(hud_offset(89.5f), hud_offset(89.0f));
  EXPECT_EQ(hud_offset(-400.0f), hud_offset(-89.0f));
  EXPECT_EQ(hud_offset(NAN), hud_offset(89.0f));
}

// The 25 rungs run from 60 down to -60 in steps of 5, so rung 12 is the horizon. Banked by 90
// degrees, a rung that stood P above the centre stands P to its left, and its drawn angle goes
// from 90 to 0.
TEST_F(HudHorizon, LadderTurnsWithTheBank) {
  draw();
  const auto rungs = frames_of(1);
  ASSERT_EQ(rungs.size(), 25u);
  EXPECT_NEAR(rungs[12].x, 0.0f, 1e-4f);
  EXPECT_NEAR(rungs[12].y, 0.0f, 1e-4f);
  EXPECT_EQ(rungs[12].ang, 90.0f);
  EXPECT_NEAR(rungs[0].y, hud_offset(60.0f), 1e-3f);
  flt[0].phi_ind[1] = 90.0f;
  draw();
  const auto banked = frames_of(1);
  ASSERT_EQ(banked.size(), 25u);
  for (int i = 0; i < 25; i++) {
    EXPECT_NEAR(banked[i].x, -hud_offset(60.0f - 5.0f * i), 1e-2f) << i;
    EXPECT_NEAR(banked[i].y, 0.0f, 1e-2f) << i;
    EXPECT_EQ(banked[i].ang, 0.0f);
  }
  // The fixed symbology after the ladder, clipped to its half-sizes.
  ASSERT_FALSE(gl_record::got().scissor.empty());
  EXPECT_EQ(frames_of(3).size(), 1u);
}

// Ticks stand every 5 degrees and labels every 10. String i is the tick for 5 x (i + 1) degrees
// and number k the label k + 1, so the last of each belongs to 360. The offset from the heading
// has to wrap: 5 - 358 = -353 becomes 7.
TEST_F(HudHorizon, HeadingScaleWrapsAndIsLabelledOnTheTens) {
  flt[0].psi_ind_mag[1] = 358.0f;
  draw();
  ASSERT_EQ(g_strings.size(), 72u);
  ASSERT_EQ(g_numbers.size(), 36u);
  const float cx = 512.0f, cy = 512.0f, py = hud_offset(0.0f) + 5.0f;
  // The tick for 5 stands 7 degrees right, at half the conformal spacing;
  // the one for 360 2 degrees right and labelled 36.
  EXPECT_NEAR(g_strings[0].x, cx + 0.5f * hud_offset(7.0f) - 1.0f, 1.0f);
  EXPECT_NEAR(g_strings[0].y, cy + py, 1e-3f);
  EXPECT_NEAR(g_strings[71].x, cx + 0.5f * hud_offset(2.0f) - 1.0f, 1.0f);
  EXPECT_EQ(g_numbers[35].value, 36.0f);
  EXPECT_NEAR(g_numbers[35].x, cx + 0.5f * hud_offset(2.0f) - 3.0f, 1.0f);
  for (int k = 0; k < 36; k++) {
    EXPECT_EQ(g_numbers[k].value, (float)(k + 1));
    EXPECT_EQ(g_numbers[k].digits, 2);
    EXPECT_EQ(g_numbers[k].decimals, 0);
  }
  // 180 lies behind: 178 degrees left of 358, not 182 right.
  EXPECT_NEAR(g_numbers[17].x, cx + 0.5f * hud_offset(-178.0f) - 3.0f, 1.0f);
}

TEST_F(HudHorizon, FlightPathMarkers) {
  struct row {
    const char* name;
    float vx, vy, vz;
    float fx, fy, bx, by;  // expected offsets; 89 stands for held off
  };
  const float z_ref = hud_offset(0.0f);
  // The 51 is the forward speed, 50 along -z, plus 1. The extra 1 keeps the angle small and
  // defined near standstill; the row with vz = 1 tries the speed at which such a sum comes to
  // zero.
  const float drift = hud_offset(std::atan2(5.0f, 51.0f) * 180.0f / (float)M_PI);
  const row rows[] = {
      {"hover", 0, 0, 0, 0, z_ref, 0, z_ref},
      {"backward", 0, 0, 1, 0, z_ref, 0, z_ref},
      {"backward fast", 0, 0, 30, 0, z_ref, 0, z_ref},
      {"drift", 5, 0, -50, drift, z_ref, -hud_offset(89.0f), z_ref},
  };
  for (const row& r : rows) {
    flt[0].vx_acf_axis = r.vx;
    flt[0].vy_acf_axis = r.vy;
    flt[0].vz_acf_axis = r.vz;
    draw();
    // Symbol 0 is the fixed reference, symbol 1 goes with the motion and symbol 2 to the opposite
    // side. In the drift row symbol 2 is therefore held at the limit on the left while symbol 1
    // stands some 5.6 degrees right.
    const frame_call *f = symbol(1), *b = symbol(2), *ref = symbol(0);
    ASSERT_TRUE(f && b && ref) << r.name;
    EXPECT_NEAR(ref->y, z_ref, 1e-3f);
    EXPECT_NEAR(f->x, r.fx, 1e-2f) << r.name;
    EXPECT_NEAR(f->y, r.fy, 1e-2f) << r.name;
    EXPECT_NEAR(b->x, r.bx, 1e-2f) << r.name;
    EXPECT_NEAR(b->y, r.by, 1e-2f) << r.name;
  }
}

// The cue stands at the stall angle less look-down and angle of attack. At zero airspeed the angle
// of attack has no weight, so each alpha gives 14 - 3 = 11 degrees; at 40 it counts in full and 8
// more come off, leaving 3.
TEST_F(HudHorizon, StallCueFadesInWithAirspeed) {
  veh[0].stall_warn_aoa = 14.0f;
  look_down_deg_act = 3.0f;
  for (float alpha : {0.0f, 8.0f, -4.0f}) {
    flt[0].alpha = alpha;
    flt[0].AV_msc = 0.0f;
    draw();
    ASSERT_TRUE(symbol(7));
    EXPECT_NEAR(symbol(7)->x, 0.0f, 1e-3f);
    EXPECT_NEAR(symbol(7)->y, hud_offset(11.0f), 1e-2f) << alpha;
  }
  flt[0].alpha = 8.0f;
  flt[0].AV_msc = 40.0f;
  draw();
  EXPECT_NEAR(symbol(7)->y, hud_offset(3.0f), 1e-2f);
}

// Source 2 reads entry 4 and shows the lateral cue whatever type is received, without a vertical
// one. Source 0 reads entry 0: type 3 gives the lateral cue, type 4 both, type 0 neither.
TEST_F(HudHorizon, DeviationCuesFollowTheSource) {
  struct row {
    int sel, type0, type4;
    bool lateral, vertical;
  };
  const row rows[] = {
      {2, 0, 0, true, false}, {2, 4, 4, true, false}, {0, 0, 0, false, false},
      {0, 3, 0, true, false}, {0, 4, 0, true, true},  {7, 4, 0, true, true},  // out of range reads as NAV 1
  };
  for (const row& r : rows) {
    std::memset(&nav, 0, sizeof nav);
    nav.HSIsel = r.sel;
    nav.type[0] = r.type0;
    nav.type[4] = r.type4;
    nav.hdef_dot[0] = 1.0f;
    nav.hdef_dot[4] = -2.0f;
    nav.vdef_dot[0] = 0.5f;
    draw();
    EXPECT_EQ(symbol(3) != nullptr, r.lateral) << r.sel << " " << r.type0;
    EXPECT_EQ(symbol(4) != nullptr, r.vertical) << r.sel << " " << r.type0;
    if (symbol(3)) {
      // Ten units to a dot: 1 dot gives 10, and -2 dots from entry 4 give -20. The vertical cue
      // has its sign turned, so 0.5 dot stands at -5.
      EXPECT_EQ(symbol(3)->x, r.sel == 2 ? -20.0f : 10.0f);
    }
    if (symbol(4)) {
      EXPECT_EQ(symbol(4)->y, -5.0f);
    }
  }
}

// The flag is frame 8 of the 9 on layer 2. No heading ticks and no clip rectangle means that the
// drawing stops there, before the ladder and the rest.
TEST_F(HudHorizon, AttitudeFailureShowsOnlyTheFlag) {
  flt[0].fail_stat[2] = 6;
  draw();
  ASSERT_EQ(g_frames.size(), 1u);
  EXPECT_EQ(g_frames[0].layer, 2);
  EXPECT_EQ(g_frames[0].val, 8);
  EXPECT_EQ(g_frames[0].num_vals, 9);
  EXPECT_TRUE(g_strings.empty());
  EXPECT_TRUE(gl_record::got().scissor.empty());
}

// ---- the other elements ------------------------------------------------------------------

// One glyph of the layer-4 digit font as drawn: its glyph and left edge.
struct cell {
  int glyph;
  // Measured from the slot's centre, which lies at 512.
  float x;
};

// The slot of `type` drawn in view 1524 with a 256 x 128 digit font, its
// glyph cells in the order drawn.
std::vector<cell> drawn_cells(int type) {
  ren.view_type_act = 1524;
  hud_slot(0, type, 0.0f, 0.0f);  // lands at (512, 512) in view 1524
  book(0, 1, 64, 56, 64, 64);
  book(0, 4, 256, 128, 256, 128);
  gl_record::start();
  g_frames.clear();
  HUD_reg_plot(0);
  std::vector<cell> out;
  for (const auto& q : quads()) {
    // Digits are told from other quads by their height of 12; the layer-1 image, 56 high, is
    // passed over.
    if (std::fabs(q[1].y - q[0].y - 12.0f) > 0.01f) continue;
    // The font has sixteen glyphs side by side, so the left texture coordinate times 16 is the
    // glyph's number.
    out.push_back({(int)std::lround(q[0].s * 16.0f), q[0].x - 512.0f});
  }
  return out;
}

std::vector<int> glyphs(const std::vector<cell>& cs) {
  std::vector<int> out;
  for (const cell& c : cs) out.push_back(c.glyph);
  return out;
}

TEST_F(HudElements, ReadOuts) {
  constexpr int B = NUM_lead_zero, M = NUM_dash, P = NUM_period;
  // Factors of 1 let the speed, height and Mach rows state their values directly as shown. The
  // pressure factor is real: 29.92 x 33.8639 is about 1013.2, shown as 1013.
  con.msctokts = 1.0f;
  con.mtrstoft = 1.0f;
  con.hg_tomil = 33.8639f;
  struct row {
    const char* name;
    int type;
    std::function<void()> set;
    std::vector<int> shown;
    // Left edge of the first digit place, not of a minus sign before it. Unused in a row that
    // expects no glyphs.
    float left;
  };
  // The rows hold the edge cases: 12500 loses its leading digit in four places, 99.9 is cut to 99
  // and not rounded, and the radio height goes blank from 2500 up.
  const row rows[] = {
      {"vvi 0", 566, [] { flt[0].vvi_ind_fpm = 0.0f; }, {B, B, B, B}, -14},
      {"vvi -500", 566, [] { flt[0].vvi_ind_fpm = -500.0f; }, {M, B, 5, 0, 0}, -14},
      {"vvi 12500", 566, [] { flt[0].vvi_ind_fpm = 12500.0f; }, {2, 5, 0, 0}, -14},
      {"ground speed", 562, [] { flt[0].vx = 99.9f; }, {B, B, 9, 9}, -10},
      {"radio 2499", 565, [] { flt[0].y_agl_mtr = 2499.0f; }, {2, 4, 9, 9}, -16},
      {"radio 2500", 565, [] { flt[0].y_agl_mtr = 2500.0f; }, {}, 0},
      {"baro inches", 564, [] { nav.baro_setting_HG = 29.92f; }, {2, 9, 9, 2}, -16},
      {"baro mb", 564, [] { nav.baro_setting_HG = 29.92f; con.metric_press = 1; }, {1, 0, 1, 3}, -16},
      {"mach", 563, [] { flt[0].Mach = 0.85f; }, {B, B, P, 8, 5, 0}, -20},
      {"mins", 568, [] { nav.radalt_bug_ft = 200.0f; }, {B, 2, 0, 0}, -12},
  };
  for (const row& r : rows) {
    // Before r.set(), since the millibar row switches this on and the rows after it expect inches
    // again.
    con.metric_press = 0;
    r.set();
    const auto cs = drawn_cells(r.type);
    EXPECT_EQ(glyphs(cs), r.shown) << r.name;
    // The minus glyph takes a cell of its own in front of the places.
    const size_t first = (!cs.empty() && cs[0].glyph == M) ? 1 : 0;
    if (cs.size() > first) {
      EXPECT_NEAR(cs[first].x, r.left, 1.0f) << r.name;
    }
    if (r.type == 564) {
      ASSERT_FALSE(frames_of(1).empty());
      EXPECT_EQ(frames_of(1)[0].val, con.metric_press ? 1 : 0);
      EXPECT_EQ(frames_of(1)[0].num_vals, 2);
    } else {
      EXPECT_EQ(frames_of(1).size(), 1u) << r.name;  // the image always
    }
    flt[0].vx = flt[0].y_agl_mtr = 0.0f;
  }
}

TEST_F(HudElements, SourceAnnunciator) {
  struct row {
    int sel, type;
    int frame;
  };
  // Types 3 and 4 for sources 0 and 1 give frames 0 to 3, and source 2 has frame 4 whatever the
  // type. A source out of range shows nothing here, while the deviation cues fall back to entry 0.
  const row rows[] = {{0, 3, 0}, {1, 3, 1}, {0, 4, 2}, {1, 4, 3}, {2, 0, 4}, {2, 4, 4}, {5, 4, -1}};
  for (const row& r : rows) {
    std::memset(&nav, 0, sizeof nav);
    nav.HSIsel = r.sel;
    nav.type[0] = nav.type[1] = r.type;
    drawn_cells(572);
    const auto f = frames_of(1);
    if (r.frame < 0) {
      EXPECT_TRUE(f.empty());
      continue;
    }
    ASSERT_EQ(f.size(), 1u) << r.sel << " " << r.type;
    EXPECT_EQ(f[0].val, r.frame);
    EXPECT_EQ(f[0].num_vals, 5);
  }
}

TEST_F(HudElements, DeviationScales) {
  nav.HSIsel = 0;
  nav.type[0] = 3;
  nav.hdef_dot[0] = 2.5f;
  drawn_cells(559);
  ASSERT_TRUE(symbol(0));
  // 64 and 56 are the visible size of the layer-1 image that drawn_cells books. A deflection of
  // 2.5 dots moves the symbol 0.52 of it, 33.28 across, and 1.25 dots half as far.
  EXPECT_NEAR(symbol(0)->x, 0.52f * 64.0f, 1e-4f);
  drawn_cells(560);
  EXPECT_TRUE(g_frames.empty());  // a VOR has no glideslope
  nav.type[0] = 4;
  nav.vdef_dot[0] = -2.5f;
  drawn_cells(560);
  ASSERT_TRUE(symbol(0));
  // The vertical scale turns the sign: a deflection of -2.5 puts the symbol above the centre.
  EXPECT_NEAR(symbol(0)->y, 0.52f * 56.0f, 1e-4f);
  // GPS: the lateral scale whatever is received, the vertical never.
  std::memset(&nav, 0, sizeof nav);
  nav.HSIsel = 2;
  nav.hdef_dot[4] = -1.25f;
  drawn_cells(559);
  ASSERT_TRUE(symbol(0));
  EXPECT_NEAR(symbol(0)->x, -0.26f * 64.0f, 1e-4f);
  nav.type[2] = 4;
  drawn_cells(560);
  EXPECT_TRUE(g_frames.empty());
  // NAV 1 with nothing received: neither.
  nav.HSIsel = 0;
  drawn_cells(559);
  EXPECT_TRUE(g_frames.empty());
}

TEST_F(HudElements, TapesWindAndLamps) {
  veh[0].asi_is_kts = 0;
  con.nm_to_sm = 1.15078f;
  flt[0].v_ind_kts = 100.0f;
  ren.view_type_act = 1524;
  hud_slot(0, 555, 512.0f, 512.0f);
  book(0, 1, 64, 280, 64, 512);
  book(0, 3, 50, 200, 64, 256);
  HUD_reg_plot(0);
  ASSERT_EQ(g_tapes.size(), 1u);
  EXPECT_EQ(g_tapes[0].y_siz, 64.0f);  // the texture width of layer 3
  // With asi_is_kts at zero the speed is shown in statute miles per hour: 100 x 1.15078.
  EXPECT_NEAR(g_tapes[0].input, 115.078f, 1e-3f);
  EXPECT_EQ(g_tapes[0].dig, 4);
  ASSERT_EQ(g_drums.size(), 1u);
  EXPECT_EQ(g_drums[0].x, 24.0f);
  EXPECT_EQ(g_drums[0].num_dig, 3);
  const auto& sc = gl_record::got().scissor;
  ASSERT_FALSE(sc.empty());
  EXPECT_EQ(sc.back()[3], 20);  // the band: 280 / 28 each way

  flt[0].h_ind_ft = 12340.0f;
  hud_slot(0, 556, 512.0f, 512.0f);
  g_tapes.clear();
  g_drums.clear();
  HUD_reg_plot(0);
  ASSERT_EQ(g_tapes.size(), 1u);
  EXPECT_EQ(g_tapes[0].dir, 2);
  EXPECT_EQ(g_tapes[0].dig, 6);
  ASSERT_EQ(g_drums.size(), 1u);
  // The drum gets the altitude in tens of feet, 12340 / 10, which is why four digits are enough.
  EXPECT_EQ(g_drums[0].val, 1234.0f);
  EXPECT_EQ(g_drums[0].num_dig, 4);

  atm.wind_dir_true = 270.0f;
  flt[0].psi = 90.0f;
  for (float av : {0.0f, 0.5f, 30.0f}) {
    flt[0].AV_msc = av;
    drawn_cells(567);
    ASSERT_TRUE(symbol(0));
    // The wind arrow's angle is the wind direction less the heading, 270 - 90 = 180, faded in with
    // airspeed up to 1: at 0.5 it stands at 90.
    EXPECT_NEAR(symbol(0)->ang, 180.0f * fltlim(av, 0.0f, 1.0f), 1e-3f);
    EXPECT_EQ(symbol(0)->y, 8.0f);
  }

  struct lamp {
    int type;
    int* flag;
  };
  for (const lamp& l : {lamp{569, &nav.OM_lit}, lamp{570, &nav.MM_lit}, lamp{571, &nav.IM_lit}}) {
    // All three are cleared for each lamp, so a lamp that answered to another's flag would fail.
    nav.OM_lit = nav.MM_lit = nav.IM_lit = 0;
    drawn_cells(l.type);
    EXPECT_TRUE(frames_of(1).empty()) << l.type;
    *l.flag = 1;
    drawn_cells(l.type);
    EXPECT_EQ(frames_of(1).size(), 1u) << l.type;
  }

  hud_slot(0, 557);
  HUD_reg_plot(0);
  hud_slot(0, 558);
  HUD_reg_plot(0);
  hud_slot(0, 561);
  HUD_reg_plot(0);
  // Both counters run from SetUp, so they take in the elements drawn earlier in this test as well
  // as the three above.
  EXPECT_EQ(g_hsi, 2);
  EXPECT_EQ(g_trend, 1);
}

}  // namespace
