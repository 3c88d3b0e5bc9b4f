// The land-use table: its entries, its failures with their alerts, the
// check of the land textures' transition images, and where a texture's
// images are found for a place.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "frame/hl_app.h"
#include "frame/hl_land_use.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

namespace {

// The test's own folder, emptied: files of an earlier run would hide missing ones.
std::string fresh_folder() {
  std::string dir = fixtures::test_folder();
  OS_remove_tree(dir);
  OS_make_folders(dir);
  return dir;
}

const std::string kWorld = " -90+90 -180+180";

// A table of the given entries (word, code, texture name), filled up to 80
// entries with repeats of the first entry's name under code 96.
std::string table(const std::vector<std::pair<int, std::string>>& entries,
                  const std::string& after = "") {
  std::string t = "I\n3 version\nfree line 1\nfree line 2\n\nfree line 4\nfree line 5\n";
  for (const auto& [code, name] : entries)
    t += "Use_" + std::to_string(code) + " " + std::to_string(code) + " " + name + "\n";
  for (std::size_t n = entries.size(); n < 80; n++) t += "Filler 96 " + entries[0].second + "\n";
  return t + after;
}

using testkit::fatal_lines;

TEST(LandUseReader, EntriesMakeTexturesWaterFirst) {
  const std::string path = fresh_folder() + "land_use.txt";
  fixtures::write_file(path, table({{14, "water"},
                                    {15, "sea"},
                                    {3, "forest"},
                                    {7, "forest"},  // the same texture as code 3
                                    {20, "town"},
                                    {20, "grass  with blanks"},  // code 20 now has this texture
                                    {21, "town"},                // the current texture of code 20
                                    {13, "water"},  // a land code may name a water texture
                                    {30, "\t  tabbed"},
                                    {50, "Forest"}},  // names differ by case
                                   "Beyond 97 never read\n"));
  stl.tex_path[5] = "left from before";
  ren.tex_of_use[40] = 9;
  ASSERT_EQ(LAND_read_use_table(path), 1);
  EXPECT_EQ(testkit::alerts().size(), 0u);

  const std::vector<std::pair<std::string, int>> textures = {
      {"water", 1},  {"sea", 1},   {"forest", 0}, {"town", 0}, {"grass  with blanks", 0},
      {"tabbed", 0}, {"Forest", 0}};
  ASSERT_EQ(ren.num_land_texes, (int)textures.size());
  for (std::size_t n = 0; n < textures.size(); n++) {
    EXPECT_EQ(stl.tex_path[n], "terrain:" + textures[n].first + "0_000") << n;
    EXPECT_EQ(ren.tex_is_water[n], textures[n].second) << n;
  }
  const int want[][2] = {{14, 0}, {15, 1}, {3, 2},  {7, 2},  {20, 4}, {21, 4},
                         {13, 0}, {30, 5}, {50, 6}, {96, 0}, {40, 0}, {0, 0}};
  for (const auto& w : want) EXPECT_EQ(ren.tex_of_use[w[0]], w[1]) << "code " << w[0];
}

TEST(LandUseReader, EntriesMayRunOverLinesAndEndWordsAtCommas) {
  const std::string path = fresh_folder() + "land_use.txt";
  std::string t = table({{14, "water"}, {2, "grass"}});
  // The word of an entry on its own line, the code on the next; a comma
  // ends a word.
  t.replace(t.find("Use_2 2"), 7, "\n\n  Use_2\n 2");
  t.replace(t.find("Use_14 14"), 9, "Inland,14");
  fixtures::write_file(path, fixtures::with_line_end(t, "\r\n"));
  ASSERT_EQ(LAND_read_use_table(path), 1);
  EXPECT_EQ(ren.num_land_texes, 2);
  EXPECT_EQ(stl.tex_path[1], "terrain:grass0_000");
  EXPECT_EQ(ren.tex_of_use[2], 1);
}

TEST(LandUseReader, FortyNineTexturesAtMost) {
  const std::string path = fresh_folder() + "land_use.txt";
  std::vector<std::pair<int, std::string>> entries;
  for (int n = 0; n < 49; n++) entries.push_back({n % 14, "tex" + std::to_string(n)});
  fixtures::write_file(path, table(entries));
  ASSERT_EQ(LAND_read_use_table(path), 1);
  EXPECT_EQ(ren.num_land_texes, 49);

  entries.push_back({60, "the fiftieth"});
  fixtures::write_file(path, table(entries));
  EXPECT_EQ(fatal_lines([&] { LAND_read_use_table(path); }),
            (std::vector<std::string>{"Too many land-use textures!", path, "", ""}));
}

TEST(LandUseReader, FailuresStopWithTheirAlerts) {
  const std::string dir = fresh_folder();
  const std::string path = dir + "terrain:land_use.txt";
  const std::string disk = dir + "terrain/land_use.txt";
  const std::vector<std::string> cannot_open = {
      "Could not open the land_use file!", "You should re-install Aviora!", "Exact path is:", disk};
  const std::vector<std::string> invalid = {"Invalid land-use!",
                                            "A 'land_use.txt' file is corrupted!",
                                            "Re-install it or revert to backup of it!", path};
  std::string short_table = table({{14, "water"}});
  short_table.resize(short_table.rfind("Filler"));  // 79 entries
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file
    std::vector<std::string> lines;
  } cases[] = {
      {"missing file", "", cannot_open},
      {"header letter", "i" + table({{14, "water"}}).substr(1), cannot_open},
      {"other version",
       "I\n2 version\n",
       {"The following file is the wrong version for this version of Aviora:", disk,
        "Throw that file away.",
        "You may have to re-install Aviora from the CD into a new folder, and throw away this "
        "folder, if you cannot update or delete this file."}},
      {"code 97", table({{14, "water"}, {97, "beyond"}}), invalid},
      {"code -1", table({{14, "water"}, {-1, "before"}}), invalid},
      {"water after land",
       table({{14, "water"}, {2, "grass"}, {15, "sea"}}),
       {"I found a water land-use type declared AFTER a NON water land-use type in the land-use "
        "file!",
        "This cannot be!", "You must have your water land-use types declared FIRST!", path}},
      {"79 entries", short_table, {"File-scanning error!", "", "file:", path}},
      {"code not a number",
       table({{14, "water"}, {2, "grass"}})
           .replace(table({{14, "water"}}).find("Use_14 14"), 9, "Use_14 x4"),
       {"File-scanning error!", "", "file:", path}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(disk.c_str());
    if (!c.bytes.empty()) fixtures::write_file(disk, c.bytes);
    EXPECT_EQ(fatal_lines([&] { LAND_read_use_table(path); }), c.lines);
  }
}

// ---------------------------------------------------------------- images

// A texture folder below "terrain" with the images named, each a few bytes.
void make_folder(const std::string& bmp, const std::string& folder, const std::string& base,
                 std::vector<std::string> suffixes = {".bmp", "_C1.bmp", "_C2.bmp", "_C3.bmp",
                                                      "_C4.bmp"}) {
  OS_make_folders(bmp + "terrain/" + folder + "/");
  for (const std::string& s : suffixes)
    fixtures::write_file(bmp + "terrain/" + folder + "/" + base + "0_000" + s, "BM image");
}

std::vector<std::string> resolve(int tex, float lat, float lon) {
  std::vector<std::string> p(5, "unset");
  FRAME_program.tex_paths(tex, &p[0], &p[1], &p[2], &p[3], &p[4], lat, lon);
  return p;
}

std::vector<std::string> five(const std::string& stem) {
  return {stem + ".bmp", stem + "_C1.bmp", stem + "_C2.bmp", stem + "_C3.bmp", stem + "_C4.bmp"};
}

TEST(TexturePaths, TheSmallestBoxHoldingThePlaceWins) {
  bmp_path = fresh_folder();
  make_folder(bmp_path, "grass" + kWorld, "grass");
  make_folder(bmp_path, "grass +30+50 -130-100", "grass");
  make_folder(bmp_path, "grass -10+10 -020+020", "grass");
  make_folder(bmp_path, "grass +00+10 +000+020", "grass");  // as small as the next one
  make_folder(bmp_path, "grass +00+10 -020+000", "grass");
  make_folder(bmp_path, "grassland -05+05 -005+005", "grass");  // another category
  fixtures::write_file(bmp_path + "terrain/grass note", "a file too short for a range");
  stl.tex_path[3] = "terrain:grass" + kWorld + ":grass0_000";
  stl.tex_path[4] = "terrain:rock" + kWorld + ":rock0_000";

  struct {
    float lat, lon;
    const char* range;
  } cases[] = {
      {40.0f, -120.0f, "+30+50 -130-100"},
      {30.0f, -100.0f, "+30+50 -130-100"},  // the edges belong to the box
      {-5.0f, 15.0f, "-10+10 -020+020"},
      {0.0f, 0.0f, "+00+10 +000+020"},  // equal boxes: the first in name order
      {60.0f, 170.0f, "-90+90 -180+180"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    EXPECT_EQ(resolve(3, c.lat, c.lon),
              five("terrain:grass " + std::string(c.range) + "/grass0_000"));
  }
  // No folder of the category: the names stay as they were.
  EXPECT_EQ(resolve(4, 0.0f, 0.0f), std::vector<std::string>(5, "unset"));
  EXPECT_EQ(wrk_path, bmp_path + "terrain/");
}

TEST(TextureCheck, EveryLandTexturesTransitionImagesMustOpen) {
  const std::string dir = fresh_folder();
  bmp_path = dir;
  fixtures::write_file(dir + "terrain/land_use.txt", table({{14, "water" + kWorld + ":water"},
                                                            {1, "town" + kWorld + ":town"},
                                                            {2, "grass" + kWorld + ":grass"}}));
  // No images for water; the textures' own images are not needed here.
  make_folder(dir, "town" + kWorld, "town", {"_C1.bmp", "_C2.bmp", "_C3.bmp", "_C4.bmp"});
  make_folder(dir, "grass" + kWorld, "grass");
  MACIBM_read_land_use();
  EXPECT_EQ(testkit::alerts().size(), 0u);
  EXPECT_EQ(ren.num_land_texes, 3);

  // A regional folder that holds the place the check looks at is the one
  // checked.
  const std::string regional = dir + "terrain/grass -10+10 -010+010/grass0_000";
  make_folder(dir, "grass -10+10 -010+010", "grass", {"_C1.bmp", "_C2.bmp", "_C4.bmp"});
  EXPECT_EQ(fatal_lines([] { MACIBM_read_land_use(); }),
            (std::vector<std::string>{"Pre-flight texture-check: Could not open land-use texture!",
                                      regional + "_C3.bmp", "", ""}));
  fixtures::write_file(regional + "_C3.bmp", "");  // an empty image does not open either
  EXPECT_EQ(fatal_lines([] { MACIBM_read_land_use(); })[1], regional + "_C3.bmp");
  fixtures::write_file(regional + "_C3.bmp", "BM image");
  testkit::clear_alerts();
  MACIBM_read_land_use();
  EXPECT_EQ(testkit::alerts().size(), 0u);

  // A texture without any folder names the images the table implies.
  fixtures::write_file(dir + "terrain/land_use.txt",
                       table({{14, "water" + kWorld + ":water"}, {5, "rock" + kWorld + ":rock"}}));
  EXPECT_EQ(fatal_lines([] { MACIBM_read_land_use(); })[1],
            dir + "terrain/rock" + kWorld + "/rock0_000_C1.bmp");
}

}  // namespace
