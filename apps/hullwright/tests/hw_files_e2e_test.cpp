// What Hullwright's saves leave on disk, in the real program driven by
// posted input, and how Aviora flies it: every shipped design opened and
// saved unedited keeps every byte but its path, and flies as the shipped
// one; edits a designer makes fly without a value that is not a number,
// and a design holding one is refused; a weapon saved from the weapon editor
// is one the attachment window finds; a batch re-save lists a design it
// cannot write and leaves it whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/hullwright/hw_windows.h"
#include "apps/hullwright/tests/hw_program.h"
#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "platform/hl_types.h"
#include "platform/io_opensave.h"
#include "platform/io_utils.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"

namespace {

namespace fs = std::filesystem;

// The fields in which two design files differ, as the layout reader names
// them, and the path each file holds; "<unread>" when they were not read.
struct difference {
  std::vector<std::string> fields;
  std::string path_a, path_b;
};
difference differ(const std::string& a, const std::string& b) {
  const std::string out = b + ".differ.json";
  const std::string cmd = testkit::python() + " '" + std::string(HW_READ_FIELDS) + "' --differ '" + a + "' '" + b +
                          "' '" + out + "'";
  difference d;
  if (std::system(cmd.c_str()) != 0) {
    d.fields.push_back("<unread>");
    return d;
  }
  const std::string json = testkit::read_file(out);
  std::remove(out.c_str());
  std::smatch m;
  if (std::regex_search(json, m, std::regex("\"differ\": \\[([^\\]]*)\\]"))) {
    const std::string list = m[1].str();
    const std::regex word("\"([^\"]*)\"");
    for (std::sregex_iterator it(list.begin(), list.end(), word), end; it != end; ++it)
      d.fields.push_back((*it)[1].str());
  }
  if (std::regex_search(json, m, std::regex("\"path_a\": \"([^\"]*)\""))) d.path_a = m[1].str();
  if (std::regex_search(json, m, std::regex("\"path_b\": \"([^\"]*)\""))) d.path_b = m[1].str();
  return d;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

// A path with the platform's separators.
std::string as_platform(std::string path) {
  set_dir_chars(path);
  return path;
}

// The batch re-save of the aircraft folder from the Tools menu, its alert
// acknowledged, then the program quit; `more_returns` answer alerts after
// the walk.
int batch(hw_program::folder& f, int more_returns = 0) {
  std::string script = "wait 10\npick 1520\nwait 5\nkey 13\nwait 20\n";
  // The walk takes a hundred passes a design: Return, now and then, for
  // alerts that come up on the way (one more does nothing on the main view).
  for (int k = 0; k < more_returns; k++) script += "wait 50\nkey 13\n";
  return f.run_thin(script + "menu 305\nwait 10\nquit\n", 300.0);
}

// Aviora in its test mode on the script `text`, saved as `name`.script.
int run_aviora(const std::string& tree, const std::string& name, const std::string& text, double timeout) {
  const std::string script = tree + name + ".script";
  std::ofstream(script) << text;
  return OS_run_program(tree + "Aviora", tree,
                        {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", "AVIORA_TEST_PERIOD=0.02",
                         testkit::kThinDrawing, "AVIORA_TEST_SCRIPT=" + script},
                        timeout);
}

// Aviora on the design at `rel` (':' between folders) in calm air, brakes
// off, full throttle, for `seconds` of simulated time at the fixed pass
// period, a state file `tag`<k>.txt every 5 s; the states read back.
std::vector<std::map<std::string, double>> fly(const std::string& tree, const std::vector<std::string>& rels,
                                               const std::string& tag, int seconds) {
  std::ostringstream s;
  s << "menu 1525\nwait 25\n";
  for (size_t d = 0; d < rels.size(); d++) {
    s << "plane " << rels[d] << "\ncalm\nwait 3\nkey 66\nkey 113 20\n";
    for (int k = 1; k <= seconds / 5; k++) s << "wait 250\nstate " << tag << d << "_" << k << ".txt\n";
  }
  s << "quit\n";
  EXPECT_EQ(run_aviora(tree, tag, s.str(), 900.0), 0) << testkit::read_file(tree + "Error.out");
  std::vector<std::map<std::string, double>> states;
  for (size_t d = 0; d < rels.size(); d++)
    for (int k = 1; k <= seconds / 5; k++)
      states.push_back(testkit::read_state(tree + tag + std::to_string(d) + "_" + std::to_string(k) + ".txt"));
  return states;
}

class HullwrightRoundTrip : public hw_program::on_trainer_with_simulator {};

TEST_F(HullwrightRoundTrip, EveryShippedDesignSavedUneditedTwiceKeepsEveryByteButItsPath) {
  const std::vector<opensave_item> designs = hw_program::designs_in(f_->path());
  ASSERT_GE(designs.size(), 13u);
  for (int round = 1; round <= 2; round++) {
    SCOPED_TRACE("save " + std::to_string(round));
    ASSERT_EQ(batch(*f_), 0) << f_->error_log();
    for (const opensave_item& d : designs) {
      const std::string rel = d.path.substr(f_->path().size());
      const difference diff = differ(std::string(AVIORA_RUN_DIR) + "/" + rel, d.path);
      std::vector<std::string> other;
      for (const std::string& field : diff.fields)
        if (field != "path") other.push_back(field);
      EXPECT_TRUE(other.empty()) << rel << ": " << joined(other);
      // The file's own path is where it now lies.
      EXPECT_EQ(as_platform(diff.path_b), as_platform(d.path)) << rel;
    }
  }
  // Opened by the preferences and saved from the File menu, twice.
  ASSERT_EQ(f_->run_thin("wait 10\npick 302\nwait 5\npick 302\nwait 5\npick 305\nwait 10\nquit\n"), 0)
      << f_->error_log();
  const difference diff = differ(std::string(AVIORA_RUN_DIR) + "/" + hw_program::kTrainerDesign,
                                 f_->path() + hw_program::kTrainerDesign);
  EXPECT_EQ(joined(diff.fields), "path");
}

TEST_F(HullwrightRoundTrip, TheReSavedTrainerAndAirlinerFlyAsTheShippedOnes) {
  const std::vector<std::string> rels = {"Aircraft:General Aviation:Trainer Four:Trainer Four.acf",
                                         "Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf"};
  // Both flights start from the same preferences.
  const fs::path prefs = f_->path() + "Resources/Preferences", kept = f_->path() + "prefs_kept";
  fs::copy(prefs, kept, fs::copy_options::recursive);
  const auto shipped = fly(f_->path(), rels, "shipped", 20);
  ASSERT_EQ(batch(*f_), 0) << f_->error_log();
  fs::remove_all(prefs);
  fs::copy(kept, prefs, fs::copy_options::recursive);
  const auto saved = fly(f_->path(), rels, "saved", 20);
  ASSERT_EQ(shipped.size(), saved.size());
  for (size_t k = 0; k < shipped.size(); k++) {
    ASSERT_FALSE(shipped[k].empty()) << k;
    EXPECT_EQ(shipped[k], saved[k]) << "state " << k;
  }
  // They did fly: the engines ran and the aircraft rolled.
  EXPECT_GT(shipped[3].at("V"), 10.0);
  EXPECT_GT(shipped[7].at("V"), 10.0);
}

// Where a press on a number field steps one of its digits: column `col`
// from the left, up or down.
std::string digit(const hw_spot& s, int col, bool up) {
  return "click " + hw_program::at(s.x + 10.0f * (float)col + 5.0f, s.y + (up ? 10.0f : -6.0f)) + "\nwait 2\n";
}
std::string times(int n, const std::string& step) {
  std::string s;
  for (int k = 0; k < n; k++) s += step;
  return s;
}
// Save As under `name` in the aircraft folder, then back to the main view.
std::string save_as(const std::string& name) {
  return "key 13\nwait 3\npick 303\nwait 10\nkey 8 40\ntype " + name + "\nkey 13\nwait 10\n";
}

class EditedDesignsFly : public hw_program::on_trainer_with_simulator {};

TEST_F(EditedDesignsFly, EditsADesignerMakesFlyWithEveryValueANumberAndTheEngineRunning) {
  // The trainer's power field (hp, 7 digits with 2 decimals: the hundreds
  // are the third column), mass field (lb, 9 digits with 1: the hundreds
  // the sixth), the engine and thrust-point counts on the engines window's
  // second tab, the outer wing's semi-length (ft, the tens the second).
  const hw_row* power = nullptr;
  for (int k = 0; k < hw_engines::kTab0Rows; k++)
    if (hw_engines::kTab0[k].text == 53) power = &hw_engines::kTab0[k];
  ASSERT_NE(power, nullptr);
  const hw_spot mass = hw_weight::kSpot[hw_weight::M_MAX];
  const hw_spot semilen = hw_lifting::kGeometry[hw_lifting::SEMILEN];
  std::string title;
  float dx = 0, dy = 0;
  ASSERT_TRUE(FRAME_window_entry(604, &title, &dx, &dy));
  if (dy <= 0) dy = 768;
  const std::string tab1 = "click " + hw_program::at(BTN_tab_x(1), BTN_tab_y(dy, 0)) + "\nwait 3\n";
  const std::string tab0 = "click " + hw_program::at(BTN_tab_x(0), BTN_tab_y(dy, 0)) + "\nwait 3\n";
  const std::string script =
      "wait 10\npick 604\nwait 3\n" + times(2, digit(power->at, 2, true)) + save_as("Power Twice") +  // 379.7 hp
      "pick 604\nwait 3\n" + times(3, digit(power->at, 2, false)) + save_as("Power Half") +            // 79.7 hp
      "pick 604\nwait 3\n" + digit(power->at, 2, true) + tab1 + digit(hw_engines::kEngines, 0, true) +
      digit(hw_engines::kThrustPoints, 0, true) + save_as("Two Engines") +
      "pick 604\nwait 3\n" + digit(hw_engines::kEngines, 0, false) + digit(hw_engines::kThrustPoints, 0, false) +
      tab0 + "key 13\nwait 3\npick 620\nwait 3\n" + times(7, digit(mass, 5, true)) + save_as("Heavier") +
      "pick 620\nwait 3\n" + times(7, digit(mass, 5, false)) + "key 13\nwait 3\npick 607\nwait 3\n" +
      "click " + hw_program::at(BTN_tab_x(1), BTN_tab_y(dy, 0)) + "\nwait 3\n" +
      "click " + hw_program::at(semilen.x + 10 + 5, semilen.y + 10) + "\nwait 3\n" +
      // 9.84 ft + 5 ft: half as long again
      times(5, digit(semilen, 2, true)) + save_as("Longer Wing") + "pick 305\nwait 5\nkey 13\nwait 10\nquit\n";
  ASSERT_EQ(f_->run_thin(script), 0) << f_->error_log();

  // A second engine comes with a propeller that has no airfoil yet: Aviora
  // refuses it, naming the airfoil, and flies the default aircraft.
  const char* const kEdited[] = {"Power Twice", "Power Half", "Heavier", "Longer Wing", "Two Engines"};
  std::vector<std::string> rels;
  for (const char* name : kEdited) {
    const std::string file = f_->path() + "Aircraft/" + name + ".acf";
    ASSERT_TRUE(fs::exists(file)) << file << "\n" << f_->error_log();
    rels.push_back(std::string("Aircraft:") + name + ".acf");
  }
  const auto states = fly(f_->path(), rels, "edited", 60);
  ASSERT_EQ(states.size(), rels.size() * 12);
  const std::string log = testkit::read_file(f_->path() + "Error.out");
  EXPECT_EQ(log.find("went beyond"), std::string::npos) << log;
  EXPECT_NE(log.find("Two Engines.acf Propeller 2"), std::string::npos) << log;
  for (size_t d = 0; d + 1 < rels.size(); d++) {
    SCOPED_TRACE(rels[d]);
    std::string trace;
    for (int k = 0; k < 12; k++) {
      const auto& st = states[d * 12 + k];
      if (st.count("V") && st.count("rpm0") && st.count("agl") && st.count("crashes"))
        trace += " V " + std::to_string(st.at("V")) + " rpm " + std::to_string(st.at("rpm0")) + " agl " +
                 std::to_string(st.at("agl")) + " crashes " + std::to_string(st.at("crashes")) + ";";
    }
    SCOPED_TRACE(trace);
    for (int k = 0; k < 12; k++) {
      const auto& st = states[d * 12 + k];
      ASSERT_FALSE(st.empty()) << k;
      for (const auto& [name, value] : st) EXPECT_TRUE(std::isfinite(value)) << name << " at " << 5 * (k + 1) << " s";
    }
    // The engine turns, and the aircraft gathers speed along the runway or
    // into the air: faster at 20 s than at 5 s.
    // Nobody flies it: left alone it may come down again, so the engine
    // and the speed are looked at in the first 20 s.
    EXPECT_GT(states[d * 12 + 3].at("rpm0"), 500.0);
    EXPECT_GT(states[d * 12 + 3].at("V"), states[d * 12].at("V") + 3.0);
  }
}

TEST_F(EditedDesignsFly, ADesignHoldingANumberThatIsNoNumberIsRefusedNamingTheField) {
  const std::string dir = f_->path() + "Aircraft/General Aviation/Trainer Four/";
  std::string bytes = testkit::read_file(dir + "Trainer Four.acf");
  ASSERT_GT(bytes.size(), 100000u);
  // The design's maximum power written as a NaN, after the file's 5-byte header.
  const float nan = std::nanf("");
  std::memcpy(&bytes[5 + offsetof(veh_body_struct, power_max)], &nan, 4);
  std::ofstream(dir + "Broken.acf", std::ios::binary) << bytes;
  ASSERT_FALSE(hw_program::simulator_reads(f_->path(), dir + "Broken.acf", true));
  const std::string log = testkit::read_file(f_->path() + "sim_reads.log");
  EXPECT_NE(log.find("not finite"), std::string::npos) << log;
  EXPECT_NE(log.find("power_max"), std::string::npos) << log;
}

// What the editor's blade derivation used to save for the trainer after a
// while open with its power raised: the blade elements swept back to 90
// degrees, folded onto the hub. Flown, the design's motion goes out of
// numbers. Written at `path`.
void write_folded_trainer(const std::string& tree, const std::string& path) {
  std::string bytes = testkit::read_file(tree + "Aircraft/General Aviation/Trainer Four/Trainer Four.acf");
  ASSERT_GT(bytes.size(), 100000u);
  const float folded = 90.0f, power = 379.7f;
  for (int el = 0; el < 10; el++)
    std::memcpy(&bytes[5 + offsetof(veh_body_struct, bladesweep) + 4 * el], &folded, 4);
  std::memcpy(&bytes[5 + offsetof(veh_body_struct, power_max)], &power, 4);
  std::ofstream(path, std::ios::binary) << bytes;
}

size_t times_said(const std::string& log, const std::string& text) {
  size_t n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) n++;
  return n;
}

// The folded design, which goes out of numbers in its first pass; a second
// on, brakes off and full throttle on whatever took its place, a state file
// every 5 s for `seconds`.
std::string folded_then(int seconds) {
  std::string s =
      "menu 1525\nwait 25\nplane Aircraft:General Aviation:Trainer Four:Folded.acf\ncalm\nwait 50\nkey 66\n"
      "key 113 20\n";
  for (int k = 1; k <= seconds / 5; k++) s += "wait 250\nstate after" + std::to_string(k) + ".txt\n";
  return s + "quit\n";
}

constexpr const char* kStopped = "went beyond what the flight model can compute";
constexpr const char* kPaused = "cannot fly in this session either";

// Aviora stops the folded flight, says so once, and the default aircraft
// takes its place and flies on in the same session from a clean start, its
// engine running; the preferences it leaves name the default, on which the
// next start flies too.
TEST_F(EditedDesignsFly, AFlightThatGoesOutOfNumbersStopsOnceAndTheDefaultFliesOnNowAndAtTheNextStart) {
  const std::string tree = f_->path();
  write_folded_trainer(tree, tree + "Aircraft/General Aviation/Trainer Four/Folded.acf");
  ASSERT_EQ(run_aviora(tree, "folded", folded_then(60), 600.0), 0);
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(times_said(log, kStopped), 1u) << log;
  EXPECT_NE(log.find("Folded.acf", log.find(kStopped)), std::string::npos) << log;
  EXPECT_EQ(times_said(log, kPaused), 0u) << log;
  std::string trace;
  std::vector<std::map<std::string, double>> after;
  for (int k = 1; k <= 12; k++) {
    after.push_back(testkit::read_state(tree + "after" + std::to_string(k) + ".txt"));
    const auto& st = after.back();
    if (st.count("V") && st.count("N2"))
      trace += " V " + std::to_string(st.at("V")) + " N2 " + std::to_string(st.at("N2")) + ";";
  }
  SCOPED_TRACE(trace);
  for (int k = 0; k < 12; k++) {
    const auto& st = after[(size_t)k];
    ASSERT_FALSE(st.empty()) << k;
    for (const auto& [name, value] : st) EXPECT_TRUE(std::isfinite(value)) << name << " at " << 5 * (k + 1) << " s";
    EXPECT_GT(st.at("N2"), 10.0) << 5 * (k + 1) << " s";
    EXPECT_EQ(st.at("crashes"), 0.0) << 5 * (k + 1) << " s";
  }
  // The next start, on whatever the preferences name: the default, flown
  // as after the stop, gathers speed along the runway as it did there.
  std::string next = "menu 1525\nwait 25\ncalm\nwait 3\nkey 66\nkey 113 20\n";
  for (int k = 1; k <= 4; k++) next += "wait 250\nstate next" + std::to_string(k) + ".txt\n";
  ASSERT_EQ(run_aviora(tree, "next", next + "quit\n", 300.0), 0);
  for (int k = 1; k <= 4; k++) {
    const auto st = testkit::read_state(tree + "next" + std::to_string(k) + ".txt");
    ASSERT_FALSE(st.empty());
    for (const auto& [name, value] : st) EXPECT_TRUE(std::isfinite(value)) << name;
    EXPECT_GT(st.at("N2"), 10.0);
    // Alike within 2 m/s: after the stop the default stood a second longer
    // before its brakes came off.
    EXPECT_NEAR(after[(size_t)k - 1].at("V"), st.at("V"), 2.0) << 5 * k << " s";
  }
}

// With the default aircraft itself a design that goes out of numbers, the
// simulation holds still after its flight, said once, and the program goes
// on answering its input to the end.
TEST_F(EditedDesignsFly, WhenTheDefaultGoesOutOfNumbersTooTheSimulationPausesSayingSoOnce) {
  const std::string tree = f_->path();
  write_folded_trainer(tree, tree + "Aircraft/General Aviation/Trainer Four/Folded.acf");
  write_folded_trainer(tree, tree + "Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf");
  ASSERT_EQ(run_aviora(tree, "folded", folded_then(10), 600.0), 0);
  const std::string log = testkit::read_file(tree + "Error.out");
  EXPECT_EQ(times_said(log, kStopped), 1u) << log;
  EXPECT_EQ(times_said(log, kPaused), 1u) << log;
  EXPECT_FALSE(testkit::read_state(tree + "after2.txt").empty());
}

class WeaponFiles : public hw_program::on_trainer_with_simulator {};

// The name a weapon file needs to be the entry the open dialog starts on
// (the middle one) in a folder listing `entries` (its folders and weapon files).
std::string middle_name(std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  const size_t k = (entries.size() + 1) / 2;
  const std::string before = k > 0 ? entries[k - 1] : "";
  for (const char* tail : {"x", "0", "~", "A"}) {
    const std::string name = before + tail;
    std::vector<std::string> all = entries;
    all.push_back(name + ".wpn");
    std::sort(all.begin(), all.end());
    if (all[all.size() / 2] == name + ".wpn") return name;
  }
  return "";
}

TEST_F(WeaponFiles, AWeaponSavedAsFromTheWeaponEditorIsListedAndAttachedInTheAttachmentWindow) {
  const std::string tree = f_->path();
  // The weapon dialog starts in the program folder; the weapon saved there
  // lands in the weapons folder, where the attachment window's dialog then
  // opens: named to be the entry that dialog starts on, Return picks it.
  std::vector<std::string> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(tree + "Weapons")) {
    const std::string n = e.path().filename().string();
    const bool weapon = n.size() > 4 && (n.substr(n.size() - 4) == ".wpn" || n.substr(n.size() - 4) == ".WPN");
    if (n[0] != '.' && ((e.is_directory() && !e.is_symlink()) || weapon)) entries.push_back(n);
  }
  const std::string name = middle_name(entries);
  ASSERT_FALSE(name.empty());

  using namespace hw_weapons;
  const hw_kind& missile = kKind[4];
  ASSERT_EQ(missile.type, 8);
  const hw_spot file = slot_spot(0, 0, WEAPON_FILE);
  const std::string script =
      "wait 10\npick 908\nwait 3\nclick " + hw_program::at(kFileButton[NEW].x, kFileButton[NEW].y) +
      "\nwait 3\nclick " + hw_program::at(kKindX, missile.y + 4.0f) + "\nwait 3\nclick " +
      hw_program::at(kFileButton[SAVE_AS].x, kFileButton[SAVE_AS].y) + "\n" + "wait 10\nkey 8 20\ntype " + name +
      "\nkey 13\nwait 10\nkey 13\nwait 3\npick 907\nwait 3\nclick " + hw_program::at(file.x - 17.0f, file.y + 3.0f) +
      "\nwait 10\nkey 13\nwait 10\nkey 13\nwait 3\npick 302\nwait 5\npick 305\nwait 10\nquit\n";
  ASSERT_EQ(f_->run_thin(script), 0) << f_->error_log();

  EXPECT_FALSE(fs::exists(tree + name + ".wpn"));
  EXPECT_EQ(hw_program::weapon_kind(tree + "Weapons/" + name + ".wpn"), 8);
  std::smatch m;
  const std::string json = hw_program::design_fields(tree + hw_program::kTrainerDesign);
  ASSERT_TRUE(std::regex_search(json, m, std::regex("\"wpn_name\": \"([^\"]*)\"")));
  EXPECT_EQ(m[1].str(), name + ".wpn");
}

class BatchResave : public hw_program::on_trainer_with_simulator {};

TEST_F(BatchResave, ADesignThatCannotBeWrittenIsListedWithItsReasonAndKeptWhole) {
  const std::string design = f_->path() + "Aircraft/Business Jets/Twin Jet 9/Twin Jet 9.acf";
  const std::string before = testkit::read_file(design);
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(chmod(design.c_str(), 0444), 0);
  // Two alerts more on the way: the writer's and the batch's list.
  const int code = batch(*f_, 40);
  chmod(design.c_str(), 0644);
  ASSERT_EQ(code, 0) << f_->error_log();
  // Kept whole, while the walk went on past it (its list is the batch
  // tests' of HullwrightFiles, which see the alerts).
  EXPECT_EQ(testkit::read_file(design), before);
  const difference next = differ(std::string(AVIORA_RUN_DIR) + "/" + hw_program::kTrainerDesign,
                                 f_->path() + hw_program::kTrainerDesign);
  EXPECT_EQ(joined(next.fields), "path");
}

}  // namespace
