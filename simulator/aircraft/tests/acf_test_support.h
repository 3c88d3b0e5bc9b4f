// Shared by the design file tests: a scratch program folder for each test,
// the data tree's airfoils, and designs written into the scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/linux/os_files.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/aircraft/acf_io.h"

namespace acf_test {

inline void init_con() {
  con.pi = 3.1415927f;
  con.radtodeg = 180.0f / con.pi;
  con.degtorad = 1.0f / con.radtodeg;
}

// Makes the test's own folder the program folder; airfoils still come from
// the data tree the tests run in. Returns the folder's platform path.
inline std::string scratch_program_folder() {
  init_con();
  static const std::string run = std::filesystem::current_path().string() + "/";
  const std::string dir = std::filesystem::absolute(fixtures::test_folder()).string();
  // A fresh folder on every run: nothing left over from the last one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  app_path = dir;
  afl_path = run + "Airfoils:";
  return dir;
}

inline std::string platform(std::string path) {
  set_dir_chars(path);
  return path;
}

inline void set_name_path(int p, const std::string& name, const std::string& path) {
  std::memset(veh[p].name, 0, sizeof veh[p].name);
  std::memset(veh[p].path, 0, sizeof veh[p].path);
  std::strncpy(veh[p].name, name.c_str(), sizeof veh[p].name - 1);
  std::strncpy(veh[p].path, path.c_str(), sizeof veh[p].path - 1);
}

// Builds a design into a cleared slot p and completes it as the editor does.
template <typename Build>
void build_slot(int p, Build build) {
  std::memset(&veh[p], 0, sizeof veh[p]);
  build(veh[p]);
  ACF_autoset(p);
}

// The design in slot 0 written as app_path + "Aircraft:<name>:<name>.acf".
inline std::string write_slot0(const std::string& name) {
  const std::string path = app_path + "Aircraft:" + name + ":" + name + ".acf";
  OS_make_folders(platform(path));
  set_name_path(0, name + ".acf", path);
  EXPECT_EQ(IO_acf(ACF_IO_WRITE, 0, 0), 1);
  return path;
}

inline const unsigned char* body_of(int p) { return reinterpret_cast<const unsigned char*>(&veh_body(veh[p])); }

}  // namespace acf_test
