// The identity and weapon windows as a user works them, in the real program
// driven by posted input. A tail number changed by one click in the identity
// window is saved and shows on the aircraft's panel in Aviora; a weapon made
// in the weapon editor is saved through the file dialog and attached in the
// attachment window, and both files hold what was chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_program.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_io.h"

namespace {

class MoreWindowsEndToEnd : public hw_program::on_trainer_with_simulator {};

// An empty part of the trainer's panel.
constexpr float PLATE_X = 640, PLATE_Y = 345;


std::string text_field(const std::string& json, const std::string& field) {
  std::smatch m;
  return std::regex_search(json, m, std::regex("\"" + field + "\": \"([^\"]*)\"")) ? m[1].str() : "<none>";
}

TEST_F(MoreWindowsEndToEnd, ATailNumberChangedByOneClickIsSavedAndShowsOnTheSimulatorsPanel) {
  // A tail-number plate put on the trainer's panel through the design writer.
  const std::string tree = f_->path();
  const std::string old_app = app_path;
  app_path = tree;
  ASSERT_EQ(IO_acf(ACF_IO_READ, 0, 0), 1);
  ASSERT_STREQ(veh[0].tailnum, "N401TF");
  int slot = 0;
  while (slot < 299 && veh[0].ins_type[slot] != -1) slot++;
  veh[0].ins_type[slot] = 0;
  veh[0].ins_size[slot] = 1.0f;
  veh[0].ins_x[slot] = PLATE_X;
  veh[0].ins_y[slot] = PLATE_Y;
  const int written = IO_acf(ACF_IO_WRITE, 0, 0);
  app_path = old_app;
  ASSERT_EQ(written, 1);

  // The upper half of the tail number's second cell steps its '4' to '3'.
  const hw_spot tail = hw_identity::kTail;
  ASSERT_EQ(f_->run_thin("wait 10\npick 600\nwait 3\nclick " + hw_program::at(tail.x + 10.0f + 5.0f, tail.y + 6.0f) +
                         "\nwait 3\nkey 13\nwait 3\npick 302\nwait 5\npick 305\nwait 10\nquit\n"),
            0)
      << f_->error_log();
  EXPECT_EQ(text_field(hw_program::design_fields(tree + hw_program::kTrainerDesign), "tailnum"), "N301TF");

  const testkit::bitmap24 shot =
      hw_program::simulator_shot(tree, "Aircraft:General Aviation:Trainer Four:Trainer Four.acf", "tail");
  // The plate's font draws the digit 0 and the letter O alike at this size.
  std::string read = hw_program::plate_text(shot, PLATE_X, PLATE_Y);
  std::replace(read.begin(), read.end(), 'O', '0');
  EXPECT_EQ(read, "N301TF");
}

// The name a weapon file needs to be the entry the open dialog starts on
// (the middle one) in a folder listing `entries` (its folders and weapon files).
std::string middle_name(std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  const size_t k = (entries.size() + 1) / 2;
  const std::string before = k > 0 ? entries[k - 1] : "";
  for (const char* tail : {"x", "0", "~", "A"}) {
    const std::string name = before + tail;
    std::vector<std::string> all = entries;
    all.push_back(name + ".wpn");
    std::sort(all.begin(), all.end());
    if (all[all.size() / 2] == name + ".wpn") return name;
  }
  return "";
}

TEST_F(MoreWindowsEndToEnd, AWeaponMadeSavedAndAttachedIsInBothFiles) {
  namespace fs = std::filesystem;
  const std::string tree = f_->path();
  // Return leaves a window for the main view, and confirms a dialog. Both
  // dialogs start in the program folder: the weapon is named to be the
  // entry the open dialog starts on, so Return picks it.
  std::vector<std::string> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(tree)) {
    const std::string n = e.path().filename().string();
    const bool weapon = n.size() > 4 && (n.substr(n.size() - 4) == ".wpn" || n.substr(n.size() - 4) == ".WPN");
    if (n[0] != '.' && ((e.is_directory() && !e.is_symlink()) || weapon)) entries.push_back(n);
  }
  const std::string name = middle_name(entries);
  ASSERT_FALSE(name.empty());

  using namespace hw_weapons;
  const hw_kind& missile = kKind[4];
  ASSERT_EQ(missile.type, 8);
  const hw_spot file = slot_spot(0, 0, WEAPON_FILE);
  const std::string script =
      "wait 10\npick 908\nwait 3\nclick " + hw_program::at(kFileButton[NEW].x, kFileButton[NEW].y) + "\nwait 3\nclick " +
      hw_program::at(kKindX, missile.y + 4.0f) + "\nwait 3\nclick " + hw_program::at(kFileButton[SAVE_AS].x, kFileButton[SAVE_AS].y) + "\n" +
      "wait 10\nkey 8 20\ntype " + name + "\nkey 13\nwait 10\nkey 13\nwait 3\npick 907\nwait 3\nclick " +
      hw_program::at(file.x - 17.0f, file.y + 3.0f) + "\nwait 10\nkey 13\nwait 10\nkey 13\nwait 3\npick 302\nwait 5\npick 305\n"
      "wait 10\nquit\n";
  ASSERT_EQ(f_->run_thin(script), 0) << f_->error_log();

  EXPECT_EQ(hw_program::weapon_kind(tree + name + ".wpn"), 8);
  EXPECT_EQ(text_field(hw_program::design_fields(tree + hw_program::kTrainerDesign), "wpn_name"), name + ".wpn");
}

}  // namespace
