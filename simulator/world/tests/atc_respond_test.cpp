// The controllers' answers to each request, and the approach vectors, on
// the fixture world with the transmissions recorded and the draws scripted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atc.h"
#include "simulator/world/tests/atc_support.h"

namespace {

using atc_support::kOpen;
using atc_support::scripted_rand;
using atc_support::spoken;

struct place_call {
  int p;
  float psi, x, y, z, v;
};
std::vector<place_call> placed;
int loads = 0;

class AtcAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    atc_support::reset_controllers();
    flt[1] = flt_struct();
    placed.clear();
    loads = 0;
    ATC_set_hooks({[](int) { return ++loads; },
                   [](int p, float, float psi, float, float x, float y, float z, float v, int) {
                     placed.push_back({p, psi, x, y, z, v});
                     flt[p].dob_x = x;
                     flt[p].dob_z = z;
                     flt[p].psi = psi;
                   }});
    runway(0, &ax_, &az_);
  }
  // Local x, z of airport a's first runway.
  void runway(int a, double* x, double* z) {
    double y;
    atc_support::local_xyz(vec_apt[a].rwy[0].lat, vec_apt[a].rwy[0].lon, vec_apt[a].h, x, &y, z);
  }
  // The aircraft dist_nm due south of Alpha Field's runway, at ele metres.
  void south_of_alpha(double dist_nm, double ele) {
    atc_support::place_user(ax_, az_ + dist_nm * con.nmtomtrs, ele);
  }
  std::string ask(const std::string& request) {
    spoken.clear();
    controller_respond(request);
    return spoken.size() == 1 ? spoken[0] : "<" + std::to_string(spoken.size()) + " calls>";
  }
  void file_plan() {
    fpl.onfile = 1;
    fpl.activated = 1;
    atc.plan_phase = 5;
  }
  double ax_ = 0.0, az_ = 0.0;
};

using ControllerAnswers = AtcAnswers;

TEST_F(ControllerAnswers, EachRequestGetsItsAnswer) {
  struct row {
    const char* request;
    std::function<void()> setup;
    std::string expect;
    bool plan_kept;
  } rows[] = {
      {"request TAXAlpha Field", [] {}, "taxi runway 2 7.", true},
      {"request TAKAlpha Field", [] {}, "fly runway heading cleared for take off runway 2 7.", true},
      // Pointing straight at the field: no difference is a left turn.
      {"request VECAlpha Field", [] { flt[0].psi_mag_act = 0.0f; },
       "turn left heading 3 6 0 vectors Alpha Field. They are about 10 miles from your current position.", true},
      {"request VECAlpha Field", [] { flt[0].psi_mag_act = 350.0f; },
       "turn right heading 3 6 0 vectors Alpha Field. They are about 10 miles from your current position.", true},
      {"request VECAlpha Field",
       [] {
         env.mag_var = 12.0f;
         flt[0].psi_mag_act = 0.0f;
       },
       "turn right heading 0 1 0 vectors Alpha Field. They are about 10 miles from your current position.", true},
      {"request LANAlpha Field",
       [] {
         atm.set_wind_dir_mag[0] = 268.7f;
         atm.set_wind_spd_kts[0] = 12.9f;
       },
       "Wind 2 7 0 at 12, cleared to land runway 2 7 Alpha Field.", true},
      {"WIN", [] {}, "Wind calm.", true},
      {"ALT", [] {}, "altimeter 2992.", true},
      {"MIS", [] {}, "understand missed approach. Hold as published. Say intentions when able.", false},
      // The heliport lies nearer but cannot take the aircraft.
      {"DEC", [] { flt[0].psi_mag_act = 0.0f; },
       "squawk 7 7 0 0 turn left heading 3 6 0 vectors Alpha Field, they are about 10 miles from your "
       "current position.",
       false},
      {"NONSENSE", [] {}, "say again please", true},
  };
  for (const row& r : rows) {
    atc_support::build_world();
    south_of_alpha(10.0, 1000.0);
    flt[0].psi_mag_act = 180.0f;
    file_plan();
    atm.vis_rep = 40000.0f;
    r.setup();
    EXPECT_EQ(ask(r.request), kOpen + r.expect) << r.request;
    EXPECT_EQ(fpl.onfile == 1, r.plan_kept) << r.request;
  }
}

TEST_F(ControllerAnswers, AFacilityNotInTheWorldIsAskedAgainAndEndsTheVectors) {
  south_of_alpha(10.0, 1000.0);
  for (const char* request : {"request VECNowhere", "request ILSNowhere", "request TAX"}) {
    atc.vectors_in_progress = 1;
    EXPECT_EQ(ask(request), std::string(kOpen) + "say again please") << request;
    EXPECT_EQ(atc.vectors_in_progress, 0) << request;
  }
}

TEST_F(ControllerAnswers, EmergencyWithoutALandAirportInTheRegion) {
  for (int only_heliport : {1, 0}) {
    atc_support::build_world();
    south_of_alpha(10.0, 1000.0);
    file_plan();
    if (only_heliport) {
      apt_lcl_to_wrl[0] = 3;
      apt_lcl_max = 0;
    } else {
      vec_apt.clear();
      apt_lcl_max = -1;
    }
    EXPECT_EQ(ask("DEC"), std::string(kOpen) + "squawk 7 7 0 0 I am unable to find a suitable field near you.");
    EXPECT_EQ(fpl.onfile, 0);
  }
}

TEST_F(ControllerAnswers, TwoAirportsOfOneNameAnswerForTheLowerIndex) {
  south_of_alpha(30.0, 1000.0);  // the second Alpha Field lies 0.5 degrees north of the first
  EXPECT_NE(ask("request VECAlpha Field").find("about 30 miles"), std::string::npos) << spoken[0];
}

TEST_F(ControllerAnswers, RunwayLightsBrighterAndDimmer) {
  const std::string up = "BRI", down = "DIM", ok = "OK how does this look?";
  ren.lite_rat_on = 1.0f;
  ren.apt_lite_rat = 0.5f;
  const struct {
    std::string request, expect;
    float after;
  } steps[] = {{up, ok, 0.75f},
               {up, ok, 1.0f},
               {up, "the lights are already on at max!", 1.0f},
               {down, ok, 0.75f},
               {down, ok, 0.5f},
               {down, "they are as dim as they will go!", 0.5f}};
  for (const auto& s : steps) {
    EXPECT_EQ(ask(s.request), kOpen + s.expect);
    EXPECT_FLOAT_EQ(ren.apt_lite_rat, s.after);
  }
  // By day in good visibility the tower is not running them; under a low
  // overcast or in poor visibility it is.
  ren.lite_rat_on = 0.0f;
  EXPECT_EQ(ask(up), std::string(kOpen) + "we are not running the lights right now.");
  EXPECT_FLOAT_EQ(ren.apt_lite_rat, 0.5f);
  atm.cld_type[0] = 5;
  atm.base_h_MSL[0] = vec_apt[0].h + 1900.0f * con.fttomtrs;
  EXPECT_EQ(ask(up), kOpen + ok);
  atm.cld_type[0] = 0;
  atm.vis_rep = 4.9f * con.nmtomtrs;
  EXPECT_EQ(ask(up), kOpen + ok);
}

TEST_F(ControllerAnswers, CarrierAndFrigate) {
  south_of_alpha(10.0, 1000.0);
  file_plan();
  env.boat_x[0] = 5.0e6f;  // outside the region
  EXPECT_EQ(ask("CAR"), std::string(kOpen) +
                            " I could not find any carriers in the area! You might head over to the ocean for "
                            "this...");
  EXPECT_EQ(fpl.onfile, 1);

  env.boat_x[1] = (float)flt[0].dob_x;
  env.boat_z[1] = (float)(flt[0].dob_z - 20.0 * con.nmtomtrs);
  env.boat_psi[1] = 93.0f;
  flt[0].psi_mag_act = 0.0f;
  set.drawboats = 0;
  EXPECT_EQ(ask("FRI"), std::string(kOpen) +
                            "turn left heading 3 6 0 vectors for the nearest frigate, he is 20 miles from your "
                            "current position, heading 0 9 0 degrees at 19 knots.");
  EXPECT_EQ(set.drawboats, 1);
  EXPECT_EQ(fpl.onfile, 0);
}

TEST_F(ControllerAnswers, TankerIsLoadedAndPlacedOnceThenFollowed) {
  south_of_alpha(10.0, 1000.0);
  std::strcpy(set.acf_path_ref_airforce, "Aircraft:Tanker 10:Tanker 10.acf");
  std::memset(veh[1].path, 0, sizeof veh[1].path);
  set.ref_v_ktas = 310.0f;
  set.ref_alt_ft = 24000.0f;
  flt[0].psi_mag_act = 0.0f;
  // r1 0 puts it 10 nm north, r2 at 0.5 straight ahead, r3 a quarter turn.
  scripted_rand = {0, 16384, 8192};
  EXPECT_EQ(ask("TAN"), std::string(kOpen) +
                            "turn left heading 3 6 0 vectors for the nearest tanker, he is 10 miles from your "
                            "current position, heading 0 9 0 degrees at 310 knots true at flight level 240.");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(loads, 1);
  EXPECT_NEAR(placed[0].y, 25000.0f * con.fttomtrs, 0.01f);
  EXPECT_NEAR(placed[0].v, 400.0f * con.ktstomsc, 0.01f);

  flt[1].dob_x += 5.0 * con.nmtomtrs;  // it flew on east
  const std::string second = ask("TAN");
  EXPECT_EQ(placed.size(), 1u);
  EXPECT_EQ(loads, 1);
  EXPECT_NE(second.find("turn right heading 0 2 5 vectors for the nearest tanker, he is 11 miles"),
            std::string::npos)
      << second;
}

// ---- approach vectors --------------------------------------------------------------------

class ApproachVectors : public AtcAnswers {
 protected:
  void SetUp() override {
    AtcAnswers::SetUp();
    fpl.cruise_alt = 12000;
    flt[0].AV_sig_kts = 150.0f;
  }
};

TEST_F(ApproachVectors, JoiningCircle) {
  // Course 090: the aircraft 20 nm west of the navaid, exactly on the line.
  atc_support::place_user(-20.0 * con.nmtomtrs, 0.0, 3000.0);
  approach_solution s = approach_vector(0.0, 0.0, 0.0, 90);
  const double gate_x = -9.0 * con.nmtomtrs;
  EXPECT_NEAR(s.circ_rad, 2.75 * con.nmtomtrs, 0.5);
  EXPECT_NEAR(s.center_x, gate_x, 0.5);                 // beside the gate ...
  EXPECT_NEAR(s.center_z, 1.1 * s.circ_rad, 0.5);       // ... on the course + 90 side (south)
  // Slow and fast aircraft get the smallest and the largest circle.
  for (const auto& c : {std::pair<float, double>{80.0f, 1.5}, {250.0f, 4.0}}) {
    flt[0].AV_sig_kts = c.first;
    EXPECT_NEAR(approach_vector(0.0, 0.0, 0.0, 90).circ_rad, c.second * con.nmtomtrs, 0.5) << c.first;
  }
}

TEST_F(ApproachVectors, AltitudeBandsAndTheTerrainFloor) {
  const struct {
    double dist_nm, field_ft, terrain_m;
    int cruise, expect;
  } rows[] = {
      {50.0, 400.0, 0.0, 12000, 10500},   // 400 + 10,000 rounded to 500
      {12.0, 0.0, 900.0, 12000, 4500},    // 4,000, raised to 900 m + 1,500 ft
      {120.0, 0.0, 0.0, 12000, 12000},    // beyond the bands: the cruise altitude
      {20.0, 0.0, 0.0, 5000, 5000},       // never above the cruise altitude
      // No cruise altitude filed: the bands uncapped and beyond them the
      // present altitude (5,000 m), rather than 0 sending the aircraft down
      // to the terrain floor.
      {20.0, 0.0, 0.0, 0, 6000},
      {40.0, 400.0, 0.0, 0, 10500},
      {120.0, 0.0, 0.0, 0, 16500},
  };
  for (const auto& r : rows) {
    fpl.cruise_alt = r.cruise;
    atc_support::place_user(0.0, r.dist_nm * con.nmtomtrs, 5000.0);
    flt[0].terrain_y_cg = (float)r.terrain_m;
    EXPECT_EQ(approach_vector(0.0, 0.0, r.field_ft * con.fttomtrs, 360).alt_des_ft, r.expect) << r.dist_nm;
  }
}

TEST_F(ApproachVectors, UsesTheNavaidsElevationNotItsCurvedLocalHeight) {
  // A navaid far from the region's reference point sits lower in the local
  // frame than its elevation: the bands still count from its elevation.
  vec_nav[0].lat = 34.9f;
  double x, y, z;
  atc_support::local_xyz(vec_nav[0].lat, vec_nav[0].lon, vec_nav[0].h, &x, &y, &z);
  atc_support::place_user(x, z + 50.0 * con.nmtomtrs, 5000.0);
  controller_respond("request ILSAlpha ILS 27");
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_NE(spoken[0].find("descend and maintain 10500 feet"), std::string::npos) << spoken[0];
}

TEST_F(ApproachVectors, FirstCallThenPacedRepeatsAndQuietStretches) {
  south_of_alpha(25.0, 5000.0 * con.fttomtrs);
  flt[0].psi_mag_act = 0.0f;
  scripted_rand = {0};  // next vector 20 s on
  const std::string first = ask("request ILSAlpha ILS 27");
  EXPECT_EQ(first.rfind(kOpen, 0), 0u);
  EXPECT_NE(first.find("climb and maintain 6500 feet vectors Alpha ILS 27, if you would like another "
                       "approach instead just tell me."),
            std::string::npos)
      << first;
  EXPECT_EQ(atc.vectors_in_progress, 1);
  EXPECT_EQ(atc.command_string, "request ILSAlpha ILS 27");

  // The flight loop's repeat before the time set: silence.
  mnw.totl_time += 19.0f;
  EXPECT_EQ(ask(atc.command_string), "<0 calls>");

  // Due: the heading moved exactly 10 degrees and the altitude is held, so
  // the frequency carries someone else's call instead.
  mnw.totl_time += 2.0f;
  atc_support::place_user(flt[0].dob_x, flt[0].dob_z, 6500.0 * con.fttomtrs);
  atc_mod.old_hdg_des_ma += 10;
  const int hdg = atc_mod.old_hdg_des_ma;
  const std::string quiet = ask(atc.command_string);
  EXPECT_EQ(hdg, atc_mod.old_hdg_des_ma);
  EXPECT_EQ(quiet.rfind(kOpen, 0), std::string::npos) << quiet;

  // Due again, the heading 20 degrees off and the altitude held: the turn
  // alone, its digits closed by the full stop.
  mnw.totl_time += 41.0f;
  atc_mod.old_hdg_des_ma = hdg + 20;
  const std::string turn = ask(atc.command_string);
  EXPECT_NE(turn.find(" heading "), std::string::npos) << turn;
  EXPECT_EQ(turn.find("maintain"), std::string::npos) << turn;
  ASSERT_GE(turn.size(), 2u);
  EXPECT_EQ(turn.substr(turn.size() - 2, 1).find_first_of("0123456789"), 0u) << turn;
  EXPECT_EQ(turn.back(), '.') << turn;

  // A new request from the menu (which clears the vectors) is answered at once.
  atc.vectors_in_progress = 0;
  mnw.totl_time += 1.0f;
  EXPECT_NE(ask("request ILSAlpha ILS 27").find("vectors Alpha ILS 27,"), std::string::npos);
}

TEST_F(ApproachVectors, EstablishedOnTheLocalizerIsHandedToTheTower) {
  // 10 nm east of Alpha's localizer on its course 270, heading west.
  double x, y, z;
  atc_support::local_xyz(vec_nav[0].lat, vec_nav[0].lon, vec_nav[0].h, &x, &y, &z);
  atc_support::place_user(x + 10.0 * con.nmtomtrs, z, 900.0);
  flt[0].psi = 268.0f;
  atc.plan_apt_wrl = 9;
  atc.vectors_in_progress = 1;
  atc.command_string = "request ILSAlpha ILS 27";
  EXPECT_EQ(ask(atc.command_string),
            std::string(kOpen) + "intercept localizer altimeter 2992 cleared Alpha ILS 27 contact tower.");
  EXPECT_EQ(atc.vectors_in_progress, 0);
  EXPECT_EQ(atc.plan_phase, 7);
  EXPECT_EQ(atc.waiting_new_frq, 1);
  EXPECT_EQ(atc.plan_apt_wrl, 0);
  EXPECT_EQ(fpl.onfile * fpl.activated, 1);

  // With no airport in the region the vectors end and no plan is put on file.
  reset_atc_module();
  atc = atc_struct();
  fpl = fpl_struct();
  std::strcpy(atc.callsign_for_us, "Jumbo-400");
  atc.plan_apt_wrl = 5;
  apt_lcl_max = -1;
  atc.vectors_in_progress = 1;
  ask("request ILSAlpha ILS 27");
  EXPECT_EQ(atc.vectors_in_progress, 0);
  EXPECT_EQ(fpl.onfile, 0);
  EXPECT_EQ(atc.plan_phase, 0);
  EXPECT_EQ(atc.plan_apt_wrl, 5);
}

TEST_F(ApproachVectors, PrecisionRadarCallsAndTheEndOnTheGround) {
  double x, y, z;
  atc_support::local_xyz(vec_nav[2].lat, vec_nav[2].lon, vec_nav[2].h, &x, &y, &z);
  const double h = vec_nav[2].h;
  const double d = 2.0 * con.nmtomtrs;
  flt[0].psi = 270.0f;
  flt[0].psi_mag_act = 270.0f;
  const struct {
    double glide_deg;
    const char* call;
  } rows[] = {{1.9, ", well below glide path."},
              {2.6, ", slightly below glide path."},
              {3.0, ", on glide path."},
              {3.9, ", slightly above glide path."},
              {4.5, ", well above glide path."}};
  for (const auto& r : rows) {
    atc_support::place_user(x + d, z, h + d * std::tan(r.glide_deg * M_PI / 180.0));
    atc.vectors_in_progress = 1;
    mnw.totl_time += 100.0f;
    EXPECT_EQ(ask("request PARAlpha glide slope 27"), std::string(kOpen) + "heading is OK" + r.call);
  }
  // Right of the course line: a corrected heading twice the offset.
  atc_support::place_user(x + d, z - 0.1 * con.nmtomtrs, h + d * 0.0524);
  mnw.totl_time += 100.0f;
  EXPECT_EQ(ask("request PARAlpha glide slope 27").rfind(std::string(kOpen) + "turn left heading 2 6", 0), 0u)
      << spoken[0];

  const struct {
    int draw;
    const char* end;
  } ends[] = {{0, "good job."}, {32767, "I have not done that in a while!"}};
  for (const auto& e : ends) {
    atc_support::place_user(x + d, z, 0.0);
    atc.vectors_in_progress = 1;
    atc.waiting_new_frq = 1;
    mnw.totl_time += 100.0f;
    scripted_rand = {0, e.draw};
    EXPECT_EQ(ask("request PARAlpha glide slope 27"), std::string(kOpen) + e.end);
    EXPECT_EQ(atc.vectors_in_progress, 0);
    EXPECT_EQ(atc.plan_phase, 8);
    EXPECT_EQ(atc.waiting_new_frq, 0);
  }
  // The first answer names the glide slope by its first 8 characters.
  atc_support::place_user(x + 30.0 * con.nmtomtrs, z, 2000.0);
  atc.vectors_in_progress = 0;
  EXPECT_NE(ask("request PARAlpha glide slope 27").find(" vectors Alpha gl, if you"), std::string::npos)
      << spoken[0];
}

}  // namespace
