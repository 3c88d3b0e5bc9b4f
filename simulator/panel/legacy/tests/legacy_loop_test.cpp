// The legacy slot loop: which drawer each slot reaches with which
// arguments, the family counters, the slot context, and the instruments the
// loop draws itself. The drawers are recorded on their way out of the loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_graph.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace {

struct call {
  std::string text;  // name(arg,arg,...)
  std::vector<float> args;
  float win_x, win_y, size;
};
std::vector<call> calls;
// A drawer that moves the slot origin, as some do.
bool drawers_move_origin = false;

std::string fmt(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}
std::string fmt(const std::string& s) { return s; }
float num(float v) { return v; }
float num(const std::string&) { return 0; }

template <typename... A>
void note(const char* name, A... a) {
  call c{name, {}, mnw.win_x, mnw.win_y, ins_size};
  std::string args;
  ((args += (args.empty() ? "" : ",") + fmt(a), c.args.push_back(num(a))), ...);
  c.text += "(" + args + ")";
  calls.push_back(c);
  if (drawers_move_origin) mnw.win_x += 1000;
}

}  // namespace

extern "C" void __wrap__Z14OLD_OGL_stringiffPKcfi(int color, float x, float y, const char* input, float dx, int charset) { note("OGL_string", color, x, y, std::string(input ? input : "(null)"), dx, charset); }
extern "C" void __wrap__Z14OLD_OGL_numberifffiiii(int color, float x, float y, float input, int dig, int dec, int sign, int charset) { note("OGL_number", color, x, y, input, dig, dec, sign, charset); }
extern "C" void __wrap__Z19OLD_plot_INS_needlefffi(float x, float y, float angle, int kind) { note("plot_INS_needle", x, y, angle, kind); }
extern "C" void __wrap__Z19OLD_plot_INS_handleffi(float x, float y, int state) { note("plot_INS_handle", x, y, state); }
extern "C" void __wrap__Z19OLD_plot_clear_tapeiifffffffifiii(int disp_color, int pointer_color, float x_num, float x_tic, float yctr, float dely,
                         float delyexc, float input, float step, int modnum, float pix_per_unit, int dir,
                         int colorcode, int font) { note("plot_clear_tape", disp_color, pointer_color, x_num, x_tic, yctr, dely, delyexc, input, step, modnum, pix_per_unit, dir, colorcode, font); }
extern "C" void __wrap__Z19OLD_plot_solid_tapeifff(int kind, float x, float y, float val) { note("plot_solid_tape", kind, x, y, val); }
extern "C" void __wrap__Z25OLD_plot_solid_tape_groupfffi(float x, float y, float fnum, int dig) { note("plot_solid_tape_group", x, y, fnum, dig); }
extern "C" void __wrap__Z19OLD_update_dashboolii(int manual_type, int en) { note("update_dashbool", manual_type, en); }
extern "C" void __wrap__Z14OLD_update_rhev() { note("update_rhe"); }
extern "C" void __wrap__Z16OLD_update_econsif(int en, float ins_dely) { note("update_econs", en, ins_dely); }
extern "C" void __wrap__Z16OLD_update_flapsv() { note("update_flaps"); }
extern "C" void __wrap__Z16OLD_update_trimsii(int joy_button, int continuous_press) { note("update_trims", joy_button, continuous_press); }
extern "C" void __wrap__Z19OLD_update_airspeedv() { note("update_airspeed"); }
extern "C" void __wrap__Z19OLD_update_arthorizv() { note("update_arthoriz"); }
extern "C" void __wrap__Z19OLD_update_altitudev() { note("update_altitude"); }
extern "C" void __wrap__Z17OLD_update_DG_HSIv() { note("update_DG_HSI"); }
extern "C" void __wrap__Z22OLD_update_heading_bugv() { note("update_heading_bug"); }
extern "C" void __wrap__Z14OLD_update_VVIv() { note("update_VVI"); }
extern "C" void __wrap__Z17OLD_update_VOR_GSi(int w) { note("update_VOR_GS", w); }
extern "C" void __wrap__Z18OLD_update_RMI_ADFv() { note("update_RMI_ADF"); }
extern "C" void __wrap__Z18OLD_update_eng_asiiffii(int type, float dx, float dy, int en, int ec_type) { note("update_eng_asi", type, dx, dy, en, ec_type); }
extern "C" void __wrap__Z20OLD_update_navcomadfiiiii(int w, int is_nav, int is_com, int is_adf, int is_ff) { note("update_navcomadf", w, is_nav, is_com, is_adf, is_ff); }
extern "C" void __wrap__Z25OLD_update_rad_audiopanelv() { note("update_rad_audiopanel"); }
extern "C" void __wrap__Z16OLD_update_xpndri(int manual_press) { note("update_xpndr", manual_press); }
extern "C" void __wrap__Z14OLD_update_DMEv() { note("update_DME"); }
extern "C" void __wrap__Z15OLD_update_ottov() { note("update_otto"); }
extern "C" void __wrap__Z14OLD_update_GPSi(int input) { note("update_GPS", input); }
extern "C" void __wrap__Z14OLD_update_FMSv() { note("update_FMS"); }
extern "C" void __wrap__Z20OLD_update_ECAM_modev() { note("update_ECAM_mode"); }
extern "C" void __wrap__Z23OLD_update_ECAM_displayv() { note("update_ECAM_display"); }
extern "C" void __wrap__Z20OLD_update_EFIS_modev() { note("update_EFIS_mode"); }
extern "C" void __wrap__Z19OLD_update_EFIS_mapv() { note("update_EFIS_map"); }
extern "C" void __wrap__Z23OLD_update_EFIS_elementv() { note("update_EFIS_element"); }
extern "C" void __wrap__Z15OLD_update_HITSi(int index) { note("update_HITS", index); }
extern "C" void __wrap__Z19OLD_update_orb_primv() { note("update_orb_prim"); }
extern "C" void __wrap__Z19OLD_update_orb_horzv() { note("update_orb_horz"); }
extern "C" void __wrap__Z19OLD_update_orb_vertv() { note("update_orb_vert"); }
extern "C" void __wrap__Z19OLD_update_mini_engi(int en) { note("update_mini_eng", en); }
extern "C" void __wrap__Z15OLD_update_fuelPi(int* fen) { note("update_fuel", (float)*fen); (*fen)++; }
extern "C" void __wrap__Z17OLD_update_thermov() { note("update_thermo"); }
extern "C" void __wrap__Z22OLD_update_annunciatori(int en) { note("update_annunciator", en); }
extern "C" void __wrap__Z29OLD_update_lightning_detectorv() { note("update_lightning_detector"); }
extern "C" void __wrap__Z17OLD_update_radaltv() { note("update_radalt"); }
extern "C" void __wrap__Z20OLD_update_totenergyv() { note("update_totenergy"); }
extern "C" void __wrap__Z16OLD_update_timerv() { note("update_timer"); }
extern "C" void __wrap__Z14OLD_update_AOAv() { note("update_AOA"); }
extern "C" void __wrap__Z17OLD_update_rocketiif(int p, int joy_sel, float dt) { note("update_rocket", p, joy_sel, dt); }
extern "C" void __wrap__Z22OLD_update_cabin_pressv() { note("update_cabin_press"); }
extern "C" void __wrap__Z21OLD_update_water_quanv() { note("update_water_quan"); }
extern "C" void __wrap__Z25OLD_update_but_knots_machi(int auto_call) { note("update_but_knots_mach", auto_call); }
extern "C" void __wrap__Z17OLD_update_planetv() { note("update_planet"); }

namespace {

using panel_fixture::powered_bus;

class LegacySlotLoop : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    calls.clear();
    drawers_move_origin = false;
    for (int n = 0; n < 300; n++) {
      veh[0].ins_type[n] = -1;
      veh[0].ins_x[n] = veh[0].ins_y[n] = 0;
      veh[0].ins_size[n] = 1;
    }
    veh[0].old_cus_layers = 1;
    veh[0].num_engines = 4;
    std::snprintf(veh[0].tailnum, sizeof veh[0].tailnum, "N401TF");
    mnw.win_x = mnw.win_y = 0;
    mnw.look_up = 0;
    mnw.prd_FM = 0.02f;
    mnw.totl_time = 100;
    testkit::clear_alerts();
  }
  static void slots(const std::vector<int>& types) {
    for (size_t n = 0; n < types.size(); n++) veh[0].ins_type[n] = types[n];
  }
  // The engine (gear leg, display) handed to drawer `name`, in call order:
  // the switches take it second, the others first.
  static std::vector<int> firsts(const std::string& name) {
    const size_t k = name == "update_dashbool" ? 1 : 0;
    std::vector<int> out;
    for (const call& c : calls)
      if (c.text.rfind(name + "(", 0) == 0) out.push_back((int)c.args[k]);
    return out;
  }
};

TEST_F(LegacySlotLoop, EachTypeReachesItsDrawer) {
  flt[0].TR_roll_ind_deg = 20;
  flt[0].TR_hdng_ind_deg = 3;
  flt[0].slip_ind_deg = 5;
  flt[0].com_ind_mag = 90;
  flt[0].g_nrml = 1;
  flt[0].vacuum = 0.8f;
  flt[0].stall_warning = 1;
  nav.OM_lit = 1;
  mnw.delay_dragging = 1;
  mnw.locl_time = 3600;
  struct row {
    std::vector<int> types;
    const char* want;  // the first call of the pass
  };
  const row rows[] = {
      {{0}, "OGL_string(6,-16,-4,N401TF,9999,100)"},
      {{1, 8, 10, 21, 24, 30, 37, 38, 369, 370, 387, 389, 393, 396, 398, 403, 414, 417, 422, 433, 436, 438, 439,
        446, 450, 455, 457, 459, 466, 473},
       "update_dashbool(-1,0)"},
      {{9, 31, 32, 33, 34, 35, 411, 413, 447}, "update_dashbool(-1,0)"},
      {{22, 23}, "update_dashbool(-1,67)"},
      {{39, 46, 375}, "update_rhe()"},
      {{47, 48, 49, 50, 51, 52, 53, 54, 56, 61, 458}, "update_econs(0,76)"},
      {{55}, "update_econs(0,49)"},
      {{62, 65, 453}, "update_flaps()"},
      {{66, 73}, "update_trims(-1,1)"},
      {{74, 88}, "update_airspeed()"},
      {{89, 378, 437}, "update_AOA()"},
      {{90, 93, 448, 460}, "update_arthoriz()"},
      {{94, 100}, "update_altitude()"},
      {{101}, "plot_INS_needle(0,0,110,9)"},
      {{102}, "plot_INS_needle(0,0,3,10)"},
      {{103, 105}, "plot_INS_handle(-5,0,0)"},
      {{106}, "plot_solid_tape(1,-3,2,90)"},
      {{107}, "plot_solid_tape(1,-1,7,90)"},
      {{108}, "plot_solid_tape(1,8,4,90)"},
      {{109, 121, 479}, "update_DG_HSI()"},
      {{122, 130, 440}, "update_VVI()"},
      {{131, 480, 482}, "update_VOR_GS(0)"},
      {{132, 481, 483}, "update_VOR_GS(1)"},
      {{133, 156}, "update_RMI_ADF()"},
      {{166, 184, 451, 452, 484}, "update_EFIS_element()"},
      {{185, 187, 331, 333, 371, 373}, "update_EFIS_map()"},
      {{188}, "update_orb_prim()"},
      {{189}, "update_orb_horz()"},
      {{190}, "update_orb_vert()"},
      {{191, 435}, "update_HITS(0)"},
      {{192}, "update_EFIS_mode()"},
      {{193, 205}, "update_ECAM_display()"},
      {{206, 210}, "update_ECAM_mode()"},
      {{211, 212}, "update_rad_audiopanel()"},
      {{213, 214}, "plot_INS_handle(-11,0,0)"},
      {{215}, "update_navcomadf(0,1,0,0,0)"},
      {{216}, "update_navcomadf(0,1,0,0,1)"},
      {{217}, "update_navcomadf(1,1,0,0,0)"},
      {{218}, "update_navcomadf(1,1,0,0,1)"},
      {{220}, "update_navcomadf(0,0,1,0,1)"},
      {{222}, "update_navcomadf(1,0,1,0,1)"},
      {{224}, "update_navcomadf(0,1,1,0,1)"},
      {{226}, "update_navcomadf(1,1,1,0,1)"},
      {{227}, "update_navcomadf(2,0,0,1,0)"},
      {{228}, "update_navcomadf(2,0,0,1,1)"},
      {{230}, "update_navcomadf(3,0,0,1,1)"},
      {{231, 474}, "update_navcomadf(0,1,1,1,1)"},
      {{232, 234}, "update_GPS(0)"},
      {{235, 238, 454}, "update_DME()"},
      {{239, 241, 475}, "update_xpndr(0)"},
      {{242, 293, 399, 402, 441, 444}, "update_otto()"},
      {{294}, "update_eng_asi(294,0,0,0,0)"},
      {{321}, "update_eng_asi(321,0,0,0,0)"},
      {{464}, "update_eng_asi(464,0,0,0,0)"},
      {{322}, "update_eng_asi(322,0,0,0,0)"},
      {{323}, "update_eng_asi(323,0,0,0,0)"},
      {{324, 328, 412, 404, 410, 465}, "update_mini_eng(0)"},
      {{329}, "plot_INS_needle(0,0,-73,59)"},
      {{330}, "plot_clear_tape(0,1,-13,9,0,57,-999,1,0.5,1,20,2,0,110)"},
      {{332}, "update_lightning_detector()"},
      {{334, 336}, "update_radalt()"},
      {{337, 397}, "update_totenergy()"},
      {{338}, "plot_INS_needle(0,0,0,52)"},
      {{339}, "plot_INS_handle(0,0,0)"},
      {{340, 341}, "plot_INS_needle(0,0,30,35)"},
      {{343, 346}, "update_timer()"},
      {{347, 350}, "update_fuel(0)"},
      {{351, 353}, "update_thermo()"},
      {{355, 359, 367, 376, 360, 366, 386}, "update_annunciator(0)"},
      {{368}, "update_annunciator(-1)"},
      {{374, 390}, "update_FMS()"},
      {{380, 385}, "update_rocket(0,-1,0.04)"},
      {{418, 421}, "update_cabin_press()"},
      {{449}, "update_water_quan()"},
      {{476}, "update_but_knots_mach(0)"},
      {{477}, "update_planet()"},
      {{478}, "update_heading_bug()"},
  };
  for (const row& r : rows)
    for (int type : r.types) {
      calls.clear();
      slots({type});
      OLD_ins_loop();
      ASSERT_FALSE(calls.empty()) << type;
      EXPECT_EQ(calls[0].text, r.want) << type;
    }
  // 354: the hour meter's four drums.
  calls.clear();
  slots({354});
  OLD_ins_loop();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text.rfind("plot_solid_tape_group(-15,-6,", 0), 0u) << calls[0].text;
  EXPECT_EQ(calls[0].args[3], 4);

  // Types without a legacy instrument call nothing and say nothing.
  for (int type = -20; type <= 610; type++) {
    const bool none = type < 0 || (type >= 157 && type <= 165) || type == 310 || type == 391 || type == 392 ||
                      type == 434 || type > 484;
    if (!none) continue;
    calls.clear();
    slots({type});
    gl_record::start();
    OLD_ins_loop();
    EXPECT_TRUE(calls.empty()) << type;
    EXPECT_TRUE(gl_record::got().prims.empty()) << type;
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(LegacySlotLoop, FamilyCountersBindInSlotOrder) {
  struct row {
    const char* what;
    int engines;
    std::vector<int> types;
    const char* drawer;
    std::vector<int> want;
  };
  const row rows[] = {
      {"five throttles on four engines", 4, {47, 48, 47, -1, 48, 47}, "update_econs", {0, 1, 2, 3, 0}},
      {"throttle, mixture, throttle", 4, {47, 51, 47}, "update_econs", {0, 0, 1}},
      {"seven gear lights", 4, {22, 23, 22, 23, 22, 23, 22}, "update_dashbool", {67, 68, 69, 70, 71, 72, 67}},
      {"three HITS and a guide", 2, {191, 435, 191, 191}, "update_HITS", {0, 0, 1, 0}},
      {"generators on three engines", 3, {31, 31, 31, 31}, "update_dashbool", {0, 1, 2, 0}},
      {"square gauges per kind", 2, {324, 325, 324, 324}, "update_mini_eng", {0, 0, 1, 0}},
      {"annunciators per kind", 2, {360, 361, 360}, "update_annunciator", {0, 0, 1}},
      {"no engines count instances", 0, {47, 47, 47}, "update_econs", {0, 1, 2}},
      // A ninth instance on an aircraft without engines would pass the
      // drawers' eight-engine arrays: it is left out.
      {"no engines, past eight", 0, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47}, "update_econs", {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const row& r : rows) {
    SetUp();
    veh[0].num_engines = r.engines;
    slots(r.types);
    OLD_ins_loop();
    EXPECT_EQ(firsts(r.drawer), r.want) << r.what;
  }
  // Engine gauges step to the next engine that suits them.
  SetUp();
  veh[0].num_engines = 3;
  veh[0].engn_type[0] = veh[0].engn_type[1] = 4;
  veh[0].engn_type[2] = 0;
  slots({294, 294});
  OLD_ins_loop();
  EXPECT_EQ(calls.size(), 2u);
  for (const call& c : calls) EXPECT_EQ(c.args[3], 2) << c.text;
}

TEST_F(LegacySlotLoop, SlotContextAndItsEnd) {
  mnw.win_x = 100;
  mnw.win_y = 50;
  mnw.look_up = 20;
  slots({47, 47});
  veh[0].ins_x[0] = 10.4f;
  veh[0].ins_y[0] = 30;
  veh[0].ins_size[1] = NAN;  // a damaged scale is taken as 1
  veh[0].ins_type[200] = 47;  // past the legacy panel's slots
  drawers_move_origin = true;
  OLD_ins_loop();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(calls[0].win_x, 110.4f);
  EXPECT_FLOAT_EQ(calls[0].win_y, 60);
  EXPECT_FLOAT_EQ(calls[1].win_x, 100);
  EXPECT_FLOAT_EQ(calls[1].size, 1);
  EXPECT_EQ(ins_index, 1);
  EXPECT_EQ(ins_size, 1.0f);
  EXPECT_FLOAT_EQ(mnw.win_x, 100);
  EXPECT_FLOAT_EQ(mnw.win_y, 50);
}

TEST_F(LegacySlotLoop, ChronometerReadsTheLocalTime) {
  mnw.locl_date_jan1 = 0;
  mnw.locl_time = 13 * 3600 + 7 * 60 + 30;
  slots({342});
  OLD_ins_loop();
  std::vector<int> shown;
  std::vector<float> hands;
  for (const call& c : calls) {
    if (c.text.rfind("OGL_number(45,", 0) == 0) {
      EXPECT_EQ(c.args[4], 2);
      EXPECT_EQ(c.args[7], 114);
      shown.push_back((int)std::trunc(c.args[3] + 0.5f));
    }
    if (c.text.rfind("plot_INS_needle(", 0) == 0) hands.push_back(c.args[2]);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 13, 7}));
  EXPECT_EQ(hands, (std::vector<float>{393.75f, 45, 180}));
}

TEST_F(LegacySlotLoop, SpeedTrendCompassMaskAndStallLamp) {
  // The trend: only the cross-bar on the first pass, then 4 s of the rate.
  mnw.win_x = 200;
  mnw.win_y = 300;
  slots({445});
  auto trend = [&](float kts) {
    flt[0].v_ind_kts = kts;
    gl_record::start();
    OLD_ins_loop();
    const auto& p = gl_record::got().prims;
    EXPECT_EQ(p.size(), 2u);
    return p.size() == 2 ? p[1].v[0].y - 0.5f - 300 : -999.0f;
  };
  EXPECT_FLOAT_EQ(trend(100), 0);
  EXPECT_NEAR(trend(100.04f), 8, 1e-2);
  EXPECT_NEAR(trend(100.44f), 62, 1e-3);
  EXPECT_NEAR(trend(99.0f), -62, 1e-3);

  // The compass window's mask over the card.
  slots({106});
  gl_record::start();
  OLD_ins_loop();
  const auto q = panel_fixture::quads();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_FLOAT_EQ(q[0][0].x, 200 - 24);
  EXPECT_FLOAT_EQ(q[0][0].y, 300 - 4);
  EXPECT_FLOAT_EQ(q[0][2].x, 200 + 18);
  EXPECT_FLOAT_EQ(q[0][2].y, 300 + 8);
  EXPECT_FLOAT_EQ(q[0][0].s * 512, 176);
  EXPECT_FLOAT_EQ(q[0][2].s * 512, 336);
  EXPECT_FLOAT_EQ(q[0][2].t * 512, 40);
  EXPECT_EQ(o_tex[0], 474);

  // The stall lamp needs a bus above 0.1.
  flt[0].stall_warning = 1;
  slots({339});
  for (auto [volts, lit] : std::vector<std::pair<float, size_t>>{{0.1f, 0}, {0.2f, 1}}) {
    calls.clear();
    flt[0].ENGN_bat_volt[0] = volts;
    OLD_ins_loop();
    EXPECT_EQ(calls.size(), lit) << volts;
  }
}

TEST_F(LegacySlotLoop, StarterAndMuteButtons) {
  // Two keys and the hold-to-start button on three engines: the button
  // starts engine 2, with the bus dead.
  veh[0].num_engines = 3;
  set.battery = 0;
  flt[0].ENGN_bat_volt[0] = 0;
  slots({34, 34, 36});
  veh[0].ins_x[2] = 400;
  veh[0].ins_y[2] = 300;
  mnw.mx = 405;
  mnw.my = 295;
  mnw.now_dragging = 1;
  std::memset(set.start_time, 0, sizeof set.start_time);
  OLD_ins_loop();
  EXPECT_EQ(firsts("update_dashbool"), (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(set.start_time[2], 100 + 2 * 0.02f);
  EXPECT_FLOAT_EQ(set.start_time[0], 0);
  EXPECT_EQ(mnw.cursor_type, 10);

  // A click on the beacon mute silences the marker audio; the gear mute
  // stays as it was.
  SetUp();
  nav.marker_audio_working = nav.gear_audio_working = 1;
  slots({377, 379});
  veh[0].ins_x[1] = 100;
  mnw.mx = mnw.my = 3;
  mnw.mouse_clicked = 1;
  OLD_ins_loop();
  EXPECT_EQ(nav.marker_audio_working, 0);
  EXPECT_EQ(nav.gear_audio_working, 1);
}

}  // namespace
