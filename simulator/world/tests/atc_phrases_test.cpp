// The controllers' phrase builders and request codes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/world/atc.h"
#include "simulator/world/tests/atc_support.h"

namespace {

using atc_support::raw_for;

// Each test starts from the support module's reset with default controller and weather records and
// no airports or navaids, so a test sees just the data it adds. With magnetic variation at 0, true
// and magnetic directions are the same number. The phrase builders write through a string pointer,
// and the tests compare the whole string afterwards.
class AtcPhrases : public ::testing::Test {
 protected:
  void SetUp() override {
    atc_support::reset();
    atc = atc_struct();
    vec_apt.clear();
    vec_nav.clear();
    atm = atm_struct();
    env.mag_var = 0.0f;
  }
  // The airport and navaid lists are global, so what a test added is removed before the next one
  // runs.
  void TearDown() override {
    vec_apt.clear();
    vec_nav.clear();
  }
  // Splits at runs of white space, so the blank that ends a callsign doesn't count as an extra
  // word.
  static std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
  }
};

// start is the text already in the string before the call and expect the whole string after it. A
// non-empty start therefore shows whether a builder appends, replaces or leaves the text alone.
struct phrase_case {
  const char* what;
  std::function<void(std::string*)> build;
  const char* start;
  const char* expect;
};

TEST_F(AtcPhrases, BuildersWriteTheSpokenForms) {
  // Headings round to the step, halves upwards, and wrap into 1 to 360: 5 becomes 10, 355 and -5
  // become 360, and 725 becomes 10. Gusts are given as an increase, so 15 with 10 is spoken as
  // "gust 25", while an increase of 5 isn't mentioned. A variation of 20 around 270 is spoken as
  // 250 to 290, and one of 10 is left out.
  const std::vector<phrase_case> cases = {
      {"phonetic lower case", [](std::string* s) { get_phonetic('a', s); }, "kept", "kept"},
      {"phonetic dash", [](std::string* s) { get_phonetic('-', s); }, "kept", "kept"},
      {"phonetic 9", [](std::string* s) { get_phonetic('9', s); }, "kept", "niner"},
      {"phonetic L", [](std::string* s) { get_phonetic('L', s); }, "", "leema"},
      {"phonetic X", [](std::string* s) { get_phonetic('X', s); }, "", "x ray"},
      {"freq 118 5", [](std::string* s) { app_freq(s, 118, 5); }, "on ", "on 1 1 8 point 0 5"},
      {"freq 118 30", [](std::string* s) { app_freq(s, 118, 30); }, "", "1 1 8 point 3 0"},
      {"freq out of range", [](std::string* s) { app_freq(s, 1180, -3); }, "", "0 8 0 point 0 0"},
      {"heading -5", [](std::string* s) { app_heading_string(s, -5, 10); }, "", "3 6 0"},
      {"heading 355", [](std::string* s) { app_heading_string(s, 355, 10); }, "", "3 6 0"},
      {"heading 0 step 1", [](std::string* s) { app_heading_string(s, 0, 1); }, "", "3 6 0"},
      {"heading 274", [](std::string* s) { app_heading_string(s, 274, 10); }, "", "2 7 0"},
      {"heading 5", [](std::string* s) { app_heading_string(s, 5, 10); }, "", "0 1 0"},
      {"heading 725", [](std::string* s) { app_heading_string(s, 725, 10); }, "", "0 1 0"},
      {"altimeter", [](std::string* s) { app_altimeter_string(s, 29.92f); }, "", "altimeter 2992"},
      {"wind calm", [](std::string* s) { app_wind_string(s, 0, 0, 0, 0); }, "", "Wind calm"},
      {"wind light", [](std::string* s) { app_wind_string(s, 120, 3, 0, 1); }, "",
       "Wind light and variable"},
      {"wind steady", [](std::string* s) { app_wind_string(s, 270, 20, 0, 0); }, "",
       "Wind 2 7 0 at 20"},
      {"wind gust", [](std::string* s) { app_wind_string(s, 270, 15, 0, 10); }, "",
       "Wind shear alert. Wind 2 7 0 at 15 gust 25"},
      {"wind gust 5", [](std::string* s) { app_wind_string(s, 270, 15, 0, 5); }, "",
       "Wind 2 7 0 at 15"},
      {"wind variable", [](std::string* s) { app_wind_string(s, 270, 15, 20, 0); }, "",
       "Wind 2 7 0 at 15 variable 2 5 0 to 2 9 0"},
      {"wind variable 10", [](std::string* s) { app_wind_string(s, 270, 15, 10, 0); }, "",
       "Wind 2 7 0 at 15"},
  };
  for (const phrase_case& c : cases) {
    std::string s = c.start;
    c.build(&s);
    EXPECT_EQ(s, c.expect) << c.what;
  }
  // The same pressure in metric form: 29.92 inches of mercury is about 1013.2 hectopascals, spoken
  // as 1013.
  con.metric_press = 1;
  std::string s;
  app_altimeter_string(&s, 29.92f);
  EXPECT_EQ(s, "area QNH 1013");
}

TEST_F(AtcPhrases, CallsignOpensWithTheUserOrARandomRegistration) {
  std::strcpy(atc.callsign_for_us, "Trainer");
  // The leading N isn't spoken, and characters with no phonetic word drop out: "N1 2-a" loses its
  // blank, dash and lower case letter and leaves "one two". An empty tail number still leaves the
  // name and its blank.
  struct row {
    const char* tail;
    const char* expect;
  } rows[] = {{"N123AB", "Trainer one two three alpha bravo "},
              {"", "Trainer "},
              {"N1 2-a", "Trainer one two "}};
  for (const row& r : rows) {
    // strcpy writes only as far as its terminator, so the rest of a longer earlier tail number
    // would stay in the array without this.
    std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
    std::strcpy(veh[0].tailnum, r.tail);
    // The user's form replaces old text, whereas the random form below appends to it.
    std::string s = "old text";
    start_command_string(&s, 1);
    EXPECT_EQ(s, r.expect) << r.tail;
  }

  const std::set<std::string> digit_words = {"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "niner"};
  for (int k = 0; k < 200; k++) {
    std::string s = "Kept ";
    start_command_string(&s, 0);
    ASSERT_EQ(s.rfind("Kept ", 0), 0u) << s;
    // "x ray" is one spoken word of two.
    std::string spoken = s.substr(5);
    // Joining the two halves also ends the loop, because "x-ray" no longer matches the search.
    for (size_t p; (p = spoken.find("x ray")) != std::string::npos;) spoken[p + 1] = '-';
    const std::vector<std::string> w = words(spoken);
    ASSERT_EQ(w.size(), 4u) << s;
    // The first two words must be digits and the last a letter; the third may be either.
    EXPECT_TRUE(digit_words.count(w[0]) && digit_words.count(w[1])) << s;
    EXPECT_FALSE(digit_words.count(w[3])) << s;
    EXPECT_EQ(s.back(), ' ');
  }
}

TEST_F(AtcPhrases, SquawksAreOctalAndTypesFollowTheAltitude) {
  for (int k = 0; k < 10000; k++) {
    std::string s;
    app_squawk(&s);
    // Four digits and three separators make 7 characters, with the digits at 0, 2, 4 and 6.
    ASSERT_EQ(s.size(), 7u);
    for (int i = 0; i < 7; i += 2) ASSERT_TRUE(s[i] >= '0' && s[i] <= '7') << s;
  }
  // The low list is indices 0..17 and the high list 11..25: 18 and 15
  // names sharing the seven of 11..17.
  std::set<std::string> low, high;
  // 9,999 and 10,000 ft lie on either side of the change of list. With 3,000 even draws from at
  // most 18 names, the chance of missing one is negligible, so the exact set sizes can be checked.
  for (int k = 0; k < 3000; k++) {
    std::string a, b;
    app_rand_plane(&a, 9999.0f);
    app_rand_plane(&b, 10000.0f);
    low.insert(a);
    high.insert(b);
  }
  std::vector<std::string> both;
  for (const std::string& n : low)
    if (high.count(n)) both.push_back(n);
  EXPECT_EQ(low.size(), 18u);
  EXPECT_EQ(high.size(), 15u);
  EXPECT_EQ(both.size(), 7u);
  // The draw's ends: index 17 is the last shared, 18 the first high-only.
  atc_support::scripted_rand = {raw_for(17, 18), raw_for(7, 15), raw_for(6, 15)};
  std::string l17, h18, h17;
  // The scripted draws are consumed in call order, so these three calls must keep theirs. The high
  // list adds 11 to its draw: 7 gives index 18 and 6 gives index 17.
  app_rand_plane(&l17, 0.0f);
  app_rand_plane(&h18, 30000.0f);
  app_rand_plane(&h17, 30000.0f);
  EXPECT_EQ(l17, h17);
  EXPECT_FALSE(low.count(h18));
}

// Runways at one fixture airport; the wind picks the end.
void add_runway_airport(std::vector<const char*> nums, std::vector<float> psi) {
  // Adds one airport whose runways pair nums and psi by index, so psi needs at least as many
  // entries as nums. The copies take 4 and 3 characters without a terminator.
  vec_apt_struct a = zero_apt;
  std::memcpy(a.apt_id, "TST1", 4);
  a.apt_name = "Test field";
  for (size_t k = 0; k < nums.size(); k++) {
    vec_rwy_struct r = zero_rwy;
    r.lat = 34.0f;
    r.lon = -117.0f;
    std::memcpy(r.num_str, nums[k], 3);
    r.psi_true = psi[k];
    r.len = 2000.0f;
    a.rwy.push_back(r);
  }
  vec_apt.push_back(a);
}

// Wind from 270 turns runway 09 into its other end, 09 + 18 = 27, and swaps left with right.
// Center stays center, and an unknown suffix is not spoken.
TEST_F(AtcPhrases, RunwayIsSpokenFromTheEndInUse) {
  struct row {
    const char* num;
    float wind_dir;
    const char* expect;
  } rows[] = {{"09L", 270, "runway 2 7 right"}, {"09L", 90, "runway 0 9 left"},
              {"09R", 270, "runway 2 7 left"},  {"09C", 270, "runway 2 7 center"},
              {"09x", 270, "runway 2 7"},       {"09x", 90, "runway 0 9"}};
  for (const row& r : rows) {
    // The helper appends, so the list is emptied to make the new airport index 0.
    vec_apt.clear();
    add_runway_airport({r.num}, {90.0f});
    atm.set_wind_dir_mag[0] = r.wind_dir;
    atm.set_wind_spd_kts[0] = 10.0f;
    std::string s;
    app_current_rway_string(&s, 0, 1);
    EXPECT_EQ(s, r.expect) << r.num << " " << r.wind_dir;
  }
  // No runways, or no such airport: nothing at all.
  vec_apt.clear();
  add_runway_airport({}, {});
  // Index 0 has no runways, 1 is just past the end and -1 is before the start.
  for (int apt : {0, 1, -1}) {
    std::string s = "x";
    app_current_rway_string(&s, apt, 1);
    EXPECT_EQ(s, "x") << apt;
  }
}

// After "request " come a three-letter code and then the facility's name, so in "request
// ILSILS-cat I 24" the second ILS belongs to the name. Text that is too short or unknown gives 19.
TEST(AtcRecords, RequestCodesAndFacilityNames) {
  struct row {
    const char* text;
    int code;
    const char* facility;
  } rows[] = {
      {"request VECSan Bernardino Intl", 3, "San Bernardino Intl"},
      {"request LANKSBD", 4, "KSBD"},
      {"request ILSILS-cat I 24", 5, "ILS-cat I 24"},
      {"request LOCLOC 06", 6, "LOC 06"},
      {"request PARPAR 24", 7, "PAR 24"},
      {"request TAX", 8, ""},
      {"request TAKHome", 9, "Home"},
      {"WINDY", 10, "" },
      {"ALTIMETER", 11, ""},
      {"MIS", 12, ""},
      {"DECLARE", 13, ""},
      {"CARRIER", 14, ""},
      {"FRIGATE", 15, ""},
      {"TANKER", 16, ""},
      {"BRIGHTER", 17, ""},
      {"DIMMER", 18, ""},
      {"hello", 19, ""},
      {"request VE", 19, ""},
      {"WI", 19, ""},
      {"", 19, ""},
  };
  for (const row& r : rows) {
    EXPECT_EQ(request_code(r.text), r.code) << r.text;
    // Codes up to 9 are the ones written with "request ", the form that can carry a facility.
    if (r.code <= 9) {
      EXPECT_EQ(facility_name(r.text), r.facility) << r.text;
    }
  }
}

// The name ends at the first blank or at the extension, whichever comes first; a name with neither
// is kept whole.
TEST(AtcRecords, CallsignIsTheFileNameUpToABlank) {
  struct row {
    const char* file;
    const char* callsign;
  } rows[] = {{"Sky Kite.acf", "Sky"}, {"Twin58.acf", "Twin58"}, {"abc", "abc"},
              {"Glider", "Glider"},    {".acf", ""},             {"", ""}};
  for (const row& r : rows) EXPECT_EQ(callsign_from_file_name(r.file), r.callsign) << r.file;
}

// Each field first gets a value other than its start value, so a field the reset missed would
// show.
TEST(AtcRecords, ModuleStateResetsToItsStartValues) {
  atc_mod.time_next_vec = 5.0f;
  atc_mod.old_hdg_des_ma = 90;
  atc_mod.old_alt_des_ft = 3000;
  atc_mod.handoff_time = 7.0f;
  atc_mod.time_next_trans = 1.0f;
  atc_mod.on_random = 1;
  reset_atc_module();
  EXPECT_EQ(atc_mod.time_next_vec, 0.0f);
  EXPECT_EQ(atc_mod.old_hdg_des_ma, 0);
  EXPECT_EQ(atc_mod.old_alt_des_ft, 0);
  EXPECT_EQ(atc_mod.handoff_time, 0.0f);
  // This start value is far in the future, unlike the others, which are 0.
  EXPECT_EQ(atc_mod.time_next_trans, 9.9e9f);
  EXPECT_EQ(atc_mod.on_random, 0);
}

}  // namespace
