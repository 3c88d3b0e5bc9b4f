// Check boxes, radio groups and digit fields, pressed through the event
// procedure in the widget gallery: what a press changes, where the hit areas
// end, the limits, and the help text and balloon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/widget_gallery.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"

namespace {

using gallery::cells_from;
using gallery::lines_of;

// Runs `page` with the mouse resting at (mx, my), presses there and lets
// go; gives what the widget returned in the pass of the press.
template <typename F>
int press_result(float mx, float my, F widget) {
  std::vector<int> results;
  gallery::set_page([&] { results.push_back(widget()); });
  gallery::move_to(mx, my);
  results.clear();
  gallery::press(mx, my);
  const int r = results.empty() ? -1 : results[0];
  gallery::release();
  gallery::set_page(nullptr);
  return r;
}

// Draws with the menu `menu_up` open for the widget's call.
template <typename F>
int with_menu(int menu_up, F widget) {
  const int keep = mnw.menu_up;
  mnw.menu_up = menu_up;
  const int r = widget();
  mnw.menu_up = keep;
  return r;
}

TEST(CheckBoxes, PressFlipsTheFlagInsideTheBox) {
  NEED_GALLERY();
  // The box at (300, 400) is centred on (300, 404); its hit area is 292..308
  // by 396..412.
  const struct {
    int start, is_radio, menu_up;
    float dx, dy;
    int want, returned;
    const char* help;
  } cases[] = {
      {5, 0, -1, 0, 4, 0, 1, "Plays the engine"},  // any non-zero value is on
      {0, 0, -1, 0, 4, 1, 1, "Plays the engine"},
      {0, 0, -1, 8, 12, 1, 1, "Plays the engine"},  // edges included
      {0, 0, -1, -8, -4, 1, 1, "Plays the engine"},
      {0, 0, -1, 9, 4, 0, 0, ""},
      {0, 0, -1, 0, 13, 0, 0, ""},
      {0, 0, -1, 0, -5, 0, 0, ""},
      {1, 0, 3, 0, 4, 1, 0, ""},  // a menu is open: no press, no help
      {0, 1, -1, 0, 4, 1, 1, "Plays the engine"},
  };
  for (const auto& c : cases) {
    int var = c.start;
    const int r = press_result(300 + c.dx, 400 + c.dy, [&] {
      return with_menu(c.menu_up, [&] {
        return BTN_bool(300, 400, &var, "Sound{ Plays the engine", c.is_radio);
      });
    });
    const std::string what = std::to_string(c.start) + " at " + std::to_string(c.dx) + "," +
                             std::to_string(c.dy) + " menu " + std::to_string(c.menu_up);
    EXPECT_EQ(var, c.want) << what;
    EXPECT_EQ(r, c.returned) << what;
  }
  // The help text is set while the pointer rests over the box, and only then.
  for (const auto& c : cases) {
    int var = c.start;
    gallery::set_page([&] {
      with_menu(c.menu_up, [&] { return BTN_bool(300, 400, &var, "Sound{ Plays the engine", 0); });
    });
    gallery::move_to(300 + c.dx, 400 + c.dy);
    EXPECT_EQ(stl.help_message, c.help) << c.dx << "," << c.dy;
  }
}

TEST(CheckBoxes, TheMarkShowsFromThePassAfterThePress) {
  NEED_GALLERY();
  int var = 5;
  gallery::set_page([&] { BTN_bool(300, 400, &var, "Shadows", 0); });
  gallery::move_to(300, 404);
  // Check box cells: off (148, 187), on (148, 206) drawn over it in colour 45.
  gl_record::start();
  gallery::pass();
  EXPECT_EQ(cells_from(gl_record::got(), 148, 187, 9, 9), 1);
  EXPECT_EQ(cells_from(gl_record::got(), 148, 206, 9, 9), 1);
  gl_record::start();
  gallery::press(300, 404);
  EXPECT_EQ(var, 0);
  // The mark is drawn before the flip, so it shows until the next pass.
  EXPECT_EQ(cells_from(gl_record::got(), 148, 206, 9, 9), 1);
  gl_record::start();
  gallery::release();
  EXPECT_EQ(cells_from(gl_record::got(), 148, 206, 9, 9), 0);
}

TEST(RadioButtons, OneVariableChoosesOneOfAGroup) {
  NEED_GALLERY();
  int var = 1;
  std::vector<int> returned(3);
  gallery::set_page([&] {
    for (int k = 0; k < 3; k++)
      returned[k] = BTN_is_int(300.0f + 60.0f * k, 400, &var, k, k == 0 ? "Units|feet" : "|other");
  });
  gl_record::start();
  gallery::move_to(100, 100);
  // Only the middle button shows the mark (radio cells: off (92, 132), on
  // (92, 151)).
  const auto& log = gl_record::got();
  EXPECT_EQ(cells_from(log, 92, 132, 9, 9), 3);
  ASSERT_EQ(cells_from(log, 92, 151, 9, 9), 1);
  for (const auto& p : log.prims) {
    if (p.v.size() == 4 && std::fabs(p.v[0].t * 512 - 142) < 0.01f &&
        std::fabs(p.v[0].s * 512 - 83) < 0.01f) {
      EXPECT_FLOAT_EQ(p.v[0].x + 9, 360);
    }
  }

  const struct {
    int start;
    float x;
    int want;
    std::vector<int> returned;
  } cases[] = {
      {1, 420, 2, {0, 0, 1}},
      {1, 360, 1, {0, 1, 0}},  // pressing the chosen one keeps it chosen and still returns 1
      {2, 300, 0, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    var = c.start;
    gallery::press(c.x, 404);
    EXPECT_EQ(var, c.want) << c.x;
    EXPECT_EQ(returned, c.returned) << c.x;
    gallery::release();
  }
}

TEST(DigitFields, PressesStepTheDigitUnderThePointer) {
  NEED_GALLERY();
  // The field's digits start at x 300 on the baseline 400, 10 units a column.
  const struct {
    const char* what;
    int dig, dec;
    float lo, hi, start;
    float mx, my;
    int menu_up;
    float want;
    int returned;
  } cases[] = {
      {"third column, upper half: the units", 4, 1, -1000, 1000, 123.4f, 325, 410, -1, 124.4f, 1},
      {"fourth column, lower half: the tenths", 4, 1, -1000, 1000, 123.4f, 335, 400, -1, 123.3f, 1},
      {"upper half starts at y + 3", 4, 1, -1000, 1000, 123.4f, 305, 403, -1, 223.4f, 1},
      {"lower half below it", 4, 1, -1000, 1000, 123.4f, 305, 402, -1, 23.4f, 1},
      {"boundary between columns: one step", 4, 1, -1000, 1000, 123.4f, 320, 410, -1, 124.4f, 1},
      {"left edge", 4, 1, -1000, 1000, 123.4f, 300, 410, -1, 223.4f, 1},
      {"right edge belongs to the last column", 4, 1, -1000, 1000, 123.4f, 340, 410, -1, 123.5f, 1},
      {"right of the field", 4, 1, -1000, 1000, 123.4f, 341, 410, -1, 123.4f, 0},
      {"left of the field", 4, 1, -1000, 1000, 123.4f, 299, 410, -1, 123.4f, 0},
      {"over the up arrows", 4, 1, -1000, 1000, 123.4f, 305, 420, -1, 223.4f, 1},
      {"top of the arrows", 4, 1, -1000, 1000, 123.4f, 305, 424, -1, 223.4f, 1},
      {"above the arrows", 4, 1, -1000, 1000, 123.4f, 305, 425, -1, 123.4f, 0},
      {"bottom of the arrows", 4, 1, -1000, 1000, 123.4f, 305, 382, -1, 23.4f, 1},
      {"below the arrows", 4, 1, -1000, 1000, 123.4f, 305, 381, -1, 123.4f, 0},
      {"the limit takes the step back, still a change", 2, 1, 0, 10, 9.5f, 305, 410, -1, 10.0f, 1},
      {"the lower limit likewise", 2, 1, 0, 10, 0.5f, 305, 395, -1, 0.0f, 1},
      {"a value set out of range is pulled in", 3, 0, 0, 5, -3, 600, 600, -1, 0.0f, 0},
      {"with a menu open: no step, still the limits", 4, 1, 0, 1000, 2000, 305, 410, 3, 1000, 0},
      {"only ten columns respond", 12, 0, -1e12f, 1e12f, 0, 405, 410, -1, 0.0f, 0},
      {"the tenth does", 12, 0, -1e12f, 1e12f, 0, 395, 410, -1, 100.0f, 1},
  };
  for (const auto& c : cases) {
    float var = c.start;
    const int r = press_result(c.mx, c.my, [&] {
      return with_menu(c.menu_up, [&] {
        return BTN_flt_range(300, 400, &var, c.dig, c.dec, c.lo, c.hi, "Visibility|km");
      });
    });
    EXPECT_NEAR(var, c.want, std::fabs(c.want) * 1e-5f + 1e-4f) << c.what;
    EXPECT_EQ(r, c.returned) << c.what;
  }
}

TEST(DigitFields, DigitsStandOverTheirColumns) {
  NEED_WINDOW();
  mnw.mouse_clicked = 0;
  float var = 123.4f;
  gl_record::start();
  BTN_flt_range(300, 400, &var, 4, 1, 0, 1000, "Visibility|km");
  const std::vector<gallery::line> text = lines_of(gl_record::got());
  auto x_of = [&](const std::string& t) {
    for (const auto& l : text)
      if (l.text == t) return l.x;
    ADD_FAILURE() << "no \"" << t << "\" drawn";
    return 0.0f;
  };
  EXPECT_FLOAT_EQ(x_of("123.4"), 304);  // the first digit over the first column
  // Labels: the left one ends 12 before the field, the right one starts 12 after it.
  EXPECT_FLOAT_EQ(x_of("Visibility"), 288 - str_dx("Visibility"));
  EXPECT_FLOAT_EQ(x_of("km"), 352);
  // One pair of arrows a column (up cell (90, 206), down (90, 187)).
  EXPECT_EQ(cells_from(gl_record::got(), 90, 206, 7, 9), 4);
  EXPECT_EQ(cells_from(gl_record::got(), 90, 187, 7, 9), 4);
  // The read-only display: the same box without arrows.
  gl_record::start();
  BTN_display_number(300, 400, 5.5f, 4, 1, "Fuel");
  EXPECT_EQ(cells_from(gl_record::got(), 90, 206, 7, 9), 0);
  EXPECT_EQ(gallery::quads_from(gl_record::got(), 262, 133), 1);
}

TEST(DigitFields, WholeFieldsAreLimitedByTheirDigits) {
  NEED_WINDOW();
  mnw.mouse_clicked = 0;
  mnw.menu_up = -1;
  const struct {
    int dig, dec, sign;
    float start, want;
  } cases[] = {
      {3, 0, 1, 5000, 999},
      {3, 0, 1, -5000, -999},
      {3, 0, 0, -5, 0},
      {3, 1, 0, 500, 99.9f},
      {1, 0, 0, 20, 9},
      {4, 2, 1, -100, -99.99f},
      {10, 0, 0, 1e12f, 9999999999.0f},
  };
  for (const auto& c : cases) {
    float var = c.start;
    EXPECT_EQ(BTN_flt(300, 400, &var, c.dig, c.dec, c.sign, "Heading"), 0);
    EXPECT_NEAR(var, c.want, std::fabs(c.want) * 1e-6f) << c.dig << "/" << c.dec << "/" << c.sign;
  }
}

TEST(DigitFields, MoreDigitsThanTheLimitsTableHoldsAreRefused) {
  NEED_WINDOW();
  for (int dig : {0, 11, 40}) {
    testkit::clear_alerts();
    float var = 7;
    gl_record::start();
    EXPECT_THROW(BTN_flt(300, 400, &var, dig, 0, 0, "Heading"), XException) << dig;
    ASSERT_EQ(testkit::count_alerts(ALERT_FATAL), 1) << dig;
    EXPECT_EQ(testkit::alerts()[0].line[0], "Bad BTN_flt call!");
    EXPECT_EQ(var, 7);
    EXPECT_TRUE(gl_record::got().prims.empty());
  }
  testkit::clear_alerts();
}

TEST(DigitFields, IntegerFieldsTruncateTowardZero) {
  NEED_GALLERY();
  const struct {
    float lo, hi;
    int start;
    float mx, my;
    int want, returned;
  } cases[] = {
      {0.5f, 99, 0, 600, 600, 0, 0},     // 0.5 inside the call, written back as 0
      {-2.5f, 99, -3, 600, 600, -2, 0},  // -2.5 becomes -2, not -3
      {0, 99, 5, 305, 410, 15, 1},       // the tens column
      {-99, 99, 5, 305, 395, -5, 1},    {0, 12, 5, 305, 410, 12, 1},
  };
  for (const auto& c : cases) {
    int var = c.start;
    const int r = press_result(
        c.mx, c.my, [&] { return BTN_int_range(300, 400, &var, 2, c.lo, c.hi, "Passengers"); });
    EXPECT_EQ(var, c.want) << c.start << " lo " << c.lo;
    EXPECT_EQ(r, c.returned) << c.start << " lo " << c.lo;
  }
}

TEST(HelpText, FieldsSetItOverTheDigitsAndTheBalloonShowsIt) {
  NEED_GALLERY();
  float var = 12.5f;
  gallery::set_page([&] {
    BTN_flt_range(300, 400, &var, 4, 1, 0, 100, "Visibility|km{ How far you can see");
    BTN_display_number(300, 300, var, 4, 1, "Shown|km{ Never shown as help");
  });
  const struct {
    float mx, my;
    const char* help;
  } cases[] = {
      {305, 398, "How far you can see"},
      {305, 408, "How far you can see"},
      {305, 409, ""},  // over the up arrows: in the field, but no help
      {305, 397, ""},
      {305, 300, ""},  // the display sets none
  };
  for (const auto& c : cases) {
    gallery::move_to(c.mx, c.my);
    EXPECT_EQ(stl.help_message, c.help) << c.mx << "," << c.my;
  }
  // Resting over the digits for more than a second brings up the balloon
  // (box type 14, lower-left texel (304, 358)) with the help text in it.
  gallery::move_to(305, 400);
  const float rest_from = gallery::clock();
  while (gallery::clock() < rest_from + 0.9f) {
    gl_record::start();
    gallery::pass();
    EXPECT_EQ(gallery::quads_from(gl_record::got(), 304, 358), 0) << gallery::clock() - rest_from;
  }
  while (gallery::clock() < rest_from + 1.1f) {
    gl_record::start();
    gallery::pass();
  }
  const auto& log = gl_record::got();
  EXPECT_EQ(gallery::quads_from(log, 304, 358), 1);
  bool shown = false;
  for (const auto& l : lines_of(log)) shown = shown || l.text == "How far you can see";
  EXPECT_TRUE(shown);
}

}  // namespace
