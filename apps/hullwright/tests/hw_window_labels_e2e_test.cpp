// The design windows' labels as a user reads them at 1,024 x 768: each
// window opened in the real program on the trainer, its tab chosen with the
// mouse, and every named label read back by the text recogniser from the
// room it owns (between the window's edge or the thing before it and its own
// field). A label cut by the window's edge or run into its neighbour does
// not read whole there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_program.h"
#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_mnw.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit_text_read.h"

namespace {

class HullwrightWindowLabels : public hw_program::on_trainer {};

// One line of a label: its window (0: the main screen) and tab, the span of
// window units it must read in (x1..x2, its baseline), and its words with
// the blanks and brackets left out, as the recogniser gives them.
struct label_line {
  int win, tab;
  float x1, x2, base;
  std::string words;
};

// The window's place on the screen: the program centres it.
void window_origin(int win, float* ox, float* oy, float* dy) {
  std::string title;
  float dx = 0, h = 0;
  *ox = *oy = 0;
  *dy = 768;
  if (win == 0 || !FRAME_window_entry(win, &title, &dx, &h)) return;
  if (dx > 0) *ox = (1024.0f - dx) * 0.5f;
  if (h > 0) *oy = (768.0f - h) * 0.5f, *dy = h;
}

// Where a field's box begins (its label ends a little before).
float box_left(const hw_spot& s) { return s.x - 9.0f; }

hw_spot misc(int field) { return hw_misc::kRows[field].row.at; }

// The airfoil window's first row, as it stands in that window.
float foil_row_y() {
  float ox = 0, oy = 0, foil_dy = 0;
  window_origin(900, &ox, &oy, &foil_dy);
  const float win_dy = mnw.win_dy;
  mnw.win_dy = foil_dy;
  const float y = hw_airfoils::row_y(0);
  mnw.win_dy = win_dy;
  return y;
}

// What the user does in a window before its shot, so that the fields and
// names the lines read show: the right column's first gauge and the first
// readout turned on, eight engines on eight thrust points, the wing's sweep made variable.
std::map<std::pair<int, int>, std::string> preparations() {
  auto click = [](float x, float y) { return "click " + hw_program::at(x, y) + "\nwait 3\n"; };
  auto up = [&](const hw_spot& s, int times) {
    std::string out;
    for (int k = 0; k < times; k++) out += click(s.x + 5, s.y + 10);
    return out;
  };
  const hw_spot use = hw_limits::gauge(13, hw_limits::USE), dig_use = hw_limits::readout(0, hw_limits::DIG_USE);
  const hw_spot sweep = hw_airfoils::kRow[hw_airfoils::VARSWEEP];
  return {
      {{601, 0}, click(use.x, use.y + 4)},
      {{601, 1}, click(dig_use.x, dig_use.y + 4)},
      {{604, 1}, up(hw_engines::kEngines, 7) + up(hw_engines::kThrustPoints, 7)},
      {{900, 1}, click(sweep.x, foil_row_y() + sweep.y + 4)},
  };
}

std::vector<label_line> lines() {
  using namespace hw_engines;
  const hw_spot fwd = kTab0[0].at, rev = kTab0[1].at, low = kTab0[2].at, high = kTab0[3].at;
  const hw_spot sl = kTab0[30].at, opt = kTab0[31].at, vac = kTab0[32].at;
  const hw_spot cg_fwd = hw_weight::kSpot[hw_weight::CG_FWD], cg = hw_weight::kSpot[hw_weight::CG];
  const hw_spot cg_aft = hw_weight::kSpot[hw_weight::CG_AFT], cg_y = hw_weight::kSpot[hw_weight::CG_Y];
  const float foil_y = foil_row_y();
  using hw_limits::gauge, hw_limits::readout;
  using enum hw_limits::gauge_field;
  using enum hw_limits::readout_field;
  using enum hw_airfoils::row_field;
  auto foil_at = [&](hw_airfoils::row_field f) {
    return hw_spot{hw_airfoils::kRow[f].x, foil_y + hw_airfoils::kRow[f].y, hw_airfoils::kRow[f].dig, 0};
  };
  std::vector<label_line> all = {
      // The main screen's two picture buttons, from the window's left edge.
      {0, 0, 0, 90, 10, "HidePicture"},
      {0, 0, 90, 190, 10, "LoadPicture"},
      // The throttle panel's two columns, each label with its unit.
      {604, 0, 12, box_left(fwd), fwd.y + 5, "maximumforward"},
      {604, 0, 12, box_left(fwd), fwd.y - 5, "throttleratio"},
      {604, 0, fwd.x + 40, box_left(rev), rev.y + 5, "maximumreverse"},
      {604, 0, fwd.x + 40, box_left(rev), rev.y - 5, "throttleratio"},
      {604, 0, low.x + 40, box_left(high), high.y + 5, "highidle"},
      // The rockets' thrusts, each over its own field's room.
      {604, 0, 325, box_left(sl), sl.y + 5, "rocketthrust"},
      {604, 0, sl.x + 90, box_left(opt), opt.y + 5, "rocketthrustat"},
      {604, 0, sl.x + 90, box_left(opt), opt.y - 5, "optimumaltitude"},
      {604, 0, opt.x + 90, box_left(vac), vac.y + 5, "rocketthrust"},
      {604, 0, opt.x + 90, box_left(vac), vac.y - 5, "invacuum"},
      // The centre-of-gravity rows.
      {620, 0, 20, box_left(cg_fwd), cg_fwd.y + 5, "forward"},
      {620, 0, 20, box_left(cg), cg.y, "defaultCG"},
      {620, 0, cg_fwd.x + 90, box_left(cg_aft), cg_aft.y, "aftCGlimit"},
      {620, 0, cg.x + 90, box_left(cg_y), cg_y.y, "CGheight"},
      // The automatic systems' first column, from the panel's left edge, and
      // the speed brake's name once before its pair of fields.
      {903, 0, 12, box_left(misc(hw_misc::SBRK_ON_TD)), misc(hw_misc::SBRK_ON_TD).y + 5, "speedbrakes"},
      {903, 0, 12, box_left(misc(hw_misc::SBRK_ON_TD)), misc(hw_misc::SBRK_ON_TD).y - 5, "ontouchdown"},
      {903, 0, 12, box_left(misc(hw_misc::REVT_ON_TD)), misc(hw_misc::REVT_ON_TD).y + 5, "reverserson"},
      {903, 0, 20, box_left(misc(hw_misc::BRAKE_Z)), misc(hw_misc::BRAKE_Z).y, "speedbrake"},
      {903, 0, 20, box_left(misc(hw_misc::CHUTE_Z)), misc(hw_misc::CHUTE_Z).y, "dragchute"},
      // The gear window's type lists, from the panel's left edge.
      {618, 0, 14, hw_gear::column_x(67) + hw_gear::kColumn[hw_gear::TYPE].x - 45, hw_gear::kColumn[hw_gear::TYPE].y,
       "geartype"},
      // The airfoil rows' root and tip names, clear of the window's edge and the root's file name.
      {900, 1, 12, hw_airfoils::kRow[hw_airfoils::ROOT0].x - 25, foil_y + hw_airfoils::kRow[hw_airfoils::ROOT0].y,
       "rootairfoil"},
      {900, 1, hw_airfoils::kRow[hw_airfoils::ROOT0].x + 295, hw_airfoils::kRow[hw_airfoils::TIP0].x - 25,
       foil_y + hw_airfoils::kRow[hw_airfoils::TIP0].y, "tipairfoil"},
      // The variable-geometry boxes' names, each on its one line between its
      // box and the second angle's name, which stands in its words before its field.
      {900, 1, foil_at(VARSWEEP).x + 9, foil_at(SECOND_ANGLE).x - 60, foil_at(VARSWEEP).y, "variablesweep"},
      {900, 1, foil_at(VARDIHED).x + 9, foil_at(SECOND_ANGLE).x - 60, foil_at(VARDIHED).y, "variabledihedral"},
      {900, 1, foil_at(VARINC).x + 9, foil_at(SECOND_ANGLE).x - 60, foil_at(VARINC).y, "variableincidence"},
      {900, 1, foil_at(SECOND_ANGLE).x - 58, box_left(foil_at(SECOND_ANGLE)), foil_at(SECOND_ANGLE).y + 10, "second"},
      {900, 1, foil_at(SECOND_ANGLE).x - 58, box_left(foil_at(SECOND_ANGLE)), foil_at(SECOND_ANGLE).y, "sweep"},
      {903, 0, 808, box_left(misc(hw_misc::MASS_SHIFT_DZ)), misc(hw_misc::MASS_SHIFT_DZ).y + 5, "movablemasstravel"},
  };
  // The instrument limits: names in their lines before the row's box, the
  // value fields' names over the first row, the readout fields' after each.
  for (int i : {0, 4, 13}) {
    const std::vector<std::string> names = hw_limits::name_lines(i);
    for (size_t k = 0; k < names.size(); k++) {
      std::string words;
      for (char c : names[k])
        if (std::isalpha((unsigned char)c)) words += c;
      all.push_back({601, 0, hw_limits::row_x(i) - 4, box_left(gauge(i, USE)),
                     hw_limits::row_y(i) + 5.0f * (float)(names.size() - 1) - 10.0f * (float)k,
                     words});
    }
  }
  const float head = hw_limits::row_y(13) + 32;
  all.insert(all.end(), {
      {601, 0, gauge(13, USE).x + 9, gauge(13, LO_VAL).x + 10.0f * gauge(13, LO_VAL).dig, head, "low"},
      {601, 0, gauge(13, LO_VAL).x + 10.0f * gauge(13, LO_VAL).dig, gauge(13, HI_VAL).x + 10.0f * gauge(13, HI_VAL).dig,
       head, "high"},
      {601, 0, gauge(13, LO_ANG).x - 8, gauge(13, HI_ANG).x - 2, head, "lowangle"},
      {601, 0, gauge(13, HI_ANG).x - 2, gauge(13, HI_ANG).x + 92, head, "highangledeg"},
      {601, 0, gauge(13, MIRROR).x + 9, box_left(gauge(13, DOUB_VAL)), gauge(13, MIRROR).y, "mirror"},
      {601, 0, gauge(13, LABEL).x + 9, box_left(gauge(13, DOUB_VAL)), gauge(13, LABEL).y, "label"},
      {601, 1, readout(0, OFFSET).x + 69, box_left(readout(0, SCALE)), readout(0, OFFSET).y, "offset"},
      {601, 1, readout(0, SCALE).x + 69, box_left(readout(0, DIG)), readout(0, SCALE).y, "scale"},
      {601, 1, readout(0, DIG).x + 19, box_left(readout(0, DEC)), readout(0, DIG).y, "digits"},
      {601, 1, readout(0, DEC).x + 19, hw_limits::row_x(0) + 489, readout(0, DEC).y, "decimals"},
  });
  // The engines' counts, then the captions before the first of eight
  // thrust points' columns, a row's fields' captions going down as its fields go right.
  all.insert(all.end(), {
      {604, 1, 12, box_left(kEngines), kEngines.y + 5, "numberof"},
      {604, 1, 12, box_left(kEngines), kEngines.y - 5, "engines"},
      {604, 1, kEngines.x + 20, box_left(kThrustPoints), kThrustPoints.y + 5, "numberof"},
      {604, 1, kEngines.x + 20, box_left(kThrustPoints), kThrustPoints.y - 5, "thrustpoints"},
  });
  const std::pair<column_field, std::vector<std::string>> captions[] = {
      {ENGN_TYPE, {"enginetype"}},
      {PROP_TYPE, {"propellertype"}},
      {DIRECTION, {"direction"}},
      {BLADES, {"blades", "gearratioratio", "clutch", "ducted"}},
      {SFC, {"fueluselbhphr"}},
      {VERT_CANT, {"verticalcantdeg", "sidecantdeg"}},
      {DES_KTS_ACF, {"designaircraftspeedkt", "designbladespeedkt"}},
  };
  for (const auto& [f, words] : captions)
    for (size_t k = 0; k < words.size(); k++)
      all.push_back({604, 1, 12, hw_engines::column_x(0),
                     kColumn[f].y + 5.0f * (float)(words.size() - 1) - 10.0f * (float)k, words[k]});
  // The gear's strut in its own row; the wheels' frictions, each before its field.
  const hw_spot strut = {hw_gear::column_x(67) + hw_gear::kColumn[hw_gear::STRUT_COMP].x,
                         hw_gear::kColumn[hw_gear::STRUT_COMP].y, 2, 1};
  const hw_spot roll = hw_gear::kRight[hw_gear::ROLL_CO], brake = hw_gear::kRight[hw_gear::BRAKE_CO];
  all.insert(all.end(), {
      {618, 0, 14, box_left(strut), strut.y, "strut"},
      {618, 0, 722, box_left(roll), roll.y + 10, "rolling"},
      {618, 0, 722, box_left(roll), roll.y, "friction"},
      {618, 0, roll.x + 48, box_left(brake), brake.y + 5, "braking"},
      {618, 0, roll.x + 48, box_left(brake), brake.y - 5, "coefficient"},
  });
  return all;
}

// The line's span of the shot, four times enlarged, as black ink on white.
testkit::text_page page_of(const testkit::bitmap24& shot, const label_line& l) {
  float ox = 0, oy = 0, dy = 0;
  window_origin(l.win, &ox, &oy, &dy);
  const int k = 4, x1 = (int)(ox + l.x1), x2 = (int)(ox + l.x2), y1 = (int)(oy + l.base) - 3,
            y2 = (int)(oy + l.base) + 9;
  testkit::text_page p;
  // A label left no room at all reads as nothing.
  p.w = std::max(x2 - x1, 1) * k;
  p.h = (y2 - y1) * k;
  p.grey.resize((size_t)p.w * p.h);
  for (int y = 0; y < p.h; y++)
    for (int x = 0; x < p.w; x++) {
      int r, g, b;
      shot.rgb(x1 + x / k, y2 - 1 - y / k, &r, &g, &b);
      p.grey[(size_t)y * p.w + x] = (r + g + b) / 3 > 120 ? 0 : 255;  // light text on dark
    }
  return p;
}

// Whether `words` stand in `read`, letter case aside, with at most a
// quarter of their letters misread (the small type's shapes are near one
// another): the fewest edits that make some stretch of `read` the words.
bool reads_as(const std::string& read, const std::string& words) {
  auto low = [](char c) { return (char)std::tolower((unsigned char)c); };
  const size_t n = words.size();
  std::vector<size_t> cost(n + 1), next(n + 1);
  for (size_t j = 0; j <= n; j++) cost[j] = j;
  size_t best = n;
  for (char c : read) {
    next[0] = 0;  // a stretch may begin anywhere
    for (size_t j = 1; j <= n; j++)
      next[j] = std::min({cost[j] + 1, next[j - 1] + 1, cost[j - 1] + (low(c) == low(words[j - 1]) ? 0 : 1)});
    cost.swap(next);
    best = std::min(best, cost[n]);
  }
  return best <= n / 4;
}

std::string shot_name(int win, int tab) { return "w" + std::to_string(win) + "_" + std::to_string(tab) + ".bmp"; }

TEST_F(HullwrightWindowLabels, EveryNamedLabelReadsWholeInItsOwnRoom) {
  const std::vector<label_line> all = lines();
  // Each window and tab once, in the order the lines name them.
  std::vector<std::pair<int, int>> views;
  for (const label_line& l : all)
    if (std::find(views.begin(), views.end(), std::make_pair(l.win, l.tab)) == views.end())
      views.emplace_back(l.win, l.tab);
  const std::map<std::pair<int, int>, std::string> prepared = preparations();
  std::string script = "wait 15\n";
  for (const auto& [win, tab] : views) {
    if (win == 0) {
      script += "shot " + shot_name(win, tab) + "\n";
      continue;
    }
    float ox = 0, oy = 0, dy = 0;
    window_origin(win, &ox, &oy, &dy);
    const auto prep = prepared.find({win, tab});
    script += "pick " + std::to_string(win) + "\nwait 3\nclick " + hw_program::at(BTN_tab_x(tab), BTN_tab_y(dy, 0)) +
              "\nwait 3\n" + (prep == prepared.end() ? "" : prep->second) + "shot " + shot_name(win, tab) +
              "\nkey 13\nwait 3\n";
  }
  ASSERT_EQ(f_->run(script + "pick 302\nwait 5\npick 305\nwait 10\nquit\n"), 0) << f_->error_log();

  std::vector<testkit::text_page> pages;
  for (const label_line& l : all) {
    testkit::bitmap24 shot;
    ASSERT_TRUE(shot.load(f_->path() + shot_name(l.win, l.tab))) << shot_name(l.win, l.tab);
    ASSERT_EQ(shot.w, 1024);
    ASSERT_EQ(shot.h, 768);
    pages.push_back(page_of(shot, l));
  }
  // The main screen's first button stands inside the window: its face does
  // not reach the window's first column.
  testkit::bitmap24 main;
  ASSERT_TRUE(main.load(f_->path() + shot_name(0, 0)));
  int r0, g0, b0;
  main.rgb(0, 28, &r0, &g0, &b0);
  for (int y = 4; y <= 24; y++) {
    int r, g, b;
    main.rgb(0, y, &r, &g, &b);
    EXPECT_LT(std::abs(r - r0) + std::abs(g - g0) + std::abs(b - b0), 12) << "a button at the left edge, row " << y;
  }
  if (const char* d = std::getenv("AVIORA_SHOT_DIR"))
    for (const auto& [win, tab] : views)
      OS_copy_file(f_->path() + shot_name(win, tab), std::string(d) + "/labels_" + shot_name(win, tab));
  // Small type's digits may misread: the lines are words.
  const std::vector<std::string> read =
      testkit::read_text_lines(pages, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-");
  for (size_t k = 0; k < all.size(); k++)
    EXPECT_TRUE(reads_as(read[k], all[k].words))
        << "window " << all[k].win << " tab " << all[k].tab << " at " << all[k].x1 << ".." << all[k].x2 << ", "
        << all[k].base << ": read \"" << read[k] << "\", not " << all[k].words;
}

}  // namespace
