// Finding a path whatever the case of its names: the same answer from a
// folder listed afresh and from one whose listing is kept, and a folder
// that changes is listed again.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <string>

#include "platform/linux/os_files.h"

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = (char)std::toupper((unsigned char)c);
  return s;
}

void make_file(const std::string& path) { std::ofstream(path) << "x"; }

TEST(FolderLookup, NamesAnyCaseFollowTheFolderAsItChanges) {
  char pattern[] = "/tmp/os-files-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = std::string(pattern) + "/";
  make_file(dir + "pAnel.png");
  make_file(dir + "Panel.png");
  // Several names match: the smallest in byte order, whatever the listing order.
  EXPECT_EQ(OS_find_path(dir + "PANEL.PNG"), dir + "Panel.png");
  EXPECT_EQ(OS_find_path(dir + "missing.png"), "");
  // Names added or removed after a look-up are seen by the next one.
  make_file(dir + "Extra.TXT");
  EXPECT_EQ(OS_find_path(dir + "extra.txt"), dir + "Extra.TXT");
  unlink((dir + "Panel.png").c_str());
  EXPECT_EQ(OS_find_path(dir + "panel.png"), dir + "pAnel.png");
  unlink((dir + "pAnel.png").c_str());
  EXPECT_EQ(OS_find_path(dir + "panel.png"), "");
  unlink((dir + "Extra.TXT").c_str());
  rmdir(pattern);
}

TEST(FolderLookup, ASettledFolderAnswersAlikeEveryTime) {
  // This file's own folder has not changed for a while: its listing is kept.
  const std::string self = __FILE__;
  const std::size_t cut = self.rfind('/');
  ASSERT_NE(cut, std::string::npos);
  const std::string asked = self.substr(0, cut + 1) + upper(self.substr(cut + 1));
  for (int k = 0; k < 3; k++) EXPECT_EQ(OS_find_path(asked), self);
}

}  // namespace
