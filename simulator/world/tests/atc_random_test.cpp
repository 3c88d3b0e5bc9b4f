// Random calls on the frequency, with the kind, addressee and turn scripted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/world/atc.h"
#include "simulator/world/tests/atc_support.h"

namespace {

using atc_support::raw_for;
using atc_support::scripted_rand;
using atc_support::spoken;

// Each test sets the simulator's globals, scripts the random draws through call(), and reads the
// recorded transmission back through said(). SetUp rebuilds that state before every test, so a
// test may change the altitude, heading or timeout without restoring them.
class RandomTraffic : public ::testing::Test {
 protected:
  void SetUp() override {
    atc_support::reset();
    atc = atc_struct();
    std::strcpy(atc.callsign_for_us, "Trainer");
    // strcpy writes just "N1" and its terminator, so the field is zeroed first to leave nothing of
    // a longer tail number behind.
    std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
    std::strcpy(veh[0].tailnum, "N1");
    // A call goes out here because the timeout, 0, lies before the clock, 100; the first test
    // moves it to 100.5 to block the frequency.
    mnw.real_time = 100.0f;
    stl.verbal_timeout = 0.0f;
    flt[0].dob_y = 3000.0;
    flt[0].psi_mag_act = 100.0f;
  }
  // Kind k (1..8) first, then the given raw values, then five draws for a
  // random callsign when one is asked.
  int call(int kind, std::vector<int> then, int can_be_us, int can_change_frq) {
    // Both the record and the script are replaced, so draws left over from one call cannot shift
    // the next. Kind 1 is scripted as value 0 of 8.
    spoken.clear();
    scripted_rand = {raw_for(kind - 1, 8)};
    scripted_rand.insert(scripted_rand.end(), then.begin(), then.end());
    return make_random_call(can_be_us, can_change_frq);
  }
  // With no call or several, the count comes back as text, so a comparison fails with a readable
  // message.
  std::string said() const { return spoken.size() == 1 ? spoken[0] : "<" + std::to_string(spoken.size()) + " calls>"; }
};

const std::vector<int> kCallsign = {0, 0, 0, 0, 0};  // "zero zero zero alpha "

TEST_F(RandomTraffic, NothingWhileATransmissionIsOnTheAir) {
  stl.verbal_timeout = 100.5f;
  for (int kind = 1; kind <= 8; kind++) {
    EXPECT_EQ(call(kind, {0, 0, 0, 0, 0, 0, 0, 0}, 1, 1), 0);
    EXPECT_TRUE(spoken.empty());
    // The nine are the kind's draw plus the eight passed in.
    EXPECT_EQ(scripted_rand.size(), 9u) << "no draw was taken";
  }
}

// The rows also fix the order of the draws: for a frequency the fraction comes first, in steps of
// 0.05, then the whole number from 118. Values 19 and 16 thus give 134.95.
TEST_F(RandomTraffic, EachKindSaysItsPhrase) {
  struct row {
    int kind;
    std::vector<int> draws;  // after the callsign
    const char* expect;
  } rows[] = {
      {1, {}, "zero zero zero alpha squawk 1 2 0 0 good day."},
      {2, {raw_for(7, 8), 0, raw_for(3, 8), raw_for(1, 8)},
       "zero zero zero alpha reset transponder squawk 7 0 3 1."},
      {3, {0}, "zero zero zero alpha you have traffic at your 10 o-clock, should be no factor."},
      {3, {raw_for(4, 5)}, "zero zero zero alpha you have traffic at your 2 o-clock, should be no factor."},
      {7, {0, 0}, "zero zero zero alpha contact center on 1 1 8 point 0 0."},
      {8, {raw_for(19, 20), raw_for(16, 17)}, "zero zero zero alpha contact center on 1 3 4 point 9 5."},
  };
  for (const row& r : rows) {
    std::vector<int> draws = kCallsign;
    draws.insert(draws.end(), r.draws.begin(), r.draws.end());
    EXPECT_EQ(call(r.kind, draws, 0, 0), 0);
    EXPECT_EQ(said(), r.expect) << r.kind;
  }
}

// The draw covers -45 to 45 degrees, zero counting as a right turn. Smaller turns grow to 20 and
// the heading goes to a multiple of ten: 100 - 45 = 55 is spoken as 060, and 10 - 25 wraps to 345,
// spoken as 350.
TEST_F(RandomTraffic, VectorsTurnAtLeastTwentyDegreesAndPlaceTheTraffic) {
  struct row {
    float psi;
    int delpsi;
    const char* turn;
    const char* clock;
  } rows[] = {
      {100, 0, "turn right heading 1 2 0 vectors around a ", " at your 10 o-clock."},
      {100, -45, "turn left heading 0 6 0 vectors around a ", " at your 12 o-clock."},
      {100, -30, "turn left heading 0 7 0 vectors around a ", " at your 1 o-clock."},
      {100, -1, "turn left heading 0 8 0 vectors around a ", " at your 1 o-clock."},
      {100, 29, "turn right heading 1 3 0 vectors around a ", " at your 10 o-clock."},
      {350, 30, "turn right heading 0 2 0 vectors around a ", " at your 11 o-clock."},
      {10, -25, "turn left heading 3 5 0 vectors around a ", " at your 1 o-clock."},
  };
  for (const row& r : rows) {
    for (int kind : {4, 5, 6}) {
      flt[0].psi_mag_act = r.psi;
      std::vector<int> draws = kCallsign;
      // Adding 45 maps the turn onto 0 to 90, the 91 values of the draw.
      draws.push_back(raw_for(r.delpsi + 45, 91));
      EXPECT_EQ(call(kind, draws, 0, 1), 0);
      const std::string s = said();
      EXPECT_EQ(s.rfind(std::string("zero zero zero alpha ") + r.turn, 0), 0u) << s;
      // The length is checked first because the unsigned subtraction would wrap on a shorter
      // string.
      EXPECT_TRUE(s.size() > std::strlen(r.clock) &&
                  s.compare(s.size() - std::strlen(r.clock), std::string::npos, r.clock) == 0)
          << s;
    }
  }
  // At 20,000 ft the vectors are silent and take no further draw.
  flt[0].dob_y = 20000.0 * con.fttomtrs + 0.01;
  for (int kind : {4, 5, 6}) {
    EXPECT_EQ(call(kind, {0, 0, 0, 0, 0, 0, 0}, 1, 1), 0);
    EXPECT_TRUE(spoken.empty());
    // Eight values were scripted, so just the kind's draw was used.
    EXPECT_EQ(scripted_rand.size(), 7u);
  }
}

TEST_F(RandomTraffic, OnlyTheFlagsLetACallReachTheUser) {
  // A vector to the user: the chance comes up (draw 0), the user's callsign.
  EXPECT_EQ(call(4, {0, raw_for(45, 91)}, 1, 0), 1);
  // The user's callsign takes no draws, so the turn follows the chance directly; value 45 of 91 is
  // a turn of 0, widened to 20.
  EXPECT_EQ(said().rfind("Trainer one turn right heading 1 2 0 ", 0), 0u) << said();
  // A frequency change to the user: 0 and the pilot is awaited.
  EXPECT_EQ(call(7, {0, raw_for(1, 20), raw_for(2, 17)}, 1, 1), 0);
  EXPECT_EQ(said(), "Trainer one contact center on 1 2 0 point 0 5.");
  EXPECT_EQ(atc.waiting_new_frq, 1);
  // A frequency change may not go to the user without its flag.
  atc.waiting_new_frq = 0;
  EXPECT_EQ(call(7, kCallsign, 1, 0), 0);
  // No frequency was scripted, so the check stops at "contact".
  EXPECT_EQ(said().rfind("zero zero zero alpha contact", 0), 0u) << said();
  EXPECT_EQ(atc.waiting_new_frq, 0);

  // With both flags 0, never the user, and the frequencies lie in the band.
  for (int k = 0; k < 2000; k++) {
    spoken.clear();
    ASSERT_EQ(make_random_call(0, 0), 0);
    ASSERT_EQ(spoken.size(), 1u);
    const std::string& s = spoken[0];
    ASSERT_NE(s.rfind("Trainer", 0), 0u) << s;
    const size_t at = s.find("contact center on ");
    if (at == std::string::npos) continue;
    int a, b, c, d, e;
    ASSERT_EQ(std::sscanf(s.c_str() + at, "contact center on %d %d %d point %d %d.", &a, &b, &c, &d, &e), 5) << s;
    // The digits become hundredths to compare as integers: 1 3 4 point 9 5 gives 13495, the top of
    // the band.
    const int hundredths = (a * 100 + b * 10 + c) * 100 + d * 10 + e;
    EXPECT_GE(hundredths, 11800) << s;
    EXPECT_LE(hundredths, 13495) << s;
    EXPECT_EQ(hundredths % 5, 0) << s;
  }
  EXPECT_EQ(atc.waiting_new_frq, 0);
}

}  // namespace
