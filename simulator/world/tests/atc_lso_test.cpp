// The landing signal officer's calls around a carrier whose angled deck
// points north (ship's heading 8 degrees).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/world/atc.h"
#include "simulator/world/tests/atc_support.h"

namespace {

using atc_support::spoken;

class CarrierCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    atc_support::reset();
    atc_support::build_world();
    atc = atc_struct();
    flt[0] = flt_struct();
    veh[0].has_collective = 0;
    env.boat_x[0] = 1000.0f;
    env.boat_y[0] = 0.0f;
    env.boat_z[0] = 2000.0f;
    env.boat_psi[0] = 8.0f;
    flt[0].psi = 0.0f;
    flt[0].alpha = 8.0f;
  }
  // The aircraft dist_nm south of the deck on a glide path of gs degrees,
  // left_deg left of the centre line as seen from the deck.
  void fly(double dist_nm, double gs, double left_deg = 0.0) {
    const double d = dist_nm * con.nmtomtrs;
    flt[0].dob_x = env.boat_x[0] - d * std::sin(left_deg * M_PI / 180.0);
    flt[0].dob_z = env.boat_z[0] + d * std::cos(left_deg * M_PI / 180.0);
    flt[0].dob_y = env.boat_y[0] + 17.0 + d * std::tan(gs * M_PI / 180.0);
  }
  std::string pulse() {
    spoken.clear();
    LSO_respond();
    return spoken.empty() ? "" : spoken.size() == 1 ? spoken[0] : "<several>";
  }
  const std::string ball = "Call the ball, I L S 1 0 8 point 0 0, heading 3 6 0";
};

TEST_F(CarrierCalls, BallCallOncePerPassThroughTheGroove) {
  fly(2.0, 7.0);
  EXPECT_EQ(pulse(), ball);
  EXPECT_EQ(pulse(), "Power Off");  // corrections from the next pulse on
  EXPECT_EQ(pulse(), "Power Off");
  fly(2.0, 12.0);  // out of the groove (a go-around) ...
  EXPECT_EQ(pulse(), "");
  EXPECT_EQ(atc.car_in_groove, 0);
  fly(1.5, 3.5);  // ... and back
  EXPECT_EQ(pulse(), ball);
}

TEST_F(CarrierCalls, CallsByGlidePathAngleOfAttackAndLineUp) {
  const struct {
    double dist_nm, gs, left_deg;
    float alpha;
    const char* call;
  } rows[] = {
      {0.24, 7.0, 0.0, 8.0f, "Wave Off!"},       {0.24, 1.5, 0.0, 8.0f, "Wave Off!"},
      {0.26, 7.0, 0.0, 8.0f, "Power Off"},       {0.2, 4.0, 0.0, 5.0f, "Attitude!"},
      {0.2, 4.0, 0.0, 6.0f, ""},                 {0.2, 4.0, 0.0, 13.0f, ""},
      {1.0, 1.5, 0.0, 8.0f, "Power"},            {1.0, 4.0, 0.0, 5.0f, "Power Off"},
      {1.0, 4.0, 0.0, 13.0f, "Power"},           {1.0, 4.0, 5.0, 8.0f, "Right for line up"},
      {1.0, 4.0, -5.0, 8.0f, "Come left"},       {1.0, 4.0, 2.0, 8.0f, ""},
      // At the limits nothing is flagged: just inside the glide path band,
      // and an angle of attack of exactly 6 or 12.
      {1.0, 2.01, 0.0, 8.0f, ""},                {1.0, 5.99, 0.0, 8.0f, ""},
      {1.0, 4.0, 0.0, 6.0f, ""},                 {1.0, 4.0, 0.0, 12.0f, ""},
  };
  for (const auto& r : rows) {
    atc.car_in_groove = 1;
    fly(r.dist_nm, r.gs, r.left_deg);
    flt[0].alpha = r.alpha;
    EXPECT_EQ(pulse(), r.call) << r.dist_nm << " nm, " << r.gs << " deg, AoA " << r.alpha;
  }
}

TEST_F(CarrierCalls, CarrierOutsideTheRegionIsSilentAndKeepsTheFlag) {
  env.boat_x[0] = 5.0e6f;
  for (int flag : {0, 1}) {
    atc.car_in_groove = flag;
    fly(1.0, 3.5);
    EXPECT_EQ(pulse(), "");
    fly(1.0, 20.0);
    EXPECT_EQ(pulse(), "");
    EXPECT_EQ(atc.car_in_groove, flag);
  }
}

TEST_F(CarrierCalls, HelicopterGetsOnlyTheBallCall) {
  veh[0].has_collective = 1;
  fly(1.0, 8.0);
  EXPECT_EQ(pulse(), ball);
  EXPECT_EQ(pulse(), "");
}

TEST_F(CarrierCalls, LandingHeadingBelowNorthIsSpokenFromThreeSixty) {
  env.boat_psi[0] = 5.0f;
  flt[0].psi = -3.0f;
  const double a = -3.0 * M_PI / 180.0;
  const double d = 1.0 * con.nmtomtrs;
  flt[0].dob_x = env.boat_x[0] - d * std::sin(a);
  flt[0].dob_z = env.boat_z[0] + d * std::cos(a);
  flt[0].dob_y = 17.0 + d * std::tan(3.5 * M_PI / 180.0);
  EXPECT_EQ(pulse(), "Call the ball, I L S 1 0 8 point 0 0, heading 3 5 7");
}

TEST_F(CarrierCalls, JudgesTheAircraftNotTheCamera) {
  // A chase view far behind and above: the viewpoint's offset is out of
  // the groove, the aircraft in it.
  atc.carr_dxyz[0] = 0.0f;
  atc.carr_dxyz[1] = 3000.0f;
  atc.carr_dxyz[2] = 300.0f;
  fly(1.0, 3.5);
  EXPECT_EQ(pulse(), ball);
}

}  // namespace
