// Slide scales, the vertical scroll slider, the map's pan-and-zoom control
// and the file selector, dragged and pressed through the event procedure in
// the widget gallery.
#include <gtest/gtest.h>

#include "platform/linux/os.h"

#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/widget_gallery.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using gallery::cells_from;
using gallery::lines_of;

// The quads drawn from a cell given by its lower-left texel, as (x1, y1, x2, y2).
std::vector<std::array<float, 4>> quads_at(const gl_record::log& log, float s, float t) {
  std::vector<std::array<float, 4>> out;
  for (const auto& p : log.prims)
    if (p.mode == GL_QUADS && p.v.size() == 4 && std::fabs(p.v[0].s * 512 - s) < 0.01f &&
        std::fabs(p.v[0].t * 512 - t) < 0.01f)
      out.push_back({p.v[0].x, p.v[0].y, p.v[2].x, p.v[2].y});
  return out;
}

// ---- slide scale ------------------------------------------------------------------------

// A scale from 300 to 460 on the line 400 over 0..1 (the default).
struct scale_page {
  float value = 0.0f, data1 = 0.0f, data2 = 1.0f, dx_max = 160.0f;
  std::vector<int> results;
  void use() {
    gallery::set_page([this] {
      results.push_back(
          BTN_slide_scale(300, 400, dx_max, 46, data1, data2, &value, 1, "Volume{ How loud", "60"));
    });
  }
};

TEST(SlideScale, ADragSetsTheValueAlongTheScale) {
  NEED_GALLERY();
  const struct {
    const char* what;
    float press_x, press_y;  // the press
    float move_x, move_y;    // then held and moved here
    float want;
  } cases[] = {
      {"40 units of 160 give 0.25", 340, 400, 340, 400, 0.25f},
      {"not rounded", 341, 400, 341, 400, 41.0f / 160},
      {"the catch reaches 10 beyond the left end, clamped", 290, 400, 290, 400, 0.0f},
      {"and beyond the right end", 470, 400, 470, 400, 1.0f},
      {"outside the catch", 289, 400, 289, 400, 0.5f},
      {"10 above the line", 340, 410, 340, 410, 0.25f},
      {"11 above the line", 340, 411, 340, 411, 0.5f},
      {"once grabbed the band is 20 each way", 340, 400, 380, 415, 0.5f},
      {"grabbed, 20 below", 340, 400, 420, 380, 0.75f},
      {"grabbed, past the band: left where it was", 340, 400, 420, 379, 0.25f},
      {"a drag entering 15 off the line is not taken", 500, 415, 380, 415, 0.5f},
      {"entering 10 off the line is", 500, 410, 400, 410, 0.625f},
  };
  for (const auto& c : cases) {
    scale_page page;
    page.value = 0.5f;
    page.use();
    gallery::move_to(c.press_x, c.press_y);
    gallery::press(c.press_x, c.press_y);
    gallery::move_to(c.move_x, c.move_y);
    EXPECT_NEAR(page.value, c.want, 1e-6f) << c.what;
    gallery::release();
    EXPECT_EQ(slider_grabbed, 0) << c.what << ": released";
  }
}

TEST(SlideScale, ReturnsOneInEveryPassItFollows) {
  NEED_GALLERY();
  scale_page page;
  page.use();
  gallery::move_to(340, 400);
  page.results.clear();
  gallery::press(340, 400);
  gallery::move_to(360, 400);
  gallery::move_to(360, 430);  // off the scale: no longer followed
  gallery::release();
  gallery::pass();
  EXPECT_EQ(page.results, (std::vector<int>{1, 1, 0, 0, 0}));
  EXPECT_FLOAT_EQ(page.value, 0.375f);
  // Moving over it without the button does nothing.
  gallery::move_to(400, 400);
  EXPECT_FLOAT_EQ(page.value, 0.375f);
}

TEST(SlideScale, LimitsCloserThanAHundredthAndAZeroLength) {
  NEED_GALLERY();
  const struct {
    float data1, data2, dx_max, press_x, want;
  } cases[] = {
      {0.5f, 0.5f, 160, 380, 0.505f},  // the left limit moves 0.01 up: 0.5 .. 0.51
      {0.5f, 0.505f, 160, 380, 0.505f},
      {2, 1, 160, 340, 1.25f},  // the smaller limit is the left end of a drag
      {0, 1, 0, 300, 0.5f},     // no length: the middle value
  };
  for (const auto& c : cases) {
    scale_page page;
    page.data1 = c.data1;
    page.data2 = c.data2;
    page.dx_max = c.dx_max;
    page.use();
    gallery::press(c.press_x, 400);
    EXPECT_NEAR(page.value, c.want, 1e-5f) << c.data1 << ".." << c.data2 << " over " << c.dx_max;
    gallery::release();
  }
}

TEST(SlideScale, ThumbAndFillShowTheValueAsItCameIn) {
  NEED_WINDOW();
  mnw.now_dragging = 0;
  mnw.mouse_clicked = 0;
  const struct {
    float value;
    int allow_change, col;
    float thumb_x;           // -1: none
    float fill_x1, fill_x2;  // 0, 0: no fill
  } cases[] = {
      {0.25f, 1, 46, 340, 290, 340},  // the fill starts 10 before the scale, ends under the thumb
      {0.2501f, 1, 46, 340.016f, 290, 340},  // the fill length is truncated
      {0.2563f, 1, 46, 341.008f, 290, 342},  // and made even, halves up
      {1.5f, 1, 46, 460, 290, 460},          // beyond the limits: thumb at the end, fill full
      {-0.5f, 1, 46, 300, 0, 0},             // below: thumb at the start, no fill
      {0.25f, 0, 46, -1, 301, 341},          // not changeable: no thumb, the fill 1 right
      {0.25f, 1, 15, 340, 0, 0},             // colour 15: no fill
  };
  for (const auto& c : cases) {
    float v = c.value;
    gl_record::start();
    BTN_slide_scale(300, 400, 160, c.col, 0, 1, &v, c.allow_change, "", "");
    const auto& log = gl_record::got();
    const auto thumb = quads_at(log, 262, 267);
    if (c.thumb_x < 0) {
      EXPECT_TRUE(thumb.empty()) << c.value;
    } else {
      ASSERT_EQ(thumb.size(), 1u) << c.value;
      EXPECT_NEAR((thumb[0][0] + thumb[0][2]) / 2, c.thumb_x, 1e-3f) << c.value;
      EXPECT_FLOAT_EQ((thumb[0][1] + thumb[0][3]) / 2, 402) << c.value;
    }
    const auto fill_start = quads_at(log, 289, 219);    // the fill's left cap
    const auto fill_end = quads_at(log, 289 + 9, 219);  // its right cap
    if (c.fill_x2 == 0) {
      EXPECT_TRUE(fill_start.empty()) << c.value;
    } else {
      ASSERT_EQ(fill_start.size(), 1u) << c.value;
      ASSERT_EQ(fill_end.size(), 1u) << c.value;
      EXPECT_FLOAT_EQ(fill_start[0][0], c.fill_x1) << c.value;
      EXPECT_FLOAT_EQ(fill_end[0][2], c.fill_x2) << c.value;
      EXPECT_FLOAT_EQ((fill_start[0][1] + fill_start[0][3]) / 2, 405) << c.value;
    }
    EXPECT_FLOAT_EQ(v, c.value);  // drawing alone changes nothing
  }
}

TEST(SlideScale, NumbersAreRightAlignedOtherTextsCentred) {
  NEED_WINDOW();
  const struct {
    const char* text;
    bool numeric;
  } cases[] = {
      {"42", true},   {"-7", true},     {"+15", true},         {"4.5", false},
      {"50%", false}, {"1 000", false}, {"Long range", false},
  };
  for (const auto& c : cases) {
    float v = 0.5f;
    gl_record::start();
    BTN_slide_scale(300, 400, 160, 46, 0, 1, &v, 0, "", c.text);
    const auto lines = lines_of(gl_record::got());
    ASSERT_EQ(lines.size(), 1u) << c.text;
    const float w = str_dx(c.text);
    const float want = c.numeric ? 460 - w : 380 - w / 2 + 5;
    EXPECT_FLOAT_EQ(lines[0].x, std::round(want)) << c.text;
    EXPECT_FLOAT_EQ(lines[0].y, 408) << c.text;
  }
}

TEST(SlideScale, HelpOverTheScaleOnly) {
  NEED_GALLERY();
  scale_page page;
  page.use();
  const struct {
    float x, y;
    const char* help;
  } cases[] = {{300, 393, "How loud"}, {460, 407, "How loud"}, {299, 400, ""}, {380, 408, ""}};
  for (const auto& c : cases) {
    gallery::move_to(c.x, c.y);
    EXPECT_EQ(stl.help_message, c.help) << c.x << "," << c.y;
  }
}

// ---- vertical slider --------------------------------------------------------------------

TEST(VerticalSlider, ArrowsStepAndTheTrackFollowsTheDrag) {
  NEED_GALLERY();
  // The track from 200 to 400 at x 500 over the indices 0..10; its arrows
  // take 400..420 (up) and 180..200 (down).
  const struct {
    int start;
    float x, y;
    int want, returned;
  } cases[] = {
      {3, 500, 410, 2, 0},                         // the up arrow lowers the index
      {0, 500, 410, 0, 0},                         // to -1, clamped back to 0 in the same call
      {3, 500, 190, 4, 0},                         // the down arrow raises it
      {10, 500, 190, 10, 0}, {3, 489, 420, 2, 0},  // the arrow's corner
      {3, 488, 410, 3, 0},                         // beside it
      {3, 500, 421, 3, 0},                         // above it
      {3, 500, 389, 0, 1},                         // the track: 11 below its top is the first index
      {3, 500, 211, 10, 1},                        // 11 above its bottom the last
      {3, 500, 290, 5, 1},                         // 5.56 truncated
      {3, 500, 250, 7, 1},   {3, 511, 395, 0, 1},  // the track's top corner
      {3, 500, 400, 0, 1},  // on the arrow's edge and the track's: up, then the drag
  };
  for (const auto& c : cases) {
    int index = c.start;
    std::vector<int> results;
    gallery::set_page([&] { results.push_back(BTN_vert_slider(500, 200, 400, 0, 10, &index)); });
    gallery::move_to(c.x, c.y);
    results.clear();
    // The dialog is the real one: a quit request waiting in the queue makes
    // it cancel at once, as when the user closes the window.
    OS_post_quit();
    gallery::press(c.x, c.y);
    g_done = 0;
    EXPECT_EQ(index, c.want) << c.start << " at " << c.x << "," << c.y;
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0], c.returned) << c.start << " at " << c.x << "," << c.y;
    // Holding the button does not repeat an arrow's step.
    gallery::pass();
    gallery::pass();
    EXPECT_EQ(index, c.want) << c.start << " at " << c.x << "," << c.y << ", held";
    gallery::release();
  }
  // Dragging along the track with the button held.
  int index = 0;
  gallery::set_page([&] { BTN_vert_slider(500, 200, 400, 0, 10, &index); });
  gallery::press(500, 389);
  gallery::move_to(500, 290);
  EXPECT_EQ(index, 5);
  gallery::move_to(530, 211);  // off the track: it stops following
  EXPECT_EQ(index, 5);
  gallery::release();
}

TEST(VerticalSlider, ThumbHeightTintAndAnEmptyRange) {
  NEED_WINDOW();
  mnw.mouse_clicked = 0;
  mnw.now_dragging = 0;
  const struct {
    int index;
    float thumb_y;
  } cases[] = {{0, 390}, {10, 209}, {5, 299.5f}, {-4, 390}, {14, 209}};
  for (const auto& c : cases) {
    int index = c.index;
    gl_record::start();
    EXPECT_EQ(BTN_vert_slider(500, 200, 400, 0, 10, &index), 0);
    const auto thumb = quads_at(gl_record::got(), 83, 239);
    ASSERT_EQ(thumb.size(), 1u);
    EXPECT_FLOAT_EQ((thumb[0][1] + thumb[0][3]) / 2, c.thumb_y) << c.index;
    EXPECT_EQ(index, std::max(0, std::min(10, c.index)));  // brought into the range
  }
  // While dragged the arrows and thumb are tinted 42.
  mnw.now_dragging = 1;
  mnw.mx = 500;
  mnw.my = 300;
  int index = 0;
  gl_record::start();
  EXPECT_EQ(BTN_vert_slider(500, 200, 400, 0, 10, &index), 1);
  int tinted = 0;
  for (const auto& col : gl_record::got().colours)
    if (std::fabs(col[0] - col_rgb[42][0]) < 1e-4f && std::fabs(col[1] - col_rgb[42][1]) < 1e-4f &&
        std::fabs(col[2] - col_rgb[42][2]) < 1e-4f)
      tinted++;
  EXPECT_EQ(tinted, 3);
  // No range: only the track, and nothing changes.
  index = 4;
  gl_record::start();
  EXPECT_EQ(BTN_vert_slider(500, 200, 400, 5, 5, &index), 0);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(quads_at(gl_record::got(), 83, 239).size(), 0u);
  EXPECT_EQ(quads_at(gl_record::got(), 102, 248).size(), 1u);  // the track's lower cap
  mnw.now_dragging = 0;
}

// ---- pan and zoom -------------------------------------------------------------------------

TEST(PanZoom, PressesPanTowardThePointerAndZoom) {
  NEED_GALLERY();
  env.lo_z = -5000;
  env.hi_z = 5000;  // 10 km across: a press r units from the centre pans 40 r / zoom metres
  const struct {
    float dx, dy;  // from the disc's centre
    std::vector<int> codes;
    float os_x, os_z;
  } cases[] = {
      {0, 0, {}, 0, 0},                // the centre pans by nothing
      {20, 0, {}, 400, 0},             // east
      {0, 20, {}, 0, -400},            // north: z runs the other way
      {-30, -30, {}, -600, 600},       // a corner outside the drawn disc still pans
      {-15, -45, {31746}, 0, 0},       // zoom out
      {15, -45, {31745}, 0, 0},        // zoom in
      {0, -45, {31746, 31745}, 0, 0},  // on the line between: both
      {-30, -55, {31746}, 0, 0},
      {0, -32, {}, 0, 0},  // between the disc and the buttons
      {31, 0, {}, 0, 0},
  };
  for (const auto& c : cases) {
    mnw.map_zoom = 2;
    mnw.map_os_x = mnw.map_os_z = 0;
    gallery::set_page([] { BTN_pan_zoom(800, 300); });
    gallery::move_to(800 + c.dx, 300 + c.dy);
    gallery::pan_zoom_codes.clear();
    gallery::press(800 + c.dx, 300 + c.dy);
    gallery::pass();  // held: each press acts once
    gallery::release();
    EXPECT_EQ(gallery::pan_zoom_codes, c.codes) << c.dx << "," << c.dy;
    EXPECT_NEAR(mnw.map_os_x, c.os_x, 0.01f) << c.dx << "," << c.dy;
    EXPECT_NEAR(mnw.map_os_z, c.os_z, 0.01f) << c.dx << "," << c.dy;
  }
}

// ---- file selector -----------------------------------------------------------------------

TEST(FileSelector, TheIconOpensTheDialog) {
  NEED_GALLERY();
  std::string file = "Trainer 12.acf", path = "Aircraft:Trainer 12.acf";
  acf_path = "./";  // the dialog lists a real folder
  std::vector<int> results;
  gallery::set_page([&] {
    results.push_back(
        BTN_select_file(300, 400, &file, &path, 4, 998, "Aircraft|(.acf){ Pick an aircraft"));
  });
  // The icon's area is 272..294 by 392..412; no menu test.
  const struct {
    float x, y;
    int returned;
    const char* help;
  } cases[] = {
      {283, 403, 1, "Pick an aircraft"},
      {272, 392, 1, "Pick an aircraft"},
      {294, 412, 1, "Pick an aircraft"},
      {271, 400, 0, ""},
      {283, 413, 0, ""},
      {350, 400, 0, ""},  // the name field itself
  };
  for (const auto& c : cases) {
    gallery::move_to(c.x, c.y);
    EXPECT_EQ(stl.help_message, c.help) << c.x << "," << c.y;
    results.clear();
    // The dialog is the real one: a quit request waiting in the queue makes
    // it cancel at once, as when the user closes the window.
    OS_post_quit();
    gallery::press(c.x, c.y);
    g_done = 0;
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0], c.returned) << c.x << "," << c.y;
    gallery::release();
    // A cancelled dialog leaves both strings as they were.
    EXPECT_EQ(file, "Trainer 12.acf");
    EXPECT_EQ(path, "Aircraft:Trainer 12.acf");
  }
  // The name from x in colour 40, the labels around the field.
  gl_record::start();
  gallery::pass();
  const auto lines = lines_of(gl_record::got());
  auto x_of = [&](const std::string& t) {
    for (const auto& l : lines)
      if (l.text == t) return l.x;
    ADD_FAILURE() << "no \"" << t << "\" drawn";
    return 0.0f;
  };
  EXPECT_FLOAT_EQ(x_of("Trainer 12.acf"), 300);
  EXPECT_FLOAT_EQ(x_of("Aircraft"), std::round(272 - str_dx("Aircraft")));
  EXPECT_FLOAT_EQ(x_of("(.acf)"), 600);
  EXPECT_EQ(cells_from(gl_record::got(), 221, 146, 13, 13), 1);
}

}  // namespace
