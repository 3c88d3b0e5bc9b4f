// The test programs run in a scratch copy of the data tree: what a test
// writes there never reaches the build's own tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {
namespace fs = std::filesystem;

TEST(Scratch, TestsWriteIntoACopyOfTheDataTree) {
  const fs::path here = fs::current_path(), run = AVIORA_RUN_DIR;
  EXPECT_FALSE(fs::equivalent(here, run));
  EXPECT_TRUE(fs::equivalent(testkit::original_folder(), run));
  // The copy reads as the tree does.
  EXPECT_TRUE(fs::is_directory("Resources/Preferences"));
  EXPECT_EQ(fixtures::read_file("Resources/text/english/Aviora.txt"),
            fixtures::read_file(run / "Resources/text/english/Aviora.txt"));

  // A preference file and a test's own folder land in the copy only.
  ASSERT_EQ(ouf_open("Resources:Preferences:scratch check.prf", 0, 740), 1);
  ASSERT_TRUE(ouf.close());
  fixtures::test_folder();
  EXPECT_TRUE(fs::exists("Resources/Preferences/scratch check.prf"));
  EXPECT_FALSE(fs::exists(run / "Resources/Preferences/scratch check.prf"));
  EXPECT_FALSE(fs::exists(run / "test_files"));

  // A large file of the tree, and an image of any size (both links to the
  // tree's own), replaced through a save stay whole in the tree.
  for (const char* name : {"intro.bmp", "world:person.bmp"}) {
    std::string rel = std::string("Resources/bitmaps/") + name;
    std::replace(rel.begin(), rel.end(), ':', '/');
    const fs::path image = rel;
    ASSERT_TRUE(fs::exists(image)) << rel;
    const std::string before = fixtures::read_file(run / image);
    ASSERT_EQ(ouf_open(std::string("Resources:bitmaps:") + name, 0, 1), 1) << rel;
    ASSERT_TRUE(ouf.close());
    EXPECT_NE(fixtures::read_file(image.string()), before) << rel;
    EXPECT_EQ(fixtures::read_file(run / image), before) << rel;
  }
  // The other small files are copies: even written in place they stay the
  // copy's own.
  const fs::path text = "Resources/text/english/Aviora.txt";
  const std::string text_before = fixtures::read_file(run / text);
  std::ofstream(text, std::ios::binary | std::ios::trunc) << "changed";
  EXPECT_EQ(fixtures::read_file(text.string()), "changed");
  EXPECT_EQ(fixtures::read_file(run / text), text_before);

  const std::string own = testkit::scratch_folder();
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(fs::is_empty(own));
}

}  // namespace
