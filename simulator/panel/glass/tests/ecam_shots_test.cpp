// The twin jet's ECAM on the screen, loaded as the program loads it and
// drawn by the panel walk: the engine page's gauges, the fuel page brought
// up by a click through the window and read back by the text recogniser,
// the failures page a failure brings up, and a rotorcraft page's warning.
// Pictures are saved when AVIORA_SHOT_DIR names a folder.
#include "simulator/flight/world_step.h"
#include "simulator/panel/tests/panel_shots_support.h"

namespace {

using namespace panel_shots;

// Both engines running, fuel in all three tanks, no failure armed.
void twin_jet_running() {
  load(aircraft_designs::kTwinJetPath, "twin jet");
  // The panel carries the display at 0.9; its page text, 8 pixels high at
  // full size, is read at full size, the display moved right to stay in
  // the window (drawn after the glass tape beside it, so on top of it).
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == 194) veh[0].ins_size[s] = 1.0f, veh[0].ins_x[s] = 84.0f;
  ren.ins_brt = 0.75f;
  mnw.prd_FM = 0.02f;
  for (int e = 0; e < 2; e++) {
    flt[0].ENGN_N1_[e] = 85.0f;
    flt[0].ENGN_EGT[e] = 600.0f;
    flt[0].ENGN_FF_kgs[e] = 0.1f;
  }
  // Six figures in the first tank: leading zeros run together for the
  // text recogniser.
  flt[0].m_fuel[0] = 56000.0f;  // 123,458.9 lb
  flt[0].m_fuel[1] = 300.0f;
  flt[0].m_fuel[2] = 1000.0f;
  flt[0].m_total = 7500.0f;
  flt[0].V_msc = 120.0f;
  for (int i = 0; i < 167; i++) {
    flt[0].fail_stat[i] = 3;  // on a speed never reached
    flt[0].fail_tm_v[i] = 1e9f;
  }
}

struct box {
  int x0, y0, x1, y1;
};

// The engine page's gauges: an N1 and an EGT dial for each engine.
std::vector<box> gauge_boxes() {
  std::vector<box> out;
  for (int s = 0; s < 300; s++) {
    const int t = veh[0].ins_type[s];
    if (t != 198 && t != 205) continue;
    const int r = (int)(44.0f * veh[0].ins_size[s]);
    out.push_back({(int)veh[0].ins_x[s] - r, (int)veh[0].ins_y[s] - r, (int)veh[0].ins_x[s] + r,
                   (int)veh[0].ins_y[s] + r});
  }
  return out;
}

int differing(const frame& a, const frame& b, const box& r) {
  int n = 0;
  for (int y = std::max(0, r.y0); y < std::min(H, r.y1); y++)
    for (int x = std::max(0, r.x0); x < std::min(W, r.x1); x++)
      for (int k = 0; k < 3; k++) n += a[((std::size_t)y * W + x) * 3 + k] != b[((std::size_t)y * W + x) * 3 + k];
  return n;
}

// The frame drawn with the slots of these types emptied.
frame drawn_without(std::initializer_list<int> types) {
  int saved[300];
  for (int s = 0; s < 300; s++) {
    saved[s] = veh[0].ins_type[s];
    for (int t : types)
      if (saved[s] == t) veh[0].ins_type[s] = -1;
  }
  const frame f = draw();
  for (int s = 0; s < 300; s++) veh[0].ins_type[s] = saved[s];
  return f;
}

// The display's size on the panel: its page's units are that many pixels.
float display_size() {
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == 194) return veh[0].ins_size[s];
  return 1.0f;
}

// A point of the display in window pixels, from slot units off its centre.
std::array<float, 2> on_display(float x, float y) {
  const auto c = slot_of(194);
  const float k = display_size();
  return {c[0] + x * k, c[1] + y * k};
}

// A click on the page button at x, its row 72 units below the centre.
frame click_button(float x) {
  const auto p = on_display(x, -72.0f);
  return click(p[0], p[1]);
}

// A point of the display's page: the page stands a plain 15 pixels above
// a display without buttons, whatever the display's size.
std::array<float, 2> on_page(float x, float y) {
  const auto p = on_display(x, y);
  return {p[0], p[1] + 15.0f};
}

// A text line of the display's page (slot units from its centre), `cells`
// cells of 6.
std::string read_line(const frame& f, float x, float y, int cells, const std::string& allowed) {
  const float k = display_size();
  const auto p = on_page(x, y);
  const int x0 = (int)p[0] - 4, x1 = (int)(p[0] + 6.0f * (float)cells * k) + 4;
  const int y0 = (int)p[1], y1 = (int)(p[1] + 11.0f * k);
  return read_box(f, x0, y0, x1, y1, 5, allowed);
}

// Pixels of the alarm row's amber in a box.
int amber_pixels(const frame& f, const box& r) {
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) {
      const unsigned char* p = &f[((std::size_t)y * W + x) * 3];
      n += p[0] > 150 && p[1] > 80 && p[1] < 0.85f * p[0] && p[2] < 0.4f * p[0];
    }
  return n;
}

TEST(EcamShots, ButtonsSwitchBetweenTheEnginePageAndTheFuelPage) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_running();
  const std::vector<box> gauges = gauge_boxes();
  ASSERT_EQ(gauges.size(), 4u);

  // The engine page: the gauges draw (the page names them, as
  // EcamEngPage reads).
  const frame eng = draw();
  keep(eng, "ecam_twin_jet_eng");
  const frame no_gauges = drawn_without({198, 205});
  for (const box& g : gauges) EXPECT_GT(differing(eng, no_gauges, g), 100);

  // A click on FUEL: its page, and the engine gauges gone.
  const frame fuel = click_button(-30.0f);
  keep(fuel, "ecam_twin_jet_fuel");
  EXPECT_EQ(nav.mode_ecam, 1);
  const std::string tank = read_line(fuel, -65.0f, 48.0f, 21, "FUEL123:0456789B");
  EXPECT_EQ(tank.rfind("FUEL1:", 0), 0u) << tank;
  const std::string pounds = ecam_number(flt[0].m_fuel[0] * con.kgstolbs, 6, 0);
  EXPECT_EQ(pounds, "123458");
  EXPECT_EQ(read_line(fuel, -5.0f, 48.0f, 6, "0123456789"), pounds);
  const frame fuel_no_gauges = drawn_without({198, 205});
  for (const box& g : gauges) EXPECT_EQ(differing(draw(), fuel_no_gauges, g), 0);

  // The flight-control and hydraulic pages, by their buttons.
  flt[0].flap_rat = flt[0].flap_rqst = 0.5f;
  flt[0].FC_roll = 0.5f;
  rel.hyd_rat = 0.8f;
  const frame fcon = click_button(-2.0f);
  keep(fcon, "ecam_twin_jet_fcon");
  EXPECT_EQ(read_line(fcon, -67.0f, 5.0f, 8, "AILERON"), "AILERON");
  const frame hyd = click_button(26.0f);
  keep(hyd, "ecam_twin_jet_hyd");
  EXPECT_EQ(read_line(hyd, -68.0f, 40.0f, 16, "HYDRAULICPUMP12"), "HYDRAULICPUMP1");

  // A click on ENG brings them back.
  click_button(-58.0f);
  EXPECT_EQ(nav.mode_ecam, 0);
  const frame back = draw();
  for (const box& g : gauges) EXPECT_GT(differing(back, no_gauges, g), 100);
}

// The twin jet's engine page as its panel lays it out at 1,024 x 768: on
// the display's screen, above its buttons, an N1 and an EGT gauge for each
// engine, each named under it, their read-outs showing the engines' values.
TEST(EcamEngPage, TheTwinJetShowsN1AndEgtForEachEngineOnTheDisplay) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  load(aircraft_designs::kTwinJetPath, "twin jet");
  ren.ins_brt = 0.75f;
  flt[0].ENGN_N1_[0] = 85.0f, flt[0].ENGN_N1_[1] = 62.0f;
  flt[0].ENGN_EGT[0] = 600.0f, flt[0].ENGN_EGT[1] = 450.0f;
  const frame f = draw();
  keep(f, "ecam_twin_jet_eng_page");
  const frame blank = drawn_without({198, 205});

  // The display's screen above its button row: 160 x 200 units about its
  // centre at its size, less the row 62..82 units down.
  const auto c = slot_of(194);
  const float k = display_size();
  const box screen{(int)(c[0] - 80 * k), (int)(c[1] - 60 * k), (int)(c[0] + 80 * k), (int)(c[1] + 100 * k)};
  struct gauge {
    int type;
    float x, y, size;
  };
  std::vector<gauge> found;
  for (int s = 0; s < 300; s++)
    if (veh[0].ins_type[s] == 198 || veh[0].ins_type[s] == 205)
      found.push_back({veh[0].ins_type[s], veh[0].ins_x[s], veh[0].ins_y[s], veh[0].ins_size[s]});
  ASSERT_EQ(found.size(), 4u);
  std::vector<std::vector<text_box>> names;
  for (const gauge& g : found) {
    const float r = 40.0f * g.size;
    SCOPED_TRACE(g.type);
    EXPECT_TRUE(g.x - r >= screen.x0 && g.x + r <= screen.x1 && g.y - r >= screen.y0 && g.y + r <= screen.y1)
        << "gauge at " << g.x << "," << g.y << " off the display's screen";
    const box face{(int)(g.x - r), (int)(g.y - r), (int)(g.x + r), (int)(g.y + r)};
    EXPECT_GT(differing(f, blank, face), 100) << "nothing drawn at " << g.x << "," << g.y;
    // The name under the face: 12 units of text from 11 units below it.
    const int bottom = (int)std::floor(g.y - r - 11.0f * k) - 2, top = (int)std::ceil(g.y - r + k) + 2;
    names.push_back({{&f, (int)g.x - 14, bottom, (int)g.x + 14, top}});
  }
  const std::vector<std::string> read = read_pages(names, 4, "N1EGT");
  std::vector<std::string> want;
  for (const gauge& g : found) want.push_back(g.type == 198 ? "N1" : "EGT");
  EXPECT_EQ(read, want);
  // On another page their names are gone (the gauges too, as EcamShots
  // shows), the page's own text in their place.
  nav.mode_ecam = 1;
  const frame fuel = draw();
  for (auto& n : names) n[0].f = &fuel;
  const std::vector<std::string> on_fuel = read_pages(names, 4, "N1EGT");
  for (size_t n = 0; n < want.size(); n++) EXPECT_NE(on_fuel[n], want[n]);
}

TEST(EcamShots, AFailedFlapBringsUpTheFailuresPageInAmber) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_running();
  flt[0].fail_stat[26] = 5;  // on the failure key
  rel.fail_key_hit = 1;
  mnw.puff1 = 1;
  FAILURE_timers_and_draws();
  mnw.puff1 = 0;
  ASSERT_EQ(flt[0].fail_stat[26], 6);
  EXPECT_EQ(nav.mode_ecam, 4);
  const frame f = draw();
  keep(f, "ecam_twin_jet_fail");
  // "L FLAP" is the fourth line of the left column, at y 18.
  EXPECT_EQ(read_line(f, -68.0f, 18.0f, 6, "LFAP"), "LFLAP");
  const auto l0 = on_page(-70.0f, 18.0f), l1 = on_page(-30.0f, 29.0f);
  const auto r0 = on_page(-70.0f, 8.0f), r1 = on_page(-30.0f, 19.0f);
  const box l_flap{(int)l0[0], (int)l0[1], (int)l1[0], (int)l1[1]};
  const box r_flap{(int)r0[0], (int)r0[1], (int)r1[0], (int)r1[1]};
  EXPECT_GT(amber_pixels(f, l_flap), 20);
  EXPECT_EQ(amber_pixels(f, r_flap), 0);  // in order: green
}

TEST(EcamShots, ARotorcraftPageReadsItsWarning) {
  TESTKIT_NEED_WINDOW(drawkit_support::have_display() && drawkit_support::open_window());
  twin_jet_running();
  // A fixture slot of the rotorcraft page above the panel, its text font
  // the display's (the generated fonts of the two are the same image).
  int slot = 0;
  while (veh[0].ins_type[slot] >= 0) slot++;
  int display = 0;
  while (veh[0].ins_type[display] != 194) display++;
  veh[0].ins_type[slot] = 195;
  veh[0].ins_x[slot] = 512.0f;
  veh[0].ins_y[slot] = 560.0f;
  veh[0].ins_size[slot] = 1.0f;
  set_panel_layer_slot(slot, display);
  flt[0].v_ind_kts = 60.0f;
  flt[0].gear_handle = 0.0f;
  mnw.totl_time = 100.0f;
  set.warning_suppress_timeout = 0.0f;
  const frame f = draw();
  keep(f, "ecam_rotorcraft_gear_up");
  EXPECT_EQ(set.ecam_warning, 4);
  EXPECT_EQ(read_box(f, 512 - 74, 560 + 37, 512 - 70 + 6 * 7 + 4, 560 + 53, 5, "GEARUP"), "GEARUP");
  veh[0].ins_type[slot] = -1;
  set_panel_layer_slot(slot, slot);
}

}  // namespace
