// The layers depend downward only: platform <- frame <- simulator <- the
// companion programs. Every #include line of the source tree is checked
// against that order, tests included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layer of a path relative to the source tree: its first folder.
int layer_of(const std::string& rel) {
  const std::string top = rel.substr(0, rel.find('/'));
  if (top == "platform") return 0;
  if (top == "frame") return 1;
  if (top == "simulator") return 2;
  if (top == "apps") return 3;
  return -1;
}

struct include_line {
  std::string file, target;
  int line;
};

// Every quoted #include of the sources under the four layers' folders.
std::vector<include_line> includes(const fs::path& root) {
  static const std::regex inc(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<include_line> out;
  for (const char* top : {"platform", "frame", "simulator", "apps"}) {
    for (const auto& e : fs::recursive_directory_iterator(root / top)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::string text;
      int n = 0;
      while (std::getline(in, text)) {
        n++;
        std::smatch m;
        if (std::regex_search(text, m, inc))
          out.push_back({fs::relative(e.path(), root).generic_string(), m[1].str(), n});
      }
    }
  }
  return out;
}

// The layers of a source file and of what it includes; -1 when the included
// name is not a path from the top of the tree.
std::vector<std::string> violations(const std::vector<include_line>& lines) {
  std::vector<std::string> bad;
  for (const include_line& l : lines) {
    const int from = layer_of(l.file), to = layer_of(l.target);
    if (from < 0 || to < 0) continue;
    // The simulator's shell and the companion programs are the top: the
    // companion programs may use the simulator's code, never the reverse.
    if (to > from) bad.push_back(l.file + ":" + std::to_string(l.line) + " includes " + l.target);
  }
  return bad;
}

TEST(Layers, NoLayerIncludesAHigherOne) {
  const std::vector<include_line> lines = includes(AVIORA_SOURCE_DIR);
  ASSERT_GT(lines.size(), 100u);
  const std::vector<std::string> bad = violations(lines);
  std::string all;
  for (const std::string& b : bad) all += b + "\n";
  EXPECT_TRUE(bad.empty()) << all;
}

// The check itself finds a lower layer reaching up, and lets a higher one reach down.
TEST(Layers, TheCheckTellsUpFromDown) {
  const std::vector<include_line> lines = {
      {"platform/io_prf.cpp", "frame/hl_app.h", 3},
      {"frame/hl_mnw.cpp", "simulator/io/sound.h", 4},
      {"simulator/shell/sim_main.cpp", "apps/common/hl_editor.h", 5},
      {"frame/tests/menu_test.cpp", "apps/metbook/set_struct.h", 6},
      {"apps/metbook/metbook_program.cpp", "simulator/ui/sim_prefs.h", 7},
      {"simulator/shell/sim_frame.cpp", "frame/hl_app.h", 8},
      {"frame/hl_mnw.cpp", "platform/hl_types.h", 9},
      {"frame/hl_mnw.cpp", "gtest/gtest.h", 10},
  };
  EXPECT_EQ(violations(lines).size(), 4u);
}

}  // namespace
