/*
 * Runs Hullwright or Aviora as child processes and turns what they leave on disk into values a
 * test can compare. A folder object owns a throwaway tree: the constructor fills it, run_with
 * starts the program there, and the destructor deletes it. Preferences pass through the global set
 * and veh[0] records, written before a run and read back after it. For other files, fields has a
 * Python script produce JSON text, which json_at and weapon_kind search as plain text.
 */
#include "apps/hullwright/tests/hw_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/set_struct.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"
#include "platform/testkit/testkit_text_read.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace hw_program {

folder::folder(const std::vector<std::string>& copied, const std::string& program) {
  std::vector<std::string> entries = copied;
  entries.push_back("Hullwright");
  dir_ = testkit::program_folder(AVIORA_RUN_DIR, entries);
  // A failed copy deletes the tree and empties dir_, so an empty path() is the one sign of failure
  // and the destructor has nothing left to remove. Without a program the tree's own Hullwright
  // stays.
  if (!dir_.empty() && !program.empty() && !OS_copy_file(program, dir_ + "Hullwright")) {
    OS_remove_tree(dir_);
    dir_.clear();
  }
  // The screen the program opens at: the language was chosen at an earlier start.
  if (dir_.empty()) return;
  EDITOR_write_start_resolution(dir_ + "Resources/Preferences/Solvanes 7 Resolution.prf");
}

folder::~folder() {
  if (!dir_.empty()) OS_remove_tree(dir_);
}

bool folder::write_prefs() {
  return handle_prefs(1, PRF_WRITE, dir_ + "Resources/Preferences/Solvanes 7 Hullwright.prf") == 1;
}

bool folder::prefs_on_trainer() {
  std::memset((void*)&set, 0, sizeof set);
  set.fuse_zoom = 1.0f;
  std::memset(veh[0].name, 0, sizeof veh[0].name);
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  C_to_C("Trainer Four.acf", veh[0].name);
  C_to_C((dir_ + "Aircraft:General Aviation:Trainer Four:Trainer Four.acf").c_str(), veh[0].path);
  return write_prefs();
}

bool folder::read_prefs() {
  // Clearing first means that values found in set afterwards came from the file, not from what the
  // test put there before the run.
  std::memset((void*)&set, 0, sizeof set);
  return handle_prefs(1, PRF_READ, dir_ + "Resources/Preferences/Solvanes 7 Hullwright.prf") == 1;
}

int folder::run(const std::string& script, double timeout) { return run_with(script, timeout, {}); }

int folder::run_thin(const std::string& script, double timeout) {
  return run_with(script, timeout, {testkit::kThinDrawing});
}

int folder::run_with(const std::string& script, double timeout, const std::vector<std::string>& more_env) {
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(dir_ + "script.txt") << script;
  std::vector<std::string> env = {"AVIORA_TEST_SCRIPT=" + dir_ + "script.txt", "AVIORA_NO_MESSAGE_BOX=1",
                                  "SDL_AUDIODRIVER=dummy"};
  env.insert(env.end(), more_env.begin(), more_env.end());
  return OS_run_program(dir_ + "Hullwright", dir_, env, timeout);
}

std::string folder::error_log() const { return testkit::read_file(dir_ + "Error.out"); }

namespace {
std::string fields(const std::string& option, const std::string& path) {
  const std::string out = path + ".json";
  // Single quotes keep a path with spaces, such as one through General Aviation, a single
  // argument. The option brings its own trailing space, so an empty one adds nothing.
  const std::string cmd = testkit::python() + " '" + std::string(HW_READ_FIELDS) + "' " + option + "'" +
                          path + "' '" + out + "'";
  if (std::system(cmd.c_str()) != 0) return "";
  std::string text = testkit::read_file(out);
  std::remove(out.c_str());
  return text;
}
}  // namespace

std::string design_fields(const std::string& path) { return fields("", path); }
std::string prefs_design(const std::string& path) { return fields("--prefs ", path); }

bool simulator_reads(const std::string& program_folder, const std::string& path, bool to_fly) {
  const std::string cmd = "'" + std::string(HW_SIM_READS) + "' " + (to_fly ? "full" : "file") +
                          " '" + program_folder + "' '" + path +
                          "' 2>>'" + program_folder + "sim_reads.log'";
  return std::system(cmd.c_str()) == 0;
}

testkit::bitmap24 simulator_shot(const std::string& tree, const std::string& rel, const std::string& shot) {
  std::ofstream(tree + shot + ".script") << "wait 25\nplane " << rel << "\nwait 20\nshot " << shot << ".bmp\nquit\n";
  // Only the frame before the shot is looked at: the passes before it run
  // their drawing without the rasteriser.
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", testkit::kThinDrawing,
                                        "AVIORA_TEST_SCRIPT=" + tree + shot + ".script"};
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value: a failed
  // run is recorded and loading the shot is still tried.
  EXPECT_EQ(OS_run_program(tree + "Aviora", tree, env, 300.0), 0) << testkit::read_file(tree + "Error.out");
  testkit::bitmap24 b;
  EXPECT_TRUE(b.load(tree + shot + ".bmp"));
  return b;
}

std::string plate_text(const testkit::bitmap24& shot, float x, float y) {
  // A box of 44 by 16 pixels enlarged four times, to 176 by 64. For y = 50 it covers rows 41 to
  // 56, and the page's top row takes row 56 because the shot's rows count upwards.
  const int x0 = (int)x - 22, x1 = (int)x + 22, y0 = (int)y - 9, y1 = (int)y + 7, k = 4;
  const int w = (x1 - x0) * k, h = (y1 - y0) * k;
  std::vector<unsigned char> page((std::size_t)w * h);
  for (int py = 0; py < h; py++)  // the page runs top down, dark ink on white
    for (int px = 0; px < w; px++) {
      int r, g, b;
      shot.rgb(x0 + px / k, y1 - 1 - py / k, &r, &g, &b);
      page[(std::size_t)py * w + px] = (unsigned char)(255 - (r + g + b) / 3);
    }
  return testkit::read_text_line(page, w, h, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

int weapon_kind(const std::string& path) {
  const std::string json = fields("--weapon ", path);
  const size_t at = json.find("\"type\": ");
  // The 8 is the length of the searched text, so atoi starts at the number itself.
  return at == std::string::npos ? -1 : std::atoi(json.c_str() + at + 8);
}

double json_at(const std::string& json, const std::string& field, int i) {
  size_t at = json.find("\"" + field + "\": [");
  if (at == std::string::npos) return -1;
  at = json.find('[', at) + 1;
  // Steps over i commas: for i = 2 in [4, 5, 6] the text left begins just before the 6, and atof
  // skips the blank. i must lie inside the array, as its closing bracket is not looked for.
  for (int k = 0; k < i; k++) at = json.find(',', at) + 1;
  return std::atof(json.c_str() + at);
}

std::vector<opensave_item> designs_in(const std::string& tree) {
  std::vector<opensave_item> found;
  std::function<void(const std::string&)> walk = [&](const std::string& folder) {
    for (const opensave_item& item : opensave_list_tree_level(folder, 4))
      if (item.type == OPENSAVE_FOLDER)
        walk(item.path);
      else
        found.push_back(item);
  };
  walk(tree + "Aircraft/");
  return found;
}

std::string at(float x, float y) {
  char buf[64];
  // %g drops needless zeros: 512.0 is written as 512, while 100.5 stays 100.5.
  std::snprintf(buf, sizeof buf, "%g %g", (double)x, (double)y);
  return buf;
}

}  // namespace hw_program
