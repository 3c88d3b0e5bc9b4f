// Hullwright as a user runs it: started on the trainer its preferences name,
// a new design made and saved under a typed name through the menus, the
// program quit and its preferences naming the new design; and the batch
// re-save of the aircraft folder from the Tools menu. Only what the program
// wrote is checked: its passes run their drawing without the rasteriser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "apps/hullwright/set_struct.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_utils.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

namespace {


class HullwrightEndToEnd : public hw_program::on_trainer {};

int json_int(const std::string& json, const std::string& field, int i) {
  return (int)hw_program::json_at(json, field, i);
}

TEST_F(HullwrightEndToEnd, ANewDesignSavedAsFromTheMenusReadsBackAndIsOpenAtTheNextStart) {
  const int code = f_->run_thin(
      "wait 10\npick 300\nwait 5\npick 303\nwait 10\nkey 8 20\ntype Mine\nkey 13\nwait 10\npick 305\nwait 10\n"
      "quit\n");
  ASSERT_EQ(code, 0) << f_->error_log();
  const std::string saved = f_->path() + "Aircraft/Mine.acf";
  const std::string json = hw_program::design_fields(saved);
  ASSERT_FALSE(json.empty()) << "no " << saved;
  EXPECT_NE(json.find("\"size\": 647101"), std::string::npos) << json.substr(0, 200);
  EXPECT_NE(json.find("\"version\": 740"), std::string::npos);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(json, m, std::regex("\"tailnum\": \"([^\"]*)\"")));
  EXPECT_TRUE(std::regex_match(m[1].str(), std::regex("^N[0-9]{3}[A-Z]{2}$"))) << m[1];
  EXPECT_EQ(json_int(json, "part_eq", 44), 1);
  for (int en = 67; en <= 69; en++) EXPECT_EQ(json_int(json, "gear_type", en), 2) << en;
  EXPECT_TRUE(hw_program::simulator_reads(f_->path(), saved, false))
      << testkit::read_file(f_->path() + "sim_reads.log");
  // The preference file names the design by its file name, at the offsets
  // after the settings block.
  const std::string prefs =
      hw_program::prefs_design(f_->path() + "Resources/Preferences/Solvanes 7 Hullwright.prf");
  EXPECT_NE(prefs.find("\"size\": 17941"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("\"name\": \"Mine.acf\""), std::string::npos) << prefs;
  ASSERT_TRUE(std::regex_search(prefs, m, std::regex("\"path\": \"([^\"]*)\"")));
  std::string platform = m[1].str();
  set_dir_chars(platform);
  EXPECT_EQ(platform, f_->path() + "Aircraft/Mine.acf");

  // The next start opens it (its design checks tell what a new design still
  // lacks, acknowledged with Return): quit, and the preferences still name it.
  ASSERT_EQ(f_->run_thin("wait 10\nkey 13\nwait 5\nkey 13\nwait 5\nkey 13\nwait 5\nmenu 305\nwait 10\nquit\n"), 0)
      << f_->error_log();
  EXPECT_NE(hw_program::prefs_design(f_->path() + "Resources/Preferences/Solvanes 7 Hullwright.prf")
                .find("\"name\": \"Mine.acf\""),
            std::string::npos);
}

TEST_F(HullwrightEndToEnd, TheBatchReSavesTheAircraftFolderAndEveryDesignStillReads) {
  // The tool's alert is acknowledged with Return; then the walk runs.
  const int code = f_->run_thin("wait 10\npick 1520\nwait 5\nkey 13\nwait 20\nmenu 305\nwait 10\nquit\n",
                                300.0);
  ASSERT_EQ(code, 0) << f_->error_log();
  // Depth first in listing order, as the batch walks: it ends on the last.
  const std::vector<opensave_item> designs = hw_program::designs_in(f_->path());
  ASSERT_GE(designs.size(), 8u);
  for (const opensave_item& d : designs) {
    EXPECT_TRUE(hw_program::simulator_reads(f_->path(), d.path, true)) << d.path;
    EXPECT_NE(hw_program::design_fields(d.path).find("\"version\": 740"), std::string::npos);
  }
  ASSERT_TRUE(f_->read_prefs());
  EXPECT_EQ(std::string(veh[0].name), designs.back().file);
}

}  // namespace
