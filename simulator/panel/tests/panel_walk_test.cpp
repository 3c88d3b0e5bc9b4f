// The panel walk: which drawer each slot reaches, with which engine, at
// which origin, recorded by stand-in drawers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"

namespace {

// Runs the real panel walk over slots filled by hand, with the drawers replaced by functions that
// only log their call. Each test sets slot types and engine types in veh[0], calls
// APPLICATION_update_panel and compares the log, either whole or filtered to one drawer by
// engines(). The log keeps the order of the calls across drawers, and SetUp empties it together
// with the panel, so a test can call SetUp again to run a second case.
struct call {
  std::string drawer;
  int arg;
  float win_x, win_y, size;
};
std::vector<call> calls;

// The origin and scale are copied at the moment of the call because the walk changes them for each
// slot and puts them back at the end.
void note(const char* drawer, int arg) { calls.push_back({drawer, arg, mnw.win_x, mnw.win_y, ins_size}); }

}  // namespace

// Recording drawers in place of the families' own; the drawers the panel
// library builds are wrapped, the others stand in for their stand-ins.
extern "C" void __wrap__Z12update_econsi(int en) { note("econs", en); }
// The name is the mangled symbol of update_eng_asi(int, int) behind the linker's __wrap_ prefix,
// and extern "C" keeps it from being mangled again. A change to the drawer's parameters changes
// the symbol, so the wrapper's name must change with it.
extern "C" void __wrap__Z14update_eng_asiii(int en, int side) { note(side ? "eng_asi_1" : "eng_asi", en); }
void update_num_eng(int en) { note("num_eng", en); }
void update_annunciator(int en) { note("annunciator", en); }
void update_sqr_eng(int en) { note("sqr_eng", en); }
void update_HSI() { note("HSI", 0); }
extern "C" void __wrap__Z12OLD_ins_loopv() { note("OLD_ins_loop", 0); }
extern "C" void __wrap__Z15update_dashboolii(int manual_type, int en) {
  (void)manual_type;
  // For the gear lamps the second argument carries a lamp number, 67 to 72, instead of an engine.
  note("dashbool", en);
}
extern "C" void __wrap__Z11set_lit_insi(int col_type) { note("set_lit_ins", col_type); }

namespace {

class PanelWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    // Type -1 marks an empty slot; all 300 are reset because veh[0] is global and keeps what an
    // earlier case wrote.
    for (int n = 0; n < 300; n++) {
      veh[0].ins_type[n] = -1;
      veh[0].ins_x[n] = veh[0].ins_y[n] = 0.0f;
      veh[0].ins_size[n] = 1.0f;
    }
    veh[0].old_cus_layers = 0;
    veh[0].num_engines = 2;
    for (int en = 0; en < 8; en++) veh[0].engn_type[en] = 0;
    mnw.win_x = mnw.win_y = 0.0f;
    mnw.look_up = 0.0f;
  }
  // The engines handed to the drawer `drawer`, in call order.
  static std::vector<int> engines(const std::string& drawer) {
    std::vector<int> got;
    for (const call& c : calls)
      if (c.drawer == drawer) got.push_back(c.arg);
    return got;
  }
  static void slots(const std::vector<std::pair<int, int>>& slot_types) {
    for (auto [slot, type] : slot_types) veh[0].ins_type[slot] = type;
  }
};

TEST_F(PanelWalk, ThrottlesAndGearLampsStepThroughTheirCounters) {
  // Types 47 and 48 share one counter, which wraps after the second of the two engines: 0, 1, 0.
  // The gaps between the slots do not advance it.
  slots({{3, 47}, {10, 48}, {20, 47}});
  APPLICATION_update_panel();
  EXPECT_EQ(engines("econs"), (std::vector<int>{0, 1, 0}));

  SetUp();
  // Five lamp types share one counter as well. It starts at 67 whatever the type, and the seventh
  // lamp wraps from 72 back to 67.
  const int lamps[7] = {22, 23, 487, 530, 531, 22, 23};
  for (int k = 0; k < 7; k++) veh[0].ins_type[k] = lamps[k];
  APPLICATION_update_panel();
  EXPECT_EQ(engines("dashbool"), (std::vector<int>{67, 68, 69, 70, 71, 72, 67}));
}

TEST_F(PanelWalk, AircraftWithoutEnginesKeepsEveryCounterOnEngineZero) {
  veh[0].num_engines = 0;
  slots({{0, 47}, {1, 47}, {2, 294}, {3, 294}, {4, 360}, {5, 360}});
  APPLICATION_update_panel();
  EXPECT_EQ(engines("econs"), (std::vector<int>{0, 0}));
  EXPECT_EQ(engines("eng_asi"), (std::vector<int>{0, 0}));
  EXPECT_EQ(engines("annunciator"), (std::vector<int>{0, 0}));
}

TEST_F(PanelWalk, SlotOriginsAreRoundedFromThePanelOriginAndScrolled) {
  mnw.win_x = 0.0f;
  mnw.win_y = 200.0f;
  slots({{0, 110}, {1, 110}});
  // Halves round away from zero: 100.5 becomes 101 and -0.5 becomes -1, where floor(x + 0.5) would
  // give 0. Vertically the scroll is subtracted, so 200 + 0 - 40 is 160 and 200 + 50 - 40 is 210.
  veh[0].ins_x[0] = 100.5f;
  veh[0].ins_x[1] = -0.5f;
  veh[0].ins_y[1] = 50.0f;
  veh[0].ins_size[1] = 2.5f;
  mnw.look_up = 40.0f;
  APPLICATION_update_panel();
  ASSERT_EQ(calls.size(), 3u);  // set_lit_ins and two HSIs
  EXPECT_EQ(calls[1].win_x, 101.0f);
  EXPECT_EQ(calls[1].win_y, 160.0f);
  EXPECT_EQ(calls[2].win_x, -1.0f);
  EXPECT_EQ(calls[2].win_y, 210.0f);
  EXPECT_EQ(calls[2].size, 2.5f);
  // The panel origin and the unit scale are back after the pass.
  EXPECT_EQ(mnw.win_x, 0.0f);
  EXPECT_EQ(mnw.win_y, 200.0f);
  EXPECT_EQ(ins_size, 1.0f);
  EXPECT_EQ(ins_index, 1);
}

TEST_F(PanelWalk, InstrumentLightFirstAndInertTypesReachNoDrawer) {
  int slot = 0;
  for (int t = 553; t <= 572; t++) veh[0].ins_type[slot++] = t;
  for (int t : {157, 165, 391, 392, 434, 489, 490, 491, 498}) veh[0].ins_type[slot++] = t;
  APPLICATION_update_panel();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].drawer, "set_lit_ins");
  EXPECT_EQ(calls[0].arg, 0);
}

TEST_F(PanelWalk, LegacyArtIsDrawnByTheLegacyLoopAlone) {
  veh[0].old_cus_layers = 1;
  slots({{0, 47}, {1, 110}});
  // A size other than 1 would show in ins_size if the walk still visited this slot.
  veh[0].ins_size[1] = 3.0f;
  APPLICATION_update_panel();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].drawer, "set_lit_ins");
  EXPECT_EQ(calls[1].drawer, "OLD_ins_loop");
  EXPECT_EQ(ins_size, 1.0f);
}

TEST_F(PanelWalk, EngineGaugesBindToEnginesThatSuitThem) {
  struct row {
    const char* what;
    int engines[2];
    std::vector<int> types;
    std::vector<int> want;
  };
  // A gauge steps only through engines of a kind that suits it. With a single suitable engine each
  // slot returns to it, as with torque on engine 1 in the mixed pair; with none it falls back to
  // engine 0. Fuel flow accepts both engines of its row and wraps on the third slot.
  const row rows[] = {
      {"piston twin: propeller RPM", {0, 0}, {294, 294}, {0, 1}},
      {"piston twin: EPR finds no jet", {0, 0}, {297}, {0}},
      {"piston twin: cylinder heads", {1, 1}, {310, 310}, {0, 1}},
      {"twin: fuel flow wraps", {0, 4}, {299, 299, 299}, {0, 1, 0}},
      {"jet and prop: torque on the prop", {4, 2}, {298, 298}, {1, 1}},
      {"jet twin: cylinder heads find no piston", {4, 4}, {310, 608}, {0, 0}},
  };
  for (const row& r : rows) {
    SetUp();
    veh[0].engn_type[0] = r.engines[0];
    veh[0].engn_type[1] = r.engines[1];
    for (size_t k = 0; k < r.types.size(); k++) veh[0].ins_type[k] = r.types[k];
    APPLICATION_update_panel();
    EXPECT_EQ(engines("eng_asi"), r.want) << r.what;
  }
}

TEST_F(PanelWalk, OneCounterServesEveryFormOfAQuantity) {
  // A round N1 gauge, then a tape and a digital N1 read-out, on a twin jet.
  veh[0].engn_type[0] = veh[0].engn_type[1] = 5;
  // Four slots on two engines step the shared counter through 0, 1, 0, 1, which hands engines 0
  // and 1 to each of the two drawers.
  slots({{0, 198}, {1, 295}, {2, 316}, {3, 405}});
  APPLICATION_update_panel();
  EXPECT_EQ(engines("eng_asi"), (std::vector<int>{0, 1}));
  EXPECT_EQ(engines("num_eng"), (std::vector<int>{0, 1}));
}

TEST_F(PanelWalk, DualGaugeSlotsDrawBothSides) {
  // The counter advances once per slot, not once per draw, so both sides of a gauge get the same
  // engine.
  slots({{0, 607}, {1, 607}});
  APPLICATION_update_panel();
  EXPECT_EQ(engines("eng_asi"), (std::vector<int>{0, 1}));
  EXPECT_EQ(engines("eng_asi_1"), (std::vector<int>{0, 1}));
}

TEST_F(PanelWalk, ATypeWrittenOutsideTheCatalogueIsFatal) {
  slots({{4, 700}});
  const std::vector<std::string> lines = testkit::fatal_lines([] { APPLICATION_update_panel(); });
  EXPECT_EQ(lines, (std::vector<std::string>{"Bad instrument type!", "", "", "type 700"}));
}

TEST(PanelEngineCodes, EachEngineReadsItsOwnBit) {
  struct row {
    int code, en, want;
  };
  // Bit n of the code belongs to engine n: 6 is 2 + 4, so engines 1 and 2 are on and engine 0 is
  // off. Engines outside 0 to 7 read 0 even where the bit is set, as with 256 and engine 8, and a
  // negative engine reads 0 too.
  const row rows[] = {{6, 1, 1}, {6, 2, 1}, {6, 0, 0}, {16, 4, 1}, {16, 3, 0},
                      {511, 7, 1}, {511, 0, 1}, {256, 8, 0}, {1, -1, 0}};
  for (const row& r : rows) EXPECT_EQ(get_ann_code_eng(r.code, r.en), r.want) << r.code << " " << r.en;
}

}  // namespace
