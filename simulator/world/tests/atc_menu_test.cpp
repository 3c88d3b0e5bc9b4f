// The radio request menu: which calls it offers and marks, its facility
// lists, and what a choice sends. The drawn texts and frames are recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/world/atc.h"
#include "simulator/world/map_window.h"
#include "simulator/world/tests/atc_support.h"

namespace {

using atc_support::kOpen;
using atc_support::spoken;
using atc_support::texts;

class RequestMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    atc_support::reset_controllers();
    mnw.y_off = 0.0f;
    mnw.mx = 600.0f;
    mnw.my = 100.0f;
    atc.menu_up = 1;
    draw();  // takes in the mouse's place
    atc.sel_i = atc.sel_j = 0;
  }
  void draw() {
    atc_support::clear_drawn();
    plot_atc_options(0);
  }
  // Draws, then chooses row or cell (i, j) as the arrow keys select it.
  void choose(int i, int j) {
    draw();
    atc.sel_i = i;
    atc.sel_j = j;
    spoken.clear();
    plot_atc_options(1);
  }
  // The main list's rows drawn, by their baseline.
  std::set<int> rows_drawn() const {
    std::set<int> rows;
    for (const auto& t : texts)
      if (t.x == 5.0f) rows.insert((int)((mnw.y_off + 737.0f - t.y) / 10.0f + 0.5f));
    return rows;
  }
  const atc_support::drawn_text* text_of_row(int j) const {
    for (const auto& t : texts)
      if (t.x == 5.0f && t.y == mnw.y_off + 737.0f - 10.0f * j) return &t;
    return nullptr;
  }
  void airborne() { atc_support::place_user(0.0, 0.0, 1000.0); }
  void on_ground_at(int apt) {
    msc.loc_apt_wrl = apt;
    atc_support::place_user(0.0, 0.0, 0.0);
  }
};

TEST_F(RequestMenu, RowsShownAndMarkedByTheFlightsState) {
  const std::set<int> always = {2, 3, 18, 19, 23, 24, 25, 26, 27};
  const std::set<int> airborne_rows = {12, 13, 14, 15, 16, 20, 21};
  auto with = [](std::set<int> a, std::initializer_list<int> b) {
    a.insert(b);
    return a;
  };
  // On the ground at the towered start airport, no plan: file, taxi, take-off.
  on_ground_at(0);
  draw();
  EXPECT_EQ(rows_drawn(), with(always, {0, 10, 11}));
  ASSERT_TRUE(text_of_row(0));
  EXPECT_EQ(text_of_row(0)->text, "File flight plan");
  EXPECT_EQ(text_of_row(0)->color, 71);
  EXPECT_EQ(text_of_row(10)->text, "N1 request taxi to active Alpha Field");
  EXPECT_EQ(text_of_row(10)->color, 42);

  // Filed: amend, and pick-up marked; cleared (phase 3): taxi marked.
  fpl.onfile = 1;
  draw();
  EXPECT_EQ(rows_drawn(), with(always, {1, 5, 10, 11}));
  EXPECT_EQ(text_of_row(5)->color, 71);
  fpl.activated = 1;
  atc.plan_phase = 3;
  draw();
  EXPECT_EQ(rows_drawn(), with(always, {1, 6, 10, 11}));
  EXPECT_EQ(text_of_row(10)->color, 71);

  // At a start airport without a tower the taxi rows are gone.
  fpl = fpl_struct();
  on_ground_at(1);
  draw();
  EXPECT_EQ(rows_drawn(), with(always, {0}));

  // Airborne, with something said and a hand-off pending.
  airborne();
  stl.verbal_string = "something";
  atc.waiting_new_frq = 1;
  draw();
  std::set<int> expect = with(always, {0, 7, 8});
  expect.insert(airborne_rows.begin(), airborne_rows.end());
  EXPECT_EQ(rows_drawn(), expect);

  // The frame marks the selected row, empty or not, in its row's colour.
  atc.sel_j = 4;
  draw();
  ASSERT_EQ(atc_support::frames.size(), 1u);
  EXPECT_EQ(atc_support::frames[0].y, 737.0f - 2.0f - 40.0f);
  EXPECT_EQ(atc_support::frames[0].w, 340.0f);
  EXPECT_EQ(atc_support::frames[0].color, 42);
}

TEST_F(RequestMenu, HiddenRowsOnlyClose) {
  on_ground_at(1);  // no tower: taxi and take-off hidden
  for (int j : {10, 11, 4, 29, 12}) {
    atc.menu_up = 1;
    choose(0, j);
    EXPECT_EQ(atc.menu_up, 0) << j;
    EXPECT_TRUE(spoken.empty()) << j;
    EXPECT_EQ(atc.menu_level, 0) << j;
  }
}

TEST_F(RequestMenu, MainListChoices) {
  on_ground_at(0);
  choose(0, 10);
  EXPECT_EQ(atc.menu_up, 0);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0], std::string(kOpen) + "taxi runway 2 7.");

  atc.menu_up = 1;
  choose(0, 0);
  EXPECT_EQ(fpl.dep_id_str, "KALF");
  EXPECT_EQ(atc_support::windows_opened, std::vector<int>{24});
  EXPECT_EQ(atc.menu_up, 0);

  // Pick up, close with its sentence, say again.
  fpl.onfile = 1;
  atc.menu_up = 1;
  choose(0, 5);
  EXPECT_EQ(fpl.activated, 1);
  EXPECT_EQ(atc.plan_phase, 0);
  atc.menu_up = 1;
  atc.vectors_in_progress = 1;
  choose(0, 6);
  EXPECT_EQ(fpl.onfile + fpl.activated + atc.vectors_in_progress, 0);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0], "N1 flight plan closed. Squawk 1 2 0 0. Good day.");
  stl.verbal_string = "Jumbo-400 one taxi runway 2 7.";
  atc.menu_up = 1;
  choose(0, 8);
  EXPECT_EQ(spoken, std::vector<std::string>{"Jumbo-400 one taxi runway 2 7."});

  // Airborne, the vectors row opens its list and ends any plan and vectors.
  airborne();
  fpl.onfile = fpl.activated = 1;
  atc.vectors_in_progress = 1;
  atc.menu_up = 1;
  choose(0, 12);
  EXPECT_EQ(atc.menu_up, 1);
  EXPECT_EQ(atc.menu_level, 3);
  EXPECT_EQ(fpl.onfile + fpl.activated + atc.vectors_in_progress, 0);
  // The wind check is sent as its short request.
  atc.menu_level = 0;
  choose(0, 18);
  EXPECT_EQ(atc.menu_up, 0);
  EXPECT_EQ(spoken, std::vector<std::string>{std::string(kOpen) + "Wind calm."});
}

TEST_F(RequestMenu, CheckInCallByPhase) {
  atc.waiting_new_frq = 1;
  atc.plan_apt_wrl = 1;
  const struct {
    int phase;
    const char* text;
  } rows[] = {{4, "Alpha Field departure N1 with you."},  {5, "Center, N1 with you."},
              {6, "Bravo Strip approach N1 with you inbound."}, {7, "Bravo Strip tower N1 with you inbound."},
              {9, "Bravo Strip ground N1 clear active."},   {3, "N1 with you."}};
  for (const auto& r : rows) {
    atc.plan_phase = r.phase;
    draw();
    ASSERT_TRUE(text_of_row(7)) << r.phase;
    EXPECT_EQ(text_of_row(7)->text, r.text);
  }
  // Choosing it hands the check-in to the plan's step.
  fpl.onfile = fpl.activated = 1;
  atc.plan_phase = 9;
  choose(0, 7);
  EXPECT_EQ(atc.waiting_new_frq, 0);
  EXPECT_EQ(spoken, std::vector<std::string>{std::string(kOpen) + "taxi to the ramp."});
  EXPECT_EQ(fpl.onfile, 0);
}

TEST_F(RequestMenu, FacilityListsCutNamesButRequestTheFullOne) {
  airborne();
  const std::string long_name = "Fortyfive Character Long Airport Name Of Doom";
  vec_apt[1].apt_name = long_name;
  atc.menu_level = 3;
  draw();
  std::vector<std::string> names;
  for (const auto& t : texts) names.push_back(t.text);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha Field", long_name.substr(0, 27), "Alpha Field", "Pad Seven"}));
  choose(0, 1);
  EXPECT_EQ(atc.menu_up, 0);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_NE(spoken[0].find(" vectors " + long_name + ". They are"), std::string::npos) << spoken[0];

  // The precision radar list shows the glide slopes by 8 characters.
  atc.menu_up = 1;
  atc.menu_level = 7;
  draw();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Alpha gl");

  // An empty cell closes the menu and sends nothing.
  choose(1, 0);
  EXPECT_EQ(atc.menu_up, 0);
  EXPECT_TRUE(spoken.empty());
}

TEST_F(RequestMenu, MoreThanSixColumnsAreDrawnOffTheScreenAndCannotBeChosen) {
  airborne();
  const vec_apt_struct proto = vec_apt[0];
  vec_apt.clear();
  for (int i = 0; i < 181; i++) {
    vec_apt.push_back(proto);
    vec_apt.back().apt_name = "Field " + std::to_string(i);
  }
  atc.menu_level = 1;
  draw();
  ASSERT_EQ(texts.size(), 181u);
  EXPECT_EQ(texts[180].text, "Field 180");
  EXPECT_GE(texts[180].x, 1025.0f);
  EXPECT_EQ(texts[150].x, 5.0f + 170.0f * 5);
  // The column clamps to the sixth: the 151st airport is asked for, not the 181st.
  atc.menu_level = 4;
  choose(9, 0);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_NE(spoken[0].find("Field 150."), std::string::npos) << spoken[0];
}

TEST_F(RequestMenu, MouseSelectsOnlyWhenItMovesMoreThanHalfAUnit) {
  mnw.mx = 5.0f + 170.0f + 1.0f;  // column 1 ...
  mnw.my = 737.0f + 7.0f - 10.0f * 12 - 1.0f;  // ... row 12
  draw();
  EXPECT_EQ(atc.sel_i, 1);
  EXPECT_EQ(atc.sel_j, 12);
  atc.sel_j = 20;  // the arrow keys
  mnw.mx += 0.5f;
  mnw.my -= 0.5f;
  draw();
  EXPECT_EQ(atc.sel_j, 20);
  mnw.my -= 0.6f;
  draw();
  EXPECT_EQ(atc.sel_j, 12);
  // The rows follow the view's vertical offset.
  mnw.y_off = 100.0f;
  draw();
  ASSERT_TRUE(text_of_row(2));
  EXPECT_EQ(text_of_row(2)->y, 837.0f - 20.0f);
}

}  // namespace
