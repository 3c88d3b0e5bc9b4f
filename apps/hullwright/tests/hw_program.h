// Hullwright started as a user starts it, in a program folder of its own
// made from the data tree, driven by a script of input steps; its preference
// file written before and read after.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io_opensave.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

namespace hw_program {

class folder {
 public:
  // The data tree as a program folder, with `copied` entries copied whole
  // (the program at least) and `program` (a built program's path) as its
  // Hullwright. Empty path() on failure.
  explicit folder(const std::vector<std::string>& copied, const std::string& program = "");
  ~folder();
  const std::string& path() const { return dir_; }

  // Writes the main preference file from the program's records as they are.
  bool write_prefs();
  // The preferences of a first run on the trainer, as the program names it:
  // the settings cleared and the design's name and path set, then written.
  bool prefs_on_trainer();
  // Reads it back into the records; false when it does not read.
  bool read_prefs();
  // Runs the program on the script until it ends: its exit status.
  int run(const std::string& script, double timeout = 120.0);
  // The same with only the pass before each screenshot rasterised
  // (testkit::kThinDrawing), for a script whose checks read what the
  // program wrote, not its pixels.
  int run_thin(const std::string& script, double timeout = 120.0);
  // What the program logged.
  std::string error_log() const;

 private:
  int run_with(const std::string& script, double timeout, const std::vector<std::string>& more_env);
  std::string dir_;
};

// Every design file below the program folder `tree`'s "Aircraft", depth
// first in listing order, as the batch re-save walks them.
std::vector<opensave_item> designs_in(const std::string& tree);

// The trainer's design file, relative to a program folder.
inline constexpr const char* kTrainerDesign = "Aircraft/General Aviation/Trainer Four/Trainer Four.acf";
// A point of the window as the test script's pointer steps take it: "x y".
std::string at(float x, float y);

// The fields of a design file read with Python's struct module at the
// design file's layout offsets, as JSON text ("" when it could not be read).
std::string design_fields(const std::string& path);
// Element i of the number array `field` in that JSON text; -1 without the field.
double json_at(const std::string& json, const std::string& field, int i);
// The design's name and path in Hullwright's main preference file at
// `path`, read with Python's struct module at their offsets, as JSON text.
std::string prefs_design(const std::string& path);
// Whether the simulator's design reader reads the file (the program folder
// it lies in, ending in '/'): as a design to fly when `to_fly`, else the
// file alone (a new design does not pass the checks of one to fly).
bool simulator_reads(const std::string& program_folder, const std::string& path, bool to_fly);

// Aviora in its test mode in program folder `tree`, on the design at `rel`
// (':' between folders): its screenshot `shot` ("" when it could not be taken).
testkit::bitmap24 simulator_shot(const std::string& tree, const std::string& rel, const std::string& shot);
// The text on a tail-number plate centred on panel point (x, y) of a
// screenshot, as the text recogniser reads it.
std::string plate_text(const testkit::bitmap24& shot, float x, float y);
// The weapon file's kind (its first int) read with Python's struct module; -1
// when it could not be read.
int weapon_kind(const std::string& path);

// A test of the real program in a folder of its own with the aircraft and
// airfoils, its preferences naming the trainer as the program names it.
class on_trainer : public ::testing::Test {
 protected:
  void SetUp() override { start({"Aircraft", "Airfoils"}); }
  void start(const std::vector<std::string>& copied) {
    TESTKIT_NEED_DISPLAY();
    f_ = std::make_unique<folder>(copied);
    ASSERT_FALSE(f_->path().empty());
    ASSERT_TRUE(f_->prefs_on_trainer());
  }
  std::unique_ptr<folder> f_;
};

// The same with Aviora in the folder too, to fly what Hullwright saved.
class on_trainer_with_simulator : public on_trainer {
 protected:
  void SetUp() override { start({"Aircraft", "Airfoils", "Aviora"}); }
};

}  // namespace hw_program
