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
  // In a layer over the tree even a large data file written in place (a
  // link to the tree's own in a mirror) stays the layer's.
  if (testkit::scratch_is_layer()) {
    fs::path big;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator("Resources/Earth nav data"))
      if (big.empty() && e.is_regular_file() && e.file_size() >= 64u * 1024u) big = e.path();
    ASSERT_FALSE(big.empty());
    const std::string big_before = fixtures::read_file(run / big);
    std::ofstream(big, std::ios::binary | std::ios::in | std::ios::out) << "BM changed";
    EXPECT_NE(fixtures::read_file(big.string()), big_before);
    EXPECT_EQ(fixtures::read_file(run / big), big_before);
  }

  const std::string own = testkit::scratch_folder();
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(fs::is_empty(own));
}

}  // namespace
