// Navigation and flight-plan access on a small fixture database: three
// navaids (two NDBs, a VOR), two airports (the second without runways) and
// two fixes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/plugins/av_plugin.h"
#include "simulator/io/plugins/nav_callbacks.h"

namespace {

vec_nav_struct navaid(int type, float lat, float lon, int frq, const char* id, const char* name) {
  vec_nav_struct n = zero_nav;
  n.type = type, n.lat = lat, n.lon = lon, n.frq = frq, n.h = 100.0f, n.psi_true = 15.0f;
  std::strncpy(n.nav_id, id, sizeof n.nav_id - 1);
  n.nav_name = name;
  return n;
}

class PluginNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    vec_nav = {navaid(2, 47.0f, -122.0f, 350, "BOX", "BOXWOOD NDB"),
               navaid(2, 47.2f, -122.2f, 360, "ELM", "ELMHURST NDB"),
               navaid(3, 47.0f, -122.0f + 2.0f / (60.0f * 0.68200f), 11030, "BOT", "BOTTOM VOR")};
    vec_apt.assign(2, zero_apt);
    std::memcpy(vec_apt[0].apt_id, "KXYZ", 4);
    vec_apt[0].apt_name = "FIRST FIELD";
    vec_apt[0].rwy.resize(1);
    vec_apt[0].rwy[0].lat = 47.5f, vec_apt[0].rwy[0].lon = -122.5f;
    std::memcpy(vec_apt[1].apt_id, "KXYY", 4);
    vec_apt[1].apt_name = "SECOND FIELD";
    vec_fix.assign(2, zero_fix);
    std::strcpy(vec_fix[0].fix_name, "ALPHA");
    vec_fix[0].lat = 47.0f + 1.0f / 60.0f, vec_fix[0].lon = -122.0f;
    std::strcpy(vec_fix[1].fix_name, "BRAVO");
    vec_fix[1].lat = 48.0f, vec_fix[1].lon = -121.0f;
    gNavigationSearched = false;
    std::memset(&nav.fms_type, 0, sizeof nav.fms_type);
    std::memset(&nav.fms_idstr, 0, sizeof nav.fms_idstr);
    std::memset(&nav.fms_index, 0, sizeof nav.fms_index);
  }
};

constexpr int32_t A = kAVAirportBase, F = kAVFixBase;

TEST_F(PluginNavigation, TheWalkVisitsNavaidsThenAirportsThenFixesAndEnds) {
  std::vector<int32_t> walk;
  for (int32_t r = AVGetFirstNavAid(); r != -1 && walk.size() < 20; r = AVGetNextNavAid(r)) walk.push_back(r);
  EXPECT_EQ(walk, (std::vector<int32_t>{0, 1, 2, A, A + 1, F, F + 1}));
  EXPECT_EQ(AVGetNextNavAid(-1), -1);
  testkit::logged([] { EXPECT_EQ(AVGetNextNavAid(3 << 24), -1) << "no such database"; });
  // an empty list is stepped over
  vec_apt.clear();
  walk.clear();
  for (int32_t r = AVGetFirstNavAid(); r != -1 && walk.size() < 20; r = AVGetNextNavAid(r)) walk.push_back(r);
  EXPECT_EQ(walk, (std::vector<int32_t>{0, 1, 2, F, F + 1}));
}

TEST_F(PluginNavigation, TypeRangesComeFromTheRunsOfEachType) {
  const struct {
    int type;
    int32_t first, last;
  } cases[] = {{AV_NAV_NDB, 0, 1},       {AV_NAV_VOR, 2, 2},  {AV_NAV_AIRPORT, A, A + 1},
               {AV_NAV_FIX, F, F + 1},   {AV_NAV_DME, -1, -1}, {AV_NAV_NDB | AV_NAV_VOR, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(AVFindFirstNavAidOfType(c.type), c.first) << c.type;
    EXPECT_EQ(AVFindLastNavAidOfType(c.type), c.last) << c.type;
  }
}

TEST_F(PluginNavigation, TheSearchTakesTheNearestMatchOrWithoutAPositionTheLastOne) {
  // no position: the last list searched that has a match, its last match
  EXPECT_EQ(AVFindNavAid(nullptr, nullptr, nullptr, nullptr, nullptr, AV_NAV_AIRPORT | AV_NAV_FIX), A + 1);
  // 1 nm north a fix, 2 nm east a VOR: the fix, though navaids come later
  float lat = 47.0f, lon = -122.0f + 0.0001f;
  EXPECT_EQ(AVFindNavAid(nullptr, nullptr, &lat, &lon, nullptr, AV_NAV_FIX | AV_NAV_VOR), F);
  // fragments anywhere in the identifier, case-sensitive; the frequency exactly
  EXPECT_EQ(AVFindNavAid(nullptr, "BO", nullptr, nullptr, nullptr, AV_NAV_NDB | AV_NAV_VOR), 2);
  EXPECT_EQ(AVFindNavAid(nullptr, "bo", nullptr, nullptr, nullptr, AV_NAV_NDB | AV_NAV_VOR), -1);
  int frq = 350;
  EXPECT_EQ(AVFindNavAid(nullptr, "BO", nullptr, nullptr, &frq, AV_NAV_NDB | AV_NAV_VOR), 0);
  // an airport without runways has no distance: with a position the other one wins
  lat = 10.0f, lon = 10.0f;
  EXPECT_EQ(AVFindNavAid("FIELD", nullptr, &lat, &lon, nullptr, AV_NAV_AIRPORT), A);
  const std::string long_text(600, 'A');
  testkit::logged([&] {
    EXPECT_EQ(AVFindNavAid(long_text.c_str(), nullptr, nullptr, nullptr, nullptr, AV_NAV_FIX), -1);
  });
}

TEST_F(PluginNavigation, DetailsOfEachDatabaseAndOfNone) {
  int type = 7;
  float la = 0, lo = 0, h = 0, hdg = 0;
  int frq = 0;
  char id[500], name[500], reg = 9;
  AVGetNavAidInfo(-1, &type, &la, &lo, &h, &frq, &hdg, id, name, &reg);
  EXPECT_EQ(type, 0);
  EXPECT_STREQ(id, "NTFND");
  EXPECT_STREQ(name, "NOT FOUND");
  AVGetNavAidInfo(2, &type, &la, &lo, &h, &frq, &hdg, id, name, &reg);
  EXPECT_EQ(type, AV_NAV_VOR);
  EXPECT_EQ(frq, 11030);
  EXPECT_STREQ(name, "BOTTOM VOR");
  AVGetNavAidInfo(A, &type, &la, &lo, nullptr, nullptr, nullptr, id, nullptr, nullptr);
  EXPECT_EQ(type, AV_NAV_AIRPORT);
  EXPECT_EQ(la, 47.5f);
  EXPECT_STREQ(id, "KXYZ");
  AVGetNavAidInfo(F + 1, &type, nullptr, nullptr, nullptr, nullptr, nullptr, id, name, nullptr);
  EXPECT_EQ(type, AV_NAV_FIX);
  EXPECT_STREQ(name, "BRAVO");
  // past its list, or of no database: nothing written
  for (int32_t bad : {F + 2, 3, A + 5, 5 << 24}) {
    type = 77;
    testkit::logged([&] { AVGetNavAidInfo(bad, &type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); });
    EXPECT_EQ(type, 77) << bad;
  }
}

TEST_F(PluginNavigation, TheFlightPlanCountsEditsAndClearsItsEntries) {
  for (int i : {0, 1, 2, 3, 4, 6}) std::strcpy(nav.fms_idstr[i], "WPT");
  std::strcpy(nav.fms_idstr[5], "   ");
  EXPECT_EQ(AVCountFMSEntries(), 5);

  AVSetFMSEntryLatLon(7, 47.5f, -122.25f, 3500);
  EXPECT_STREQ(nav.fms_idstr[7], "+47.50 -122.25");
  EXPECT_EQ(nav.fms_type[7], 13);
  int type = 0, alt = 0;
  int32_t ref = 0;
  char id[500];
  float la = 0, lo = 0;
  AVGetFMSEntryInfo(7, &type, id, &ref, &alt, &la, &lo);
  EXPECT_EQ(type, AV_NAV_LATLON);
  EXPECT_EQ(ref, -1);
  EXPECT_EQ(alt, 3500);
  EXPECT_EQ(la, 47.5f);

  // an airport takes the entry; its altitude held to what the text can hold
  AVSetFMSEntryInfo(8, A, 123456);
  EXPECT_EQ(nav.fms_type[8], 1);
  EXPECT_STREQ(nav.fms_idstr[8], "KXYZ");
  AVGetFMSEntryInfo(8, &type, nullptr, &ref, &alt, nullptr, nullptr);
  EXPECT_EQ(ref, A);
  EXPECT_EQ(alt, 99999);
  AVSetFMSEntryInfo(8, A, -20000);
  EXPECT_STREQ(nav.fms_altstr[8], "-9999");
  // none: the identifier says so, type and index stay
  AVSetFMSEntryInfo(8, -1, 0);
  EXPECT_STREQ(nav.fms_idstr[8], "NTFND");
  EXPECT_EQ(nav.fms_type[8], 1);
  // a reference past its list or an entry outside the plan changes nothing
  testkit::logged([] {
    AVSetFMSEntryInfo(8, F + 9, 100);
    AVSetFMSEntryLatLon(100, 1.0f, 2.0f, 0);
    AVClearFMSEntry(-1);
  });
  EXPECT_STREQ(nav.fms_idstr[8], "NTFND");

  AVSetDestinationFMSEntry(8);
  EXPECT_EQ(AVGetDestinationFMSEntry(), 8);
  EXPECT_EQ(AVGetGPSDestinationType(), AV_NAV_AIRPORT);
  EXPECT_EQ(AVGetGPSDestination(), A);

  AVClearFMSEntry(7);
  EXPECT_EQ(nav.fms_type[7], 0);
  EXPECT_STREQ(nav.fms_idstr[7], "             ");
  EXPECT_EQ(nav.fms_lat[7], 47.5f) << "the coordinates stay";
}

}  // namespace
