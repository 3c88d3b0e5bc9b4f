#include "apps/hullwright/tests/hw_program.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "apps/common/tests/editor_test_window.h"
#include "apps/hullwright/set_struct.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace hw_program {

folder::folder(const std::vector<std::string>& copied, const std::string& program) {
  std::vector<std::string> entries = copied;
  entries.push_back("Hullwright");
  dir_ = testkit::program_folder(AVIORA_RUN_DIR, entries);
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
  std::memset((void*)&set, 0, sizeof set);
  return handle_prefs(1, PRF_READ, dir_ + "Resources/Preferences/Solvanes 7 Hullwright.prf") == 1;
}

int folder::run(const std::string& script, double timeout) {
  std::ofstream(dir_ + "script.txt") << script;
  return OS_run_program(dir_ + "Hullwright", dir_,
                        {"AVIORA_TEST_SCRIPT=" + dir_ + "script.txt", "AVIORA_NO_MESSAGE_BOX=1",
                         "SDL_AUDIODRIVER=dummy"},
                        timeout);
}

std::string folder::error_log() const { return testkit::read_file(dir_ + "Error.out"); }

namespace {
std::string fields(const std::string& option, const std::string& path) {
  const std::string out = path + ".json";
  const std::string cmd =
      "python3 '" + std::string(HW_READ_FIELDS) + "' " + option + "'" + path + "' '" + out + "'";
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

double json_at(const std::string& json, const std::string& field, int i) {
  size_t at = json.find("\"" + field + "\": [");
  if (at == std::string::npos) return -1;
  at = json.find('[', at) + 1;
  for (int k = 0; k < i; k++) at = json.find(',', at) + 1;
  return std::atof(json.c_str() + at);
}

}  // namespace hw_program
