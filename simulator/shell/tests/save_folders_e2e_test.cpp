// File > Save Situation and File > Save Replay in Aviora itself, on a
// scratch tree without the "Output" folder a user's copy may lack: each save
// makes its folder and writes its file; a save that cannot be made says so
// in this system's words, naming the folder and the system's reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

#ifndef AVIORA_RUN_DIR
#error "the data tree's folder is needed"
#endif

namespace {

constexpr int kSaveSituation = 302, kSaveReplay = 305;
constexpr int kReturn = 0x0D;

// Aviora on a scratch tree with no Output folder; `prepare` may then lay
// things in the tree. The script chooses each menu command in turn and
// answers its save dialog with Return, keeping the name it proposes.
std::string run(const std::vector<int>& commands, void (*prepare)(const std::string& tree) = nullptr) {
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  if (tree.empty()) return "";
  OS_remove_tree(tree + "Output");
  if (prepare) prepare(tree);
  std::string script = "wait 25\n";
  for (int c : commands) script += "menu " + std::to_string(c) + "\nkey " + std::to_string(kReturn) + "\nwait 5\n";
  script += "quit\n";
  std::ofstream(tree + "save.script") << script;
  const std::vector<std::string> env = {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy",
                                        "AVIORA_TEST_SCRIPT=" + tree + "save.script", "AVIORA_TEST_PERIOD=0.02"};
  const int rc = OS_run_program(tree + "Aviora", tree, env, 600.0);
  EXPECT_EQ(rc, 0) << testkit::read_file(tree + "Error.out");
  return tree;
}

bool has_file(const std::string& path) { return !OS_find_path(path).empty(); }

TEST(SaveFolders, TheBuildLaysOutTheFoldersTheProgramSavesInto) {
  for (const char* f : {"Output/situations", "Output/movies", "Output/logbooks", "Output/FMS plans"})
    EXPECT_TRUE(has_file(std::string(AVIORA_RUN_DIR) + "/" + f)) << f;
}

TEST(SaveFolders, SituationAndReplaySavesMakeTheirFoldersInAFreshTree) {
  TESTKIT_NEED_DISPLAY();
  const std::string tree = run({kSaveSituation, kSaveReplay});
  ASSERT_FALSE(tree.empty());
  EXPECT_TRUE(has_file(tree + "Output/situations/Untitled.sit")) << testkit::read_file(tree + "Error.out");
  EXPECT_TRUE(has_file(tree + "Output/movies/Untitled.smo")) << testkit::read_file(tree + "Error.out");
  EXPECT_EQ(testkit::read_file(tree + "Error.out").find("could not save"), std::string::npos);
  OS_remove_tree(tree);
}

TEST(SaveFolders, ASaveThatCannotBeMadeNamesTheFolderAndTheSystemsReason) {
  TESTKIT_NEED_DISPLAY();
  // A plain file where the situations folder belongs: the folder cannot be
  // made, whatever the rights the tests run with.
  const std::string tree = run({kSaveSituation}, [](const std::string& t) {
    OS_make_folders(t + "Output/");
    std::ofstream(t + "Output/situations") << "not a folder\n";
  });
  ASSERT_FALSE(tree.empty());
  const std::string log = testkit::read_file(tree + "Error.out");
  const std::size_t at = log.find("I could not save the file:");
  ASSERT_NE(at, std::string::npos) << log;
  const std::string line = log.substr(at, log.find('\n', at) - at);
  EXPECT_NE(line.find(tree + "Output/situations/Untitled.sit"), std::string::npos) << line;
  EXPECT_NE(line.find("Not a directory"), std::string::npos) << line;
  EXPECT_NE(line.find("the folder " + tree + "Output/situations/ exists"), std::string::npos) << line;
  EXPECT_EQ(line.find("Windows"), std::string::npos) << line;
  OS_remove_tree(tree);
}

}  // namespace
