// Small files written by the tests themselves, each test in a folder of its
// own below the working folder (tests run in parallel).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/linux/os_files.h"

namespace fixtures {

// "test_files/<suite>.<test>/", created if missing.
inline std::string test_folder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string dir = std::string("test_files/") + info->test_suite_name() + "." + info->name() + "/";
  OS_make_folders(dir);
  return dir;
}

inline void write_file(const std::string& path, const std::string& bytes) {
  OS_make_folders(path);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The file's bytes, or "<missing>".
inline std::string read_file(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "<missing>";
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

inline std::string le32(int v) {
  std::string s(4, 0);
  for (int i = 0; i < 4; i++) s[i] = (char)((unsigned)v >> (8 * i));
  return s;
}
inline std::string be32(int v) {
  std::string s = le32(v);
  return std::string(s.rbegin(), s.rend());
}

// The same text with its LF line ends turned into CR LF or CR.
inline std::string with_line_end(const std::string& lf_text, const std::string& eol) {
  std::string out;
  for (char c : lf_text) {
    if (c == '\n')
      out += eol;
    else
      out += c;
  }
  return out;
}

}  // namespace fixtures
