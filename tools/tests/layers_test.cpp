// The layers depend downward only: platform <- frame <- simulator <- the
// companion programs. Every #include line of the source tree is checked
// against that order, tests included. Inside the simulator the rooms keep
// their own order in production code: ui lowest, then world and aircraft
// data, the flight, the drawing (render and panel, which do not include each
// other), and on top the hosts (io/net, io/plugins, io/dataout, io/http) and
// the shell. The device headers of io (sound, joystick, speech, serial and
// the Morse sequences beside the sound) serve every room. A lower room asks
// the top through ui/sim_hooks.h instead of including it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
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

// ---- the rooms inside the simulator ---------------------------------------------------------

// A room's rank: 0 ui; 1 world, aircraft; 2 flight; 3 render, panel; 4 the
// hosts and the shell. -1 outside the simulator's production code (tests
// use the whole program) and for the io devices, which serve every room.
// The io headers of the hosts (network.h, plugins.h) rank with the hosts.
int room_rank(const std::string& rel, std::string* room) {
  if (rel.rfind("simulator/", 0) != 0 || rel.find("/tests/") != std::string::npos) return -1;
  const std::string rest = rel.substr(10);
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return -1;
  *room = rest.substr(0, slash);
  if (*room == "ui") return 0;
  if (*room == "world" || *room == "aircraft") return 1;
  if (*room == "flight") return 2;
  if (*room == "render" || *room == "panel") return 3;
  if (*room == "shell") return 4;
  if (*room == "io") {
    static const std::set<std::string> devices = {"sound", "joystick", "speech", "serial", "morse"};
    const std::string name = rest.substr(slash + 1);
    if (name.find('/') != std::string::npos) return 4;  // net, plugins, dataout, http
    if (devices.count(name.substr(0, name.find('.')))) return -1;
    return 4;
  }
  return -1;
}

// The includes of the simulator's production code that reach a higher room,
// or cross between render and panel, as "file includes target".
std::vector<std::string> room_violations(const std::vector<include_line>& lines) {
  std::vector<std::string> bad;
  for (const include_line& l : lines) {
    std::string from_room, to_room;
    const int from = room_rank(l.file, &from_room), to = room_rank(l.target, &to_room);
    if (from < 0 || to < 0) continue;
    const bool across = from == 3 && to == 3 && from_room != to_room;
    if (to > from || across) bad.push_back(l.file + " includes " + l.target);
  }
  return bad;
}

// The includes against the rooms' order still left, and why each stays.
const std::vector<std::pair<std::string, std::string>> kRoomExceptions = {
    {"simulator/world/objects.cpp includes simulator/render/objects_draw.h",
     "an object file is compiled into its display list as it is read"},
    {"simulator/world/autogen_file.cpp includes simulator/render/autogen.h",
     "the autogen lists are declared with the pass that draws them"},
    {"simulator/aircraft/acf_panel.cpp includes simulator/panel/panel.h",
     "a design's load ends with its panel images and calibration"},
    {"simulator/flight/autopilot.cpp includes simulator/panel/panel_services.h",
     "an autopilot mode change works the panel's switch as a click would"},
    {"simulator/render/frame.cpp includes simulator/panel/panel.h",
     "the frame driver draws the panel between the world and the overlay"},
    {"simulator/panel/panel_walk.cpp includes simulator/render/scenery.h",
     "the panel walk sets the instrument light the frame driver keeps"},
};

TEST(Layers, NoLayerIncludesAHigherOne) {
  const std::vector<include_line> lines = includes(AVIORA_SOURCE_DIR);
  ASSERT_GT(lines.size(), 100u);
  const std::vector<std::string> bad = violations(lines);
  std::string all;
  for (const std::string& b : bad) all += b + "\n";
  EXPECT_TRUE(bad.empty()) << all;
}

// Every include against the rooms' order is a listed exception, and every
// exception still occurs (a fixed one leaves the list).
TEST(Layers, SimulatorRoomsIncludeDownward) {
  const std::vector<include_line> lines = includes(AVIORA_SOURCE_DIR);
  std::set<std::string> listed;
  for (const auto& e : kRoomExceptions) listed.insert(e.first);
  std::set<std::string> found;
  std::string unlisted;
  for (const std::string& b : room_violations(lines)) {
    found.insert(b);
    if (!listed.count(b)) unlisted += b + "\n";
  }
  EXPECT_TRUE(unlisted.empty()) << "includes against the rooms' order:\n" << unlisted;
  std::string stale;
  for (const std::string& e : listed)
    if (!found.count(e)) stale += e + "\n";
  EXPECT_TRUE(stale.empty()) << "exceptions that no longer occur:\n" << stale;
  EXPECT_LE(kRoomExceptions.size(), 8u);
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

// The rooms' check on a table of includes: the file, what it includes, and
// whether that breaks the order.
TEST(Layers, TheRoomCheckKnowsTheOrder) {
  struct row {
    const char* file;
    const char* target;
    bool bad;
  };
  const row rows[] = {
      {"simulator/ui/sim_prefs.cpp", "simulator/world/metar.h", true},
      {"simulator/world/region.cpp", "simulator/render/world_rendering.h", true},
      {"simulator/world/region.cpp", "simulator/ui/sim_hooks.h", false},
      {"simulator/world/objects.cpp", "simulator/aircraft/acf_cockpit.h", false},
      {"simulator/aircraft/acf_load.cpp", "simulator/world/region.h", false},
      {"simulator/aircraft/acf_load.cpp", "simulator/flight/acf_angles.h", true},
      {"simulator/flight/traffic.cpp", "simulator/shell/flight_start.h", true},
      {"simulator/flight/plane_step.cpp", "simulator/io/network.h", true},
      {"simulator/flight/plane_step.cpp", "simulator/io/plugins.h", true},
      {"simulator/flight/cockpit_audio.cpp", "simulator/io/sound.h", false},
      {"simulator/flight/cockpit_audio.cpp", "simulator/io/morse.h", false},
      {"simulator/panel/panel_walk.cpp", "simulator/io/joystick.h", false},
      {"simulator/render/overlay.cpp", "simulator/io/dataout/dataout.h", true},
      {"simulator/render/overlay.cpp", "simulator/io/http/http_client.h", true},
      {"simulator/render/frame.cpp", "simulator/flight/world_step.h", false},
      {"simulator/render/frame.cpp", "simulator/panel/panel.h", true},
      {"simulator/panel/fms_unit.cpp", "simulator/render/camera.h", true},
      {"simulator/panel/fms_unit.cpp", "simulator/world/fms_plan_file.h", false},
      {"simulator/shell/update.cpp", "simulator/io/plugins.h", false},
      {"simulator/io/net/net_instructor.cpp", "simulator/shell/flight_start.h", false},
      {"simulator/io/plugins/host_callbacks.cpp", "simulator/render/camera.h", false},
      {"simulator/flight/tests/fm_harness.cpp", "simulator/shell/flight_start.h", false},
      {"frame/hl_mnw.cpp", "simulator/io/sound.h", false},
  };
  for (const row& r : rows) {
    const std::vector<include_line> one = {{r.file, r.target, 1}};
    EXPECT_EQ(room_violations(one).size(), r.bad ? 1u : 0u) << r.file << " includes " << r.target;
  }
}

}  // namespace
