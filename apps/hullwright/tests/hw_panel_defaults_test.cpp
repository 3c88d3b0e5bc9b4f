// The default panels: the layout each cockpit kind and first engine gets,
// in its slot order, inside the panel, as one step Undo takes back whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/hullwright/hw_panel.h"
#include "apps/hullwright/hw_undo.h"
#include "apps/hullwright/tests/hw_panel_support.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"

namespace {

// Checks which default layout set_default_instruments gives for a cockpit_type and an
// engn_type[0], and that the change can be undone whole. The fixture first fills all 300 slots
// with distinct values, so whatever the call leaves alone shows up as an old value and whatever it
// clears shows up as -1. The six lists give the expected ins_type slot by slot; their order and
// repeats matter, because slot k is compared with entry k. The tests then look at the list chosen,
// the places, the undo step and the selection.
const std::vector<int> kPiston = {0,   339, 29,  30,  338, 347, 19,  34,  66,  67,  47,  51,  62,
                                  65,  94,  90,  80,  131, 101, 109, 122, 132, 211, 213, 223, 225,
                                  232, 239, 324, 294, 345, 53,  1,   3,   107, 351, 354, 103, 39};
const std::vector<int> kTurbine = {0,   339, 95,  30,  29,  294, 23,  34,  66,  67,  48,  48,  62,  65,
                                   125, 90,  76,  298, 154, 120, 34,  298, 299, 299, 333, 216, 218, 220,
                                   222, 294, 228, 50,  1,   3,   107, 230, 240, 4,   50,  52,  52,  1,
                                   6,   7,   8,   20,  19,  104, 23,  23,  246, 291, 292, 293, 252, 255,
                                   258, 261, 267, 270, 346, 347, 347, 42,  43,  39};
// Slots 75 and 76, both type 52, are the two expected at size 0.5, and slot 81, the last entry, is
// the one placed above the usual height range. Inserting or removing an entry before them shifts
// these indexes, which the layout test holds as plain numbers.
const std::vector<int> kAirliner = {
    165, 187, 192, 28,  166, 169, 170, 171, 172, 180, 79,  99,  21,  23,  23,  23,  48,  48,  57,  64,  65,
    66,  67,  342, 214, 231, 241, 244, 247, 253, 256, 259, 262, 265, 268, 271, 0,   282, 283, 284, 285, 1,
    4,   5,   198, 206, 207, 208, 209, 210, 19,  339, 355, 356, 358, 359, 360, 360, 361, 361, 362, 362, 25,
    366, 366, 42,  43,  46,  41,  234, 182, 286, 287, 288, 289, 52,  52,  36,  36,  39,  250, 108};
const std::vector<int> kFighter = {
    0,   339, 29,  30,  151, 348, 19,  36,  66,  67,  48,  52,  20,  22,  98,  90,  83,  214, 105, 116, 126,
    212, 224, 226, 238, 240, 304, 1,   302, 306, 346, 2,   1,   7,   88,  351, 11,  12,  13,  63,  65,  22,
    22,  56,  40,  31,  32,  33,  348, 355, 358, 359, 360, 361, 362, 363, 364, 365, 366, 26,  10,  24,  39};
const std::vector<int> kRocket = {206, 339, 29,  30,  231, 347, 19,  36,  66,  67,  48,  52,  234, 192,
                                  191, 28,  374, 241, 65,  364, 63,  57,  48,  52,  36,  202, 20,  23,
                                  23,  23,  11,  13,  2,   40,  39,  26,  291, 42,  43,  290, 292, 293,
                                  244, 247, 250, 256, 259, 207, 208, 361, 210, 355, 359, 361, 360, 360,
                                  362, 362, 363, 363, 364, 365, 365, 366, 366, 367, 368, 209};
// 23 entries, so slot 22 with type 25 is the last one used and slots 23 to 299 must come out as
// -1.
const std::vector<int> kHelicopter = {0,  80, 29,  30,  116, 347, 1,   322, 34,  48,  101, 103,
                                      90, 97, 122, 211, 213, 223, 225, 232, 239, 298, 25};

class DefaultPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    // A command left open by an earlier test is aborted before the history is purged, so each test
    // starts with no pending step and an empty list.
    if (UNDO_command_open()) UNDO_AbortCommand();
    mnw.top_win = 602;
    UNDO_PurgeUndo();
    HW_test_empty_panel();
    // An earlier panel filling every slot, each different.
    for (int n = 0; n < 300; n++) {
      // With 300 slots n % 611 is simply n, so slot 299 holds type 299. Size 2 differs from the 1
      // and 0.5 of the layouts, which makes an untouched size visible.
      veh[0].ins_type[n] = n % 611;
      veh[0].ins_size[n] = 2.0f;
      veh[0].ins_x[n] = 1000.0f + n;
      veh[0].ins_y[n] = 2000.0f + n;
    }
    glo_ins_sel = {4, 299};
  }
};

// Cockpit 2 takes the rocket list with engine 6 and the fighter list with 7; cockpit 1 gets the
// airliner list with either engine tried. For the other kinds, apart from the helicopter's 4,
// engines 2 and 8 give the turbine list and 0, 1, 3 and 6 the piston one. The values 9 and -3 show
// that an unlisted cockpit kind still gets a layout by its engine.
TEST_F(DefaultPanels, CockpitAndEngineChooseTheLayout) {
  const struct {
    int cockpit, engine;
    const std::vector<int>* order;
  } cases[] = {{2, 7, &kFighter},  {2, 6, &kRocket},   {4, 6, &kHelicopter}, {1, 2, &kAirliner},
               {1, 6, &kAirliner}, {0, 2, &kTurbine},  {3, 8, &kTurbine},    {5, 8, &kTurbine},
               {9, 2, &kTurbine},  {-3, 8, &kTurbine}, {6, 0, &kPiston},     {7, 6, &kPiston},
               {0, 1, &kPiston},   {0, 3, &kPiston}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cockpit << " " << c.engine);
    // Run again for each case, since the single undo name expected below would otherwise be joined
    // by the steps of earlier cases.
    SetUp();
    veh[0].cockpit_type = c.cockpit;
    veh[0].engn_type[0] = c.engine;
    set_default_instruments();
    const int n = (int)c.order->size();
    for (int k = 0; k < 300; k++) {
      const veh_struct& a = veh[0];
      if (k < n) {
        ASSERT_EQ(a.ins_type[k], (*c.order)[k]) << k;
        const bool half = c.order == &kAirliner && (k == 75 || k == 76);
        ASSERT_FLOAT_EQ(a.ins_size[k], half ? 0.5f : 1.0f) << k;
        // Slot 81 sits at y 653, beyond the 472 that bounds the others, so it skips the range
        // check.
        if (c.order == &kAirliner && k == 81) {
          EXPECT_FLOAT_EQ(a.ins_y[k], 653);  // the compass above the instruments
          continue;
        }
        ASSERT_TRUE(a.ins_x[k] >= 14 && a.ins_x[k] <= 1012 && a.ins_y[k] >= 8 && a.ins_y[k] <= 472) << k;
      } else {
        // Past the end of the list a slot is emptied by type and its size goes back to 1, but its
        // old place stays: slot 200 keeps x 1200 and y 2200.
        ASSERT_EQ(a.ins_type[k], -1) << k;
        ASSERT_FLOAT_EQ(a.ins_size[k], 1.0f);
        ASSERT_FLOAT_EQ(a.ins_x[k], 1000.0f + k);
        ASSERT_FLOAT_EQ(a.ins_y[k], 2000.0f + k);
      }
    }
    EXPECT_EQ(UNDO_undo_names(), std::vector<std::string>{"Reset default instruments."});
    EXPECT_EQ(glo_ins_sel, (std::set<int>{4, 299}));
  }
}

TEST_F(DefaultPanels, OneUndoBringsBackTheEarlierPanelWhole) {
  veh[0].cockpit_type = 4;
  set_default_instruments();
  // Emptied by hand so that the selection found after the undo can only come from the recorded
  // step.
  glo_ins_sel.clear();
  UNDO_Undo();
  for (int n = 0; n < 300; n++) {
    ASSERT_EQ(veh[0].ins_type[n], n % 611);
    ASSERT_FLOAT_EQ(veh[0].ins_size[n], 2.0f);
    ASSERT_FLOAT_EQ(veh[0].ins_x[n], 1000.0f + n);
    ASSERT_FLOAT_EQ(veh[0].ins_y[n], 2000.0f + n);
  }
  EXPECT_EQ(glo_ins_sel, (std::set<int>{4, 299}));
}

// The places the blocks give, a few from each layout.
TEST_F(DefaultPanels, BlocksSitWhereTheyBelong) {
  // Each row names one slot and its exact centre. With cockpit 2 and engine 6, slot 19 is the
  // rocket list's type 364, expected at (109, 216); the row at y 472 lies right on the upper limit
  // of the range check.
  const struct {
    int cockpit, engine, slot;
    float x, y;
  } cases[] = {{0, 0, 16, 134, 270}, {0, 0, 34, 742, 472}, {0, 2, 57, 892, 104}, {1, 0, 49, 447, 364},
               {1, 0, 64, 938, 366}, {2, 0, 58, 929, 184}, {2, 6, 19, 109, 216}, {4, 0, 22, 298, 27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cockpit << " slot " << c.slot);
    SetUp();
    veh[0].cockpit_type = c.cockpit;
    veh[0].engn_type[0] = c.engine;
    set_default_instruments();
    EXPECT_FLOAT_EQ(veh[0].ins_x[c.slot], c.x);
    EXPECT_FLOAT_EQ(veh[0].ins_y[c.slot], c.y);
  }
}

}  // namespace
