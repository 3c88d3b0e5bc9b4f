// Shared set-up of the world database tests: a folder of the test's own
// as the planet's navigation data folder, and the units of the program
// kind the test is built as.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "platform/hl_types.h"
#include "platform/tests/file_fixtures.h"
#include "platform/testkit/testkit.h"

namespace world_test {

inline bool sim() { return hl_program == PROGRAM_SIMULATOR; }
// A file length in the records: metres in the simulator, feet elsewhere.
inline float rec_ft(float ft) { return sim() ? ft * 0.3048f : ft; }

// The process's own folder in the system's temporary folder (tests run in
// parallel, so each process takes a random name); removed at exit.
struct run_folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("aviora_world_" + std::to_string(std::random_device{}()));
  ~run_folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// A fresh folder of the running test's own.
inline std::string test_folder() {
  static run_folder run;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir =
      run.path / (std::string(info->test_suite_name()) + "." + info->name());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir.string() + "/";
}

// Points both planets' navigation folders at a fresh folder of the test's
// own and returns it; Earth is selected.
inline std::string use_test_folder() {
  const std::string dir = test_folder();
  app_path = "";
  ear_path = dir + "earth/";
  mar_path = dir + "mars/";
  env.planet = 0;
  return dir;
}

inline void write(const std::string& path, const std::string& text, bool crlf = false) {
  fixtures::write_file(path, crlf ? fixtures::with_line_end(text, "\r\n") : text);
}

// What `f` writes to the error log.
inline std::string error_log_during(const std::function<void()>& f) {
  std::FILE* kept = xer;
  xer = std::tmpfile();
  f();
  std::string text;
  std::rewind(xer);
  for (int ch; (ch = std::fgetc(xer)) != EOF;) text += (char)ch;
  std::fclose(xer);
  xer = kept;
  return text;
}

}  // namespace world_test
