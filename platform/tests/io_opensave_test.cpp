// The file dialog's folder listing: order, kinds, what each type keeps, the
// image layers and borders the instrument and terrain types leave out, and
// the names and paths that cannot be listed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

namespace {

struct entry {
  std::string name;
  int kind;
  bool operator==(const entry&) const = default;
};
std::ostream& operator<<(std::ostream& o, const entry& e) {
  return o << "{" << e.name << ", " << e.kind << "}";
}

std::vector<entry> listing(int file_type) {
  const int n = opensave_getitems(file_type);
  std::vector<entry> out;
  for (int k = 0; k < n; k++) out.push_back({g_file[k], g_file_type[k]});
  return out;
}

void make_folder(const std::string& path) { OS_make_folders(path + "/"); }

TEST(Listing, ByteOrderKindsAndWhatEachTypeKeeps) {
  const std::string dir = fixtures::test_folder() + "list/";
  for (const char* f : {"b.acf", "B.ACF", "a.acf", "x.sit", "p.bmp", "q.BMP", "r.png", "s.PNG",
                        "t.jpg", ".u.png", ".dot.acf", "ab", "w.wav", "m.fdr", "n.log", "e.env"})
    fixtures::write_file(dir + f, "x");
  for (const char* d : {"Zoo", "apple", "old.acf", ".git"}) make_folder(dir + d);
  app_path.clear();
  wrk_path = dir;

  const std::vector<entry> all = {{"B.ACF", 4},  {"Zoo", 1},   {"a.acf", 4}, {"ab", 0},
                                  {"apple", 1},  {"b.acf", 4}, {"e.env", 17}, {"m.fdr", 20},
                                  {"n.log", 8},  {"old.acf", 4}, {"p.bmp", 16}, {"q.BMP", 16},
                                  {"r.png", 16}, {"s.PNG", 16}, {"t.jpg", 0},  {"w.wav", 15},
                                  {"x.sit", 6}};
  EXPECT_EQ(listing(0), all);
  // Folders always; files of the type; a folder named like a type is of it.
  EXPECT_EQ(listing(4), (std::vector<entry>{{"B.ACF", 4}, {"Zoo", 1}, {"a.acf", 4}, {"apple", 1},
                                            {"b.acf", 4}, {"old.acf", 4}}));
  EXPECT_EQ(listing(16), (std::vector<entry>{{"Zoo", 1}, {"apple", 1}, {"p.bmp", 16},
                                             {"q.BMP", 16}, {"r.png", 16}, {"s.PNG", 16}}));
  EXPECT_EQ(listing(1), (std::vector<entry>{{"Zoo", 1}, {"apple", 1}}));

  // Paths: the folder listed and the name, and a separator after a folder.
  listing(4);
  EXPECT_EQ(g_path[0], dir + "B.ACF");
  EXPECT_EQ(g_path[1], dir + "Zoo/");
  EXPECT_EQ(g_path[5], dir + "old.acf/");

  // A folder that cannot be read lists as empty.
  wrk_path = dir + "missing/";
  EXPECT_TRUE(listing(0).empty());
}

TEST(Listing, InstrumentImagesAndTerrainTextures) {
  const std::string dir = fixtures::test_folder();
  app_path.clear();
  bmp_path = dir + "bitmaps:";
  const std::string cockpit = dir + "bitmaps/cockpit/";
  for (const char* f : {"gauge.png", "gauge-1.png", "GAUGE-4.BMP", "dial-5.png", "roadC1.bmp",
                        "roadc4.BMP", "road.bmp", "roadC5.bmp", "-PANELS-.png"})
    fixtures::write_file(cockpit + f, "x");
  make_folder(cockpit + "-PANELS-");
  make_folder(cockpit + "-panels-old");
  fixtures::write_file(cockpit + "-PANELS-/Panel.bmp", "x");

  wrk_path = cockpit;
  // Images: the extra layers and the panel folder (and what starts like it) go.
  EXPECT_EQ(listing(19), (std::vector<entry>{{"dial-5.png", 16},
                                             {"gauge.png", 16}, {"road.bmp", 16},
                                             {"roadC1.bmp", 16}, {"roadC5.bmp", 16},
                                             {"roadc4.BMP", 16}}));
  // Terrain textures: the border images go.
  EXPECT_EQ(listing(18), (std::vector<entry>{{"-PANELS-", 1}, {"-PANELS-.png", 16},
                                             {"-panels-old", 1}, {"GAUGE-4.BMP", 16},
                                             {"dial-5.png", 16}, {"gauge-1.png", 16},
                                             {"gauge.png", 16}, {"road.bmp", 16},
                                             {"roadC5.bmp", 16}}));
  wrk_path = cockpit + "-PANELS-:";
  EXPECT_TRUE(listing(19).empty());
  EXPECT_EQ(listing(18), (std::vector<entry>{{"Panel.bmp", 16}}));

  // Paths too short to hold the six characters are kept or dropped by kind alone.
  const struct {
    const char* name;
    int type, keep, kind;
  } cases[] = {{"a.png", 19, 1, 16}, {"C1.png", 18, 0, 16}, {"-1.png", 19, 0, 16},
               {"x", 18, 0, 0},      {"", 19, 0, 0},        {".png", 0, 0, 16}};
  for (const auto& c : cases) {
    g_file[0] = g_path[0] = c.name;
    g_file_type[0] = 0;
    EXPECT_EQ(opensave_takeit(0, c.type), c.keep) << c.name;
    EXPECT_EQ(g_file_type[0], c.kind) << c.name;
  }
  EXPECT_EQ(opensave_takeit(-1, 0), 0);
  EXPECT_EQ(opensave_takeit(G_FILE_MAX, 0), 0);
}

TEST(Listing, LimitsAndNamesThatCannotBePaths) {
  const std::string dir = fixtures::test_folder();
  app_path.clear();

  // At most 1000 entries.
  const std::string many = dir + "many/";
  for (int k = 0; k < 1005; k++) fixtures::write_file(many + "f" + std::to_string(k), "");
  wrk_path = many;
  EXPECT_EQ(opensave_getitems(0), G_FILE_MAX);

  // Names with a directory character would name another file; paths of 500
  // characters or more cannot be opened. Neither is listed.
  const std::string odd = dir + "odd/";
  for (const char* f : {"a:b.acf", "c\\d.acf", "plain.acf"}) fixtures::write_file(odd + f, "x");
  std::string deep = odd;
  while (deep.size() < 300) deep += "folder-of-forty-characters-of-its-name/";
  make_folder(deep);
  fixtures::write_file(deep + std::string(199 - (deep.size() - 300), 'n'), "x");
  fixtures::write_file(deep + std::string(500 - deep.size(), 'l'), "x");
  wrk_path = odd;
  EXPECT_EQ(listing(0), (std::vector<entry>{{"folder-of-forty-characters-of-its-name", 1},
                                            {"plain.acf", 4}}));
  wrk_path = deep;
  const std::vector<entry> got = listing(0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].name[0], 'n');

  // The folder must end in a directory character.
  testkit::clear_alerts();
  wrk_path = dir + "odd";
  EXPECT_THROW(opensave_getitems(0), XException);
  ASSERT_EQ(testkit::alerts().size(), 1u);
  const alert_record& a = testkit::alerts()[0];
  EXPECT_EQ(a.type, ALERT_FATAL);
  EXPECT_EQ(a.line[0], "Working path does not appear to be a directory!");
  EXPECT_EQ(a.line[1], "This is not consistent with my labelling practices!");
  EXPECT_EQ(a.line[2], "I need to end all paths with the directory indicator!");
  EXPECT_EQ(a.line[3], "See the instrument-check in Hullwright for example.");
  testkit::clear_alerts();
}

}  // namespace

namespace {

// The walks' listing: the same entries as the dialog's, with no limit on
// their number and without linked folders; wrk_path and the shared listing
// stay as they were.
TEST(Listing, WholeFolderForTheWalksKeepsEveryEntryAndLeavesLinkedFoldersOut) {
  const std::string dir = fixtures::test_folder() + "walk/";
  app_path.clear();
  bmp_path = dir;
  for (int k = 0; k < 1200; k++) fixtures::write_file(dir + "f" + std::to_string(k) + ".png", "x");
  for (const char* f : {"a-2.png", ".hidden.png", "note.txt"}) fixtures::write_file(dir + f, "x");
  make_folder(dir + "sub");
  make_folder(fixtures::test_folder() + "elsewhere");
  ASSERT_TRUE(OS_link(fixtures::test_folder() + "elsewhere", dir + "linked", true));
  ASSERT_TRUE(OS_link(dir + "f0.png", dir + "linked.png", true));
  wrk_path = "kept/";
  g_file[0] = "untouched";

  const std::vector<opensave_item> items = opensave_list_tree_level(dir, 19);
  ASSERT_EQ(items.size(), 1202u);  // 1,200 images, the linked image, the folder
  EXPECT_EQ(items[0].file, "f0.png");
  EXPECT_EQ(items[0].path, dir + "f0.png");
  EXPECT_EQ(items[0].type, 16);
  const opensave_item& last = items.back();
  EXPECT_EQ(last.file, "sub");
  EXPECT_EQ(last.path, dir + "sub/");
  EXPECT_EQ(last.type, OPENSAVE_FOLDER);
  for (const opensave_item& i : items) EXPECT_NE(i.file, "linked");
  EXPECT_EQ(wrk_path, "kept/");
  EXPECT_EQ(g_file[0], "untouched");
  EXPECT_TRUE(opensave_list_tree_level(dir + "sub", 0).empty()) << "no directory character";
}

}  // namespace
