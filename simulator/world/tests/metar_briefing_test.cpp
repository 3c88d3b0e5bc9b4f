// The weather file reader as the briefing tool runs it: cloud bases above
// the station, thinner cloud, the temperature as reported.
#include <gtest/gtest.h>

#include "simulator/world/tests/metar_fixture.h"

using namespace metar_fixture;

namespace {

TEST_F(MetarFile, BriefingGivesHeightsAboveTheStationAndTheReportedTemperature) {
  const float ft = 0.3048f;
  // The companion programs keep the database's feet: a station 3,281 ft high.
  const outputs o = decode("121753Z 25008KT 10SM FEW015 OVC250 15/10 A2990", 3281.0f);
  EXPECT_EQ(o.cld_type[0], 3);
  EXPECT_NEAR(o.cld_base[0], 1500 * ft, 0.01f);
  EXPECT_NEAR(o.cld_tops[0], 10000 * ft, 0.01f);  // never below 10,000 ft
  EXPECT_EQ(o.cld_type[1], 5);
  EXPECT_NEAR(o.cld_base[1], 25000 * ft, 0.01f);
  EXPECT_NEAR(o.cld_tops[1], 25000 * ft + 152.04f / ft, 0.05f);  // about 499 m thick
  EXPECT_EQ(o.temp, 15.0f);
  EXPECT_EQ(o.dewp, 10.0f);
  // A scattered layer is still kind 1 above 5,000 m of height.
  EXPECT_EQ(decode("SCT200", 3281.0f).cld_type[0], 1);
}

}  // namespace
