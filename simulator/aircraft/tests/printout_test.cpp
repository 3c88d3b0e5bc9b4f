// The engineering printout of a whole build-up, compared byte for byte with
// a hand-checked copy; only the user's aircraft writes one, and two loads of
// the same design write the same bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/tests/acf_fixture.h"

namespace {

// Runs the whole build-up on a small fixture design and checks the text it prints and the folder
// flags it sets. build_small makes the design, sets acf_path, captures what acf_build_up prints
// and hands the text back. The tests hold that text against a stored file, the expected header
// bytes, one figure parsed out of it or the text of a second load.
const std::string golden_path = std::string(ACF_TEST_SOURCE_DIR) + "/small_design.out";

std::string build_small(int p) {
  acf_test::make_small_design(p);
  acf_path = "/aviora/Aircraft:";
  acf_test::printout out;
  // A non-fatal check, since ASSERT_ macros return without a value and cannot be used in a
  // function that returns a string.
  EXPECT_EQ(acf_build_up(p), -1);
  return out.take();
}

TEST(Printout, SmallDesignMatchesTheCheckedCopy) {
  const std::string text = build_small(0);
  // With the variable set, the stored copy is replaced first and the comparison below reads back
  // the same text, so a copy written this way has to be checked by hand.
  if (std::getenv("AVIORA_WRITE_GOLDEN")) {
    std::ofstream(golden_path, std::ios::binary) << text;
  }
  std::ifstream in(golden_path, std::ios::binary);
  ASSERT_TRUE(in) << golden_path;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(text, want.str());
}

TEST(Printout, HeaderRulesAreRawBytes) {
  const std::string text = build_small(0);
  const std::string rule(100, '\xA5');
  // The header takes 101 + 47 + 102 = 250 bytes; a shorter text would make substr throw instead of
  // failing the test.
  ASSERT_GE(text.size(), 300u);
  EXPECT_EQ(text.substr(0, 101), rule + "\n");
  const std::string title = "Simulating /aviora/Aircraft:Fixtures:Small.acf\n";
  EXPECT_EQ(text.substr(101, title.size()), title);
  EXPECT_EQ(text.substr(101 + title.size(), 102), rule + "\n\n");
}

TEST(Printout, OnlyTheUsersAircraftPrintsAndLoadsRepeat) {
  for (int p = 1; p < ACF_COUNT; p++) EXPECT_EQ(build_small(p), "") << p;
  EXPECT_EQ(build_small(0), build_small(0));
}

TEST(Printout, FolderFlags) {
  struct folder_case {
    const char* path;
    int ga, hm;
  };
  const folder_case cases[] = {
      {"/aviora/Aircraft:General Aviation:Trainer Four:Trainer Four.acf", 1, 0},
      {"/aviora/Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf", 0, 1},
      {"/aviora/Aircraft:Heavy Metallic:Other.acf", 0, 1},  // only 11 characters compared
      {"/aviora/Aircraft:Fixtures:Small.acf", 0, 0},
  };
  for (const folder_case& c : cases) {
    acf_test::make_small_design(1);
    acf_path = "/aviora/Aircraft:";
    // Replaces the path after the design is made, so that only the folder name differs between the
    // cases.
    std::snprintf(veh[1].path, sizeof(veh[1].path), "%s", c.path);
    acf_build_up(1);
    EXPECT_EQ(veh[1].is_ga, c.ga) << c.path;
    EXPECT_EQ(veh[1].is_hm, c.hm) << c.path;
  }
}

TEST(Printout, StaticMarginOfTheSmallDesignIsPositive) {
  const std::string text = build_small(0);
  const std::string key = "So you could say the static margin is ";
  const std::size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  // stof skips the padding blanks in the seven characters after the key and throws if no number
  // follows them.
  EXPECT_GT(std::stof(text.substr(at + key.size(), 7)), 0.0f);
}

}  // namespace
