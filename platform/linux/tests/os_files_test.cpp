// Finding a path whatever the case of its names: the same answer from a
// folder listed afresh and from one whose listing is kept, and a folder
// that changes is listed again. Whole files in memory, read or mapped by
// their size.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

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

// Folders are matched like names, at any depth, and a missing folder ends
// the look-up; a path ending in '/' names a folder, "." and ".." are taken
// as they stand, and a link that points nowhere is not found.
TEST(FolderLookup, FoldersAnyCaseAndPathsThatStepOrEndInASlash) {
  char pattern[] = "/tmp/os-files-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string root = std::string(pattern) + "/";
  ASSERT_EQ(mkdir((root + "Aircraft").c_str(), 0777), 0);
  ASSERT_EQ(mkdir((root + "Aircraft/General").c_str(), 0777), 0);
  make_file(root + "Aircraft/General/Trainer.acf");
  ASSERT_EQ(symlink("nowhere", (root + "Aircraft/General/Gone.wav").c_str()), 0);
  const struct {
    std::string asked, found;
  } cases[] = {
      {"Aircraft/General/Trainer.acf", "Aircraft/General/Trainer.acf"},
      {"aircraft/GENERAL/trainer.ACF", "Aircraft/General/Trainer.acf"},
      {"Aircraft/general/Trainer.acf", "Aircraft/General/Trainer.acf"},
      {"Aircraft/General/missing.wav", ""},
      {"aircraft/general/cockpit/panel/missing.png", ""},
      {"AIRCRAFT/General//trainer.acf", "Aircraft/General/Trainer.acf"},
      {"aircraft/general/", "Aircraft/General/"},
      {"aircraft/general", "Aircraft/General"},
      {"Aircraft/General/Trainer.acf/", ""},
      {"Aircraft/General/trainer.acf/x", ""},
      {"aircraft/../AIRCRAFT/general/./trainer.acf", "Aircraft/../Aircraft/General/./Trainer.acf"},
      {"Aircraft/General/gone.wav", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OS_find_path(root + c.asked), c.found.empty() ? "" : root + c.found) << c.asked;
  unlink((root + "Aircraft/General/Gone.wav").c_str());
  unlink((root + "Aircraft/General/Trainer.acf").c_str());
  rmdir((root + "Aircraft/General").c_str());
  rmdir((root + "Aircraft").c_str());
  rmdir(pattern);
}

bool listed(const std::vector<OS_folder_entry>& entries, const std::string& name, bool* is_folder = nullptr) {
  for (const OS_folder_entry& e : entries)
    if (e.name == name) {
      if (is_folder) *is_folder = e.is_folder;
      return true;
    }
  return false;
}

// A listing kept once its folder has settled is given again only while the
// folder is unchanged; a link is listed as what it points at now, even when
// only its target changed.
TEST(FolderLookup, KeptListingsFollowTheFolderAndItsLinks) {
  char pattern[] = "/tmp/os-files-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string top = std::string(pattern) + "/";
  const std::string plain = top + "plain/", linked = top + "linked/";
  ASSERT_EQ(mkdir(plain.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(linked.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((top + "target").c_str(), 0700), 0);
  make_file(plain + "a.png");
  ASSERT_EQ(symlink("../target", (linked + "l").c_str()), 0);
  // Only a folder unchanged for a few seconds has its listing kept.
  sleep(3);
  for (int k = 0; k < 2; k++) {
    EXPECT_TRUE(listed(OS_list_folder(plain), "a.png"));
    bool folder = false;
    EXPECT_TRUE(listed(OS_list_folder(linked), "l", &folder));
    EXPECT_TRUE(folder);
  }
  make_file(plain + "b.png");
  unlink((plain + "a.png").c_str());
  const std::vector<OS_folder_entry> now = OS_list_folder(plain);
  EXPECT_TRUE(listed(now, "b.png"));
  EXPECT_FALSE(listed(now, "a.png"));
  // The link's folder is unchanged; what it points at is now a file.
  ASSERT_EQ(rmdir((top + "target").c_str()), 0);
  make_file(top + "target");
  bool folder = true;
  EXPECT_TRUE(listed(OS_list_folder(linked), "l", &folder));
  EXPECT_FALSE(folder);
  unlink((plain + "b.png").c_str());
  unlink((linked + "l").c_str());
  unlink((top + "target").c_str());
  rmdir(plain.c_str());
  rmdir(linked.c_str());
  rmdir(pattern);
}

// Files on both sides of the line between reading and mapping, held two at
// a time: each keeps its own bytes while the other is taken and given back,
// and a file taken again after its buffer went back reads afresh.
TEST(WholeFiles, EverySizeReadsItsOwnBytesWhileOthersAreHeld) {
  char pattern[] = "/tmp/os-files-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = std::string(pattern) + "/";
  const std::size_t line = OS_READ_WHOLE_BELOW;
  const std::size_t sizes[] = {1, 4096, (std::size_t)200 << 10, line - 1, line, line + 4097};
  std::vector<std::string> paths, contents;
  for (std::size_t n : sizes) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; i++) bytes[i] = (char)((i * 7 + n) % 251);
    paths.push_back(dir + "f" + std::to_string(n));
    contents.push_back(bytes);
    std::ofstream(paths.back(), std::ios::binary) << bytes;
  }
  auto same = [&](std::size_t k, const unsigned char* d, std::size_t n) {
    return n == contents[k].size() && std::string((const char*)d, n) == contents[k];
  };
  for (std::size_t a = 0; a < paths.size(); a++) {
    for (std::size_t b = 0; b < paths.size(); b++) {
      const unsigned char *da = nullptr, *db = nullptr;
      std::size_t na = 0, nb = 0;
      ASSERT_EQ(OS_map_file(paths[a], &da, &na), OS_MAP_OK) << sizes[a];
      ASSERT_EQ(OS_map_file(paths[b], &db, &nb), OS_MAP_OK) << sizes[b];
      EXPECT_TRUE(same(a, da, na)) << sizes[a] << " held with " << sizes[b];
      EXPECT_TRUE(same(b, db, nb)) << sizes[b] << " held with " << sizes[a];
      OS_unmap_file(da, na);
      // The buffer the first gave back serves a third read at once.
      const unsigned char* dc = nullptr;
      std::size_t nc = 0;
      ASSERT_EQ(OS_map_file(paths[a], &dc, &nc), OS_MAP_OK);
      EXPECT_TRUE(same(a, dc, nc)) << sizes[a] << " read again";
      EXPECT_TRUE(same(b, db, nb)) << sizes[b] << " while " << sizes[a] << " was read again";
      OS_unmap_file(dc, nc);
      OS_unmap_file(db, nb);
    }
  }
  std::ofstream(dir + "empty");
  const unsigned char* d = nullptr;
  std::size_t n = 7;
  EXPECT_EQ(OS_map_file(dir + "empty", &d, &n), OS_MAP_EMPTY);
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(OS_map_file(dir + "missing", &d, &n), OS_MAP_NO_FILE);
  // A folder is no file, whatever it holds.
  EXPECT_EQ(OS_map_file(dir, &d, &n), OS_MAP_NO_FILE);
  // Asking whether a file would give its bytes answers as the map does.
  EXPECT_TRUE(OS_file_has_bytes(paths[0]));
  EXPECT_TRUE(OS_file_has_bytes(dir + upper(paths[0].substr(dir.size()))));
  EXPECT_FALSE(OS_file_has_bytes(dir + "empty"));
  EXPECT_FALSE(OS_file_has_bytes(dir + "missing"));
  EXPECT_FALSE(OS_file_has_bytes(dir));
  for (const std::string& p : paths) unlink(p.c_str());
  unlink((dir + "empty").c_str());
  rmdir(pattern);
}

}  // namespace
