// A land texture's autogen file that comes damaged with a scenery package:
// the file is refused with one line naming it, the texture's slot grows
// nothing, and the program goes on; the next good file reads as ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/render/autogen.h"
#include "simulator/world/objects.h"

namespace {

namespace fs = std::filesystem;

constexpr int SLOT = 5;

void write_file(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class AutogenDamaged : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testkit::scratch_folder();
    app_path = folder;
    aut_path = app_path + "AutoGen:";
    objects_reset();
    init_tex_specs();
    write_file(folder + "AutoGen/custom objects/house.obj", "A\n700\nx\nnone\nlight\n0 1 0 1 1 1\nend\n");
    testkit::clear_alerts();
  }
  // The file `text` read into the slot; what the error log got.
  std::string grab(const std::string& text) {
    write_file(folder + "terrain/town0_000.txt", text);
    return testkit::logged([&] { grab_tex_specs(app_path + "terrain:town0_000.txt", SLOT); });
  }
  size_t entries() const {
    size_t n = 0;
    for (const ag_struct& a : ag[SLOT]) n += a.obj.size();
    return n;
  }
  std::string folder;
};

TEST_F(AutogenDamaged, EachIsRefusedWithOneLineAndTheSlotGrowsNothing) {
  const std::string good = "I\n1 version\nobj 0.5 0.5 0 1 90 house\ntre 0.5 0.5 0 1 3\nroa 0.2 0.2 0 1\nret 0.8 0.8 0 1\n";
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"cut short in an entry", "I\n1 version\ntre 0.5 0.5 0 1 3\ntre 0.5 0.5", "cut short"},
      {"cut short after the keyword", "I\n1 version\nlit", "cut short"},
      {"a word for a number", "I\n1 version\nlit 0.5 0.5 0 1 x 1 1 1\n", "no number"},
      {"an unknown object", "I\n1 version\nobj 0.5 0.5 0 1 0 castle\n", "castle.obj is not found"},
      {"an object outside its folder", "I\n1 version\nobj 0.5 0.5 0 1 0 house\nran ..:..:house\n", "not found"},
      {"an object's path too long for the file layer",
       "I\n1 version\nobj 0.5 0.5 0 1 0 " + std::string(490, 'h') + "\n", "name is too long"},
      {"a ratio beyond the cell", "I\n1 version\ntre 1.5 0.5 0 1 0\n", "ratio outside 0 to 1"},
      {"a chance above one", "I\n1 version\nroa 0.5 0.5 0 1.5\n", "chance outside"},
      {"a displacement beyond the cell", "I\n1 version\nfor 0.5 0.5 2 1 0\n", "displacement outside"},
      {"in range alone, not with the displacement", "I\n1 version\ntre 0.9 0.5 0.2 1 0\n", "once the random"},
      {"a picture number beyond any count", "I\n1 version\ntre 0.5 0.5 0 1 99999999999\n", "no number"},
      {"a header of another version", "I\n2 version\ntre 0.5 0.5 0 1 3\n", "header"},
      {"no header at all", "tre 0.5 0.5 0 1 3\n", "header"},
      {"a header with no number", "I\nversion\ntre 0.5 0.5 0 1 3\n", "header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(grab(good), "");
    ASSERT_EQ(entries(), 4u);
    const std::string log = grab(c.text);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("terrain/town0_000.txt: refused ("), std::string::npos) << log;
    EXPECT_NE(log.find(c.reason), std::string::npos) << log;
    EXPECT_EQ(entries(), 0u) << "what came before the fault is not kept either";
    EXPECT_TRUE(testkit::alerts().empty());
  }
  // A missing file is no autogen, and no fault.
  fs::remove(folder + "terrain/town0_000.txt");
  EXPECT_EQ(testkit::logged([&] { grab_tex_specs(app_path + "terrain:town0_000.txt", SLOT); }), "");
  // The last line of a file may end with the file.
  EXPECT_EQ(grab("I\n1 version\ntre 0.5 0.5 0 1 3"), "");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
