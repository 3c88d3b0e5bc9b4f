// The README and the manual held to the programs as built: every key the
// manual's key tables name does what they say, every path they name is in
// the source tree or a fresh build's data tree or is written by the step
// they describe, and the pictures' script makes the committed pictures
// again.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/hl_app.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/shell/tests/key_records.h"
#include "simulator/ui/set_struct.h"
#include "tools/png_file.h"

#if !defined(AVIORA_RUN_DIR) || !defined(AVIORA_SOURCE_DIR)
#error "the data tree's folder and the source folder are needed"
#endif

namespace {

namespace fs = std::filesystem;

const std::string kSource = AVIORA_SOURCE_DIR "/";
const std::string kRun = AVIORA_RUN_DIR "/";
const std::string kBuild = fs::path(AVIORA_RUN_DIR).parent_path().string() + "/";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The cells of a Markdown table row; "\|" is a bar inside a cell.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::string cell;
  for (size_t i = 1; i < row.size(); i++) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      cell += '|';
      i++;
    } else if (row[i] == '|') {
      out.push_back(trim(cell));
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return out;
}

// The body rows of the first table after the heading line `heading`.
std::vector<std::vector<std::string>> table_after(const std::string& text, const std::string& heading) {
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> lines = lines_of(text);
  size_t i = 0;
  while (i < lines.size() && lines[i] != heading) i++;
  while (i < lines.size() && (lines[i].empty() || lines[i][0] != '|')) i++;
  for (i += 2; i < lines.size() && !lines[i].empty() && lines[i][0] == '|'; i++) rows.push_back(cells(lines[i]));
  return rows;
}

// The text of a code span: `x`, or `` x `` where x holds a backtick.
std::string code_text(const std::string& cell) {
  if (cell.rfind("`` ", 0) == 0 && cell.size() >= 6) return cell.substr(3, cell.size() - 6);
  if (cell.size() >= 3 && cell.front() == '`' && cell.back() == '`') return cell.substr(1, cell.size() - 2);
  return "";
}

// The key map's character of each slot: one line a slot after the header.
std::vector<char> key_map() {
  std::vector<char> keys;
  const std::vector<std::string> lines = lines_of(testkit::read_file(kRun + "Instructions/keys/Aviora.txt"));
  for (size_t i = 2; i < lines.size(); i++) keys.push_back(lines[i].empty() ? '\0' : lines[i][0]);
  return keys;
}

const std::string& manual() {
  static const std::string text = testkit::read_file(kSource + "docs/aviora.md");
  return text;
}

// ---- the key map's table --------------------------------------------------------------

TEST(DocsTrue, TheKeyMapTableGivesEachSlotTheKeyMapsCharacter) {
  const auto rows = table_after(manual(), "### Keys of the key map");
  const std::vector<char> keys = key_map();
  ASSERT_EQ(keys.size(), 97u) << "slots in the data tree's key map";
  ASSERT_GT(rows.size(), 80u);
  std::set<int> slots;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 3u) << row[0];
    const std::string key = code_text(row[0]);
    ASSERT_EQ(key.size(), 1u) << "one character: " << row[0];
    const int slot = std::atoi(row[1].c_str());
    ASSERT_TRUE(slot >= 0 && slot < (int)keys.size()) << row[1];
    EXPECT_TRUE(slots.insert(slot).second) << "slot " << slot << " twice";
    EXPECT_EQ(keys[(size_t)slot], key[0]) << "slot " << slot << " (" << row[2] << ")";
  }
}

// The key of a US keyboard that types `c`, and whether Shift is held.
bool us_key(char c, int* vkey, bool* shift) {
  static const char* const kPairs[][2] = {{";", ":"}, {"=", "+"}, {",", "<"}, {"-", "_"}, {".", ">"}, {"/", "?"},
                                          {"`", "~"}, {"[", "{"}, {"\\", "|"}, {"]", "}"}, {"'", "\""}};
  static const int kPairKeys[] = {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE};
  static const char kShiftedDigits[] = ")!@#$%^&*(";
  if (std::isalpha((unsigned char)c)) {
    *vkey = std::toupper((unsigned char)c);
    *shift = std::isupper((unsigned char)c) != 0;
    return true;
  }
  if (std::isdigit((unsigned char)c)) {
    *vkey = c;
    *shift = false;
    return true;
  }
  if (const char* d = std::strchr(kShiftedDigits, c); d && c) {
    *vkey = '0' + (int)(d - kShiftedDigits);
    *shift = true;
    return true;
  }
  for (size_t k = 0; k < sizeof kPairKeys / sizeof kPairKeys[0]; k++)
    for (int s = 0; s < 2; s++)
      if (kPairs[k][s][0] == c) {
        *vkey = kPairKeys[k];
        *shift = s == 1;
        return true;
      }
  return false;
}

// Each key of the table typed on a US keyboard in Aviora, the character it
// reaches the program as.
TEST(DocsTrue, EveryKeyOfTheKeyMapTableIsTypedAsTheManualSays) {
  TESTKIT_NEED_DISPLAY();
  const auto rows = table_after(manual(), "### Keys of the key map");
  ASSERT_FALSE(rows.empty());
  const std::string tree = testkit::program_folder(AVIORA_RUN_DIR, {"Aviora", "Aircraft", "Airfoils"});
  ASSERT_FALSE(tree.empty());
  std::ostringstream s;
  s << "menu 1525\nwait 25\n";
  std::vector<char> typed;
  for (const auto& row : rows) {
    const std::string key = code_text(row[0]);
    int vkey = 0;
    bool shift = false;
    ASSERT_TRUE(key.size() == 1 && us_key(key[0], &vkey, &shift)) << "no US key types " << row[0];
    s << (shift ? "shiftkey " : "key ") << vkey << "\nwait 1\nstate key" << typed.size() << ".txt\n";
    typed.push_back(key[0]);
  }
  s << "quit\n";
  std::ofstream(tree + "script.txt") << s.str();
  const int code = OS_run_program(tree + "Aviora", tree,
                                  {"AVIORA_TEST_MODE=1", "SDL_AUDIODRIVER=dummy", testkit::kThinDrawing,
                                   "AVIORA_TEST_SCRIPT=" + tree + "script.txt"},
                                  300.0);
  ASSERT_EQ(code, 0) << testkit::read_file(tree + "Error.out");
  for (size_t k = 0; k < typed.size(); k++) {
    const auto st = testkit::read_state(tree + "key" + std::to_string(k) + ".txt");
    ASSERT_FALSE(st.empty()) << k;
    EXPECT_EQ((int)st.at("key_pressed"), (int)(unsigned char)typed[k]) << "typing " << typed[k];
  }
  OS_remove_tree(tree);
}

// ---- the keys built into the program --------------------------------------------------

void fresh() {
  clear_key_records();
  stl.show_text_disp = stl.show_checklist = 0;
  rel.fail_key_hit = 0;
  veh[0].num_engines = veh[0].num_thrustpoints = 1;
  veh[0].throt_max_FWD = veh[0].throt_max_REV = 1.0f;
  veh[0].prop_type[0] = 1;  // a constant-speed propeller
  veh[0].RSC_mingreen_PROP = 150.0f;
  veh[0].RSC_redline_PROP = 250.0f;
  flt[0].CONT_thro_ref[0] = flt[0].CONT_mixt[0] = 0.5f;
  flt[0].CONT_prop_rsc[0] = 200.0f;
  flt[0].CONT_ignition[0] = 1;
  nav.baro_setting_HG = 29.92f;
  set.numacf = 1;
}

// A key as the frame hands it to the program: its kind (0 a character, 1 a
// special key, 3 a character with Ctrl, 4 a function key) and code.
struct typed_key {
  int kind, code;
};

// What pressing a row's keys does, one check a key the row names; the
// first of each pair is checked to lower what the second raises.
struct key_check {
  std::vector<typed_key> keys;
  std::function<float()> value;
  std::vector<float> want;  // after each key, from a fresh start
};

float throttle() { return flt[0].CONT_thro_ref[0]; }

const std::map<std::string, key_check>& built_in_keys() {
  static const std::map<std::string, key_check> checks = {
      {"F1 / F2", {{{4, 50}, {4, 51}}, throttle, {0.45f, 0.55f}}},
      {"F5 / F6", {{{4, 54}, {4, 55}}, [] { return flt[0].CONT_prop_rsc[0]; }, {195.0f, 205.0f}}},
      {"F9 / Insert", {{{4, 58}, {4, 59}}, [] { return flt[0].CONT_mixt[0]; }, {0.45f, 0.55f}}},
      {"keypad 2 / keypad 8", {{{1, 21504}, {1, 23296}}, [] { return mnw.YK_ptch; }, {0.05f, -0.05f}}},
      {"keypad 4 / keypad 6", {{{1, 22016}, {1, 22528}}, [] { return mnw.YK_roll; }, {-0.05f, 0.05f}}},
      {"keypad 1 / keypad 3", {{{1, 21248}, {1, 21760}}, [] { return mnw.YK_hdng; }, {-0.05f, 0.05f}}},
      {"keypad 5", {{{1, 22272}}, [] { return std::fabs(mnw.YK_roll) + std::fabs(mnw.YK_hdng); }, {0.0f}}},
      {"Ctrl+1 … Ctrl+8", {{{3, '1'}}, [] { return set.start_time[0]; }, {0.2f}}},
      {"Ctrl+Shift+A S D F G H J K", {{{3, 'A'}}, [] { return (float)flt[0].CONT_ignition[0]; }, {2.0f}}},
      {"Ctrl+Shift+Q W E R T Y U I", {{{3, 'Q'}}, [] { return (float)flt[0].CONT_ignition[0]; }, {0.0f}}},
      {"Ctrl+Shift+O", {{{3, 'O'}}, [] { return (float)set.battery; }, {1.0f}}},
      {"Ctrl+Shift+P", {{{3, 'P'}}, [] { return (float)set.avionics; }, {1.0f}}},
      {"Ctrl+Shift+L", {{{3, 'L'}}, [] { return (float)set.generator[0]; }, {1.0f}}},
      {"Ctrl+v / Ctrl+b", {{{3, 'v'}, {3, 'b'}}, [] { return nav.baro_setting_HG; }, {29.91f, 29.93f}}},
      {"Ctrl+9 / Ctrl+0", {{{3, '9'}, {3, '0'}}, [] { return (float)(nav.Nfreq[0] + nav.Nfreq[1]); },
                           {11030.0f + 11090.0f, 11170.0f + 10850.0f}}},
      {"Ctrl+f", {{{3, 'f'}}, [] { return (float)rel.fail_key_hit; }, {1.0f}}},
      {"Enter", {{{0, 13}}, [] { return (float)atc.menu_up; }, {1.0f}}},
      {"Space", {{{0, 32}}, [] { return (float)mnw.fire_key_is_down; }, {1.0f}}},
      {"Tab", {{{1, 12288}}, [] { return (float)(stl.show_text_disp + stl.show_checklist); }, {2.0f}}},
  };
  return checks;
}

// Rows whose keys are checked by what the pictures' run writes when it
// presses them (TheStepsWriteTheFilesTheManualNames).
const std::set<std::string> kWrittenByKeys = {"Ctrl+Space", "Ctrl+-"};

TEST(DocsTrue, EveryBuiltInKeyOfTheManualDoesWhatItsRowSays) {
  const auto rows = table_after(manual(), "### Keys built into the program");
  ASSERT_GT(rows.size(), 15u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u) << row[0];
    if (kWrittenByKeys.count(row[0])) continue;
    if (row[0] == "arrow keys") {
      fresh();
      atc.menu_up = 1;
      APPLICATION_handlekey(1, 32000);  // down
      EXPECT_EQ(atc.sel_j, 1) << "the down arrow in the radio request menu";
      continue;
    }
    const auto it = built_in_keys().find(row[0]);
    ASSERT_NE(it, built_in_keys().end()) << "the test knows no key \"" << row[0] << "\"";
    const key_check& c = it->second;
    for (size_t k = 0; k < c.keys.size(); k++) {
      fresh();
      nav.Nfreq[0] = 11170;
      nav.NfreqSTDBY[0] = 11030;
      nav.Nfreq[1] = 11090;
      nav.NfreqSTDBY[1] = 10850;
      mnw.YK_roll = 0.3f;
      mnw.YK_hdng = -0.2f;
      if (c.keys[k].kind == 1 && c.keys[k].code != 22272) mnw.YK_roll = mnw.YK_hdng = 0.0f;
      APPLICATION_handlekey(c.keys[k].kind, c.keys[k].code);
      EXPECT_NEAR(c.value(), c.want[k], 1e-3f) << row[0] << " (" << row[1] << "), key " << k + 1;
    }
  }
}

// ---- the pictures' run ----------------------------------------------------------------

// Runs the pictures' script: the folder holding the pictures it made
// ("pictures/") and the programs' folders it kept ("programs/"), or "" when
// it failed.
std::string pictures_run() {
  const std::string d = OS_make_temp_dir();
  if (d.empty()) return d;
  const std::string cmd = "bash '" + kSource + "tools/make_doc_pictures.sh' '" + kRun + "' '" + d + "/pictures' '" + d +
                          "/programs' > '" + d + "/log.txt' 2>&1";
  if (std::system(cmd.c_str()) != 0) {
    ADD_FAILURE() << "the pictures' script failed:\n" << testkit::read_file(d + "/log.txt");
    OS_remove_tree(d);
    return "";
  }
  return d + "/";
}

// Each committed picture made again by the script: the same size, and the
// same picture but for small changes (a gust, a digit that moved).
void pictures_made_again(const std::string& run) {
  int compared = 0;
  for (const auto& e : fs::directory_iterator(kSource + "docs/pictures")) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() != ".png") continue;
    int w0 = 0, h0 = 0, w1 = 0, h1 = 0;
    std::vector<unsigned char> committed, made;
    ASSERT_TRUE(read_rgba_png_file(e.path().string(), &w0, &h0, &committed)) << name;
    ASSERT_TRUE(read_rgba_png_file(run + "pictures/" + name, &w1, &h1, &made)) << name << ": not made again";
    ASSERT_EQ(w0, w1) << name;
    ASSERT_EQ(h0, h1) << name;
    EXPECT_EQ(w0, 512) << name;
    double sum = 0.0;
    for (size_t i = 0; i < committed.size(); i++)
      if (i % 4 != 3) sum += std::abs((int)committed[i] - (int)made[i]);
    const double mean = sum / (3.0 * w0 * h0);
    std::printf("%s: mean difference %.2f of 255\n", name.c_str(), mean);
    EXPECT_LT(mean, 12.0) << name;
    compared++;
  }
  EXPECT_GE(compared, 8);
}

// A path the developers' scripts make, checked against the script that says so.
const std::map<std::string, std::string> kMadeByScripts = {{"build-fuzz/", "tools/fuzz.sh"},
                                                           {"build-sanitize/", "tools/sanitize.sh"}};

// Whether `path`, named in `doc`, is in the source tree (beside the
// document for a link), the build or its data tree, or was written by the
// steps of the pictures' run.
bool path_found(const std::string& path, const std::string& doc_dir, const std::string& written) {
  std::string p = path.substr(0, path.find('#'));
  if (p.empty()) return true;
  for (const std::string& base : {doc_dir, kSource, kRun}) {
    std::error_code err;
    if (fs::exists(base + p, err)) return true;
  }
  if (p.rfind("build/", 0) == 0 && fs::exists(kBuild + p.substr(6))) return true;
  if (!written.empty())
    for (const char* program : {"Aviora", "Hullwright", "Landwright", "Metbook", "Wingwright"})
      if (fs::exists(written + "programs/" + program + "/" + p)) return true;
  return false;
}

// The benchmarks the build declares.
std::set<std::string> benchmarks() {
  std::set<std::string> out;
  const std::regex decl("aviora_benchmark\\(([a-z0-9_]+)");
  for (auto it = fs::recursive_directory_iterator(kSource); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.')) {
      it.disable_recursion_pending();
      continue;
    }
    if (name != "CMakeLists.txt") continue;
    const std::string text = testkit::read_file(it->path().string());
    for (std::sregex_iterator m(text.begin(), text.end(), decl), end; m != end; ++m) out.insert((*m)[1]);
  }
  return out;
}

void paths_found(const std::string& run) {
  const std::set<std::string> benches = benchmarks();
  ASSERT_GT(benches.size(), 40u);
  std::vector<std::string> docs = {kSource + "README.md"};
  for (const auto& e : fs::directory_iterator(kSource + "docs"))
    if (e.path().extension() == ".md") docs.push_back(e.path().string());
  const std::regex code("`([^`]+)`"), link("\\]\\(([^)]+)\\)");
  const std::regex file_like(".*(/|\\.[a-z]{2,4})$");
  int checked = 0;
  for (const std::string& doc : docs) {
    const std::string text = testkit::read_file(doc);
    const std::string dir = fs::path(doc).parent_path().string() + "/";
    for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
      const std::string target = (*m)[1];
      if (target.rfind("http", 0) == 0) continue;
      EXPECT_TRUE(path_found(target, dir, "")) << doc << " links " << target;
      checked++;
    }
    for (std::sregex_iterator m(text.begin(), text.end(), code), end; m != end; ++m) {
      std::string name = (*m)[1];
      if (name.size() > 6 && name.compare(name.size() - 6, 6, "_bench") == 0 &&
          name.find_first_of(" /") == std::string::npos) {
        EXPECT_TRUE(benches.count(name)) << doc << " names the benchmark " << name;
        checked++;
        continue;
      }
      // A command: its program or script, when that is a path.
      bool command = false;
      for (const char* runner : {"bash ", "python3 "})
        if (name.rfind(runner, 0) == 0) {
          name = name.substr(std::strlen(runner));
          command = true;
        }
      if (command || name.rfind("build/", 0) == 0 || name.rfind("tools/", 0) == 0)
        name = name.substr(0, name.find_first_of(" \n"));
      // Settings, options, patterns, placeholders and the system's devices are no paths here.
      if (name.find_first_of("*<=$|\"") != std::string::npos || name[0] == '-' || name[0] == '/' ||
          (name[0] == '.' && name.rfind(".ci/", 0) != 0) || name.rfind("cmake ", 0) == 0)
        continue;
      if (!std::regex_match(name, file_like) || name.find("://") != std::string::npos) continue;
      if (kMadeByScripts.count(name)) {
        EXPECT_NE(testkit::read_file(kSource + kMadeByScripts.at(name)).find(name.substr(0, name.size() - 1)),
                  std::string::npos)
            << name;
        continue;
      }
      EXPECT_TRUE(path_found(name, dir, run)) << doc << " names " << name;
      checked++;
    }
  }
  EXPECT_GT(checked, 30);
}

// The files the manual says the steps write, written where it says: the
// movie takes and screenshots of Ctrl+Space and Ctrl+- in the program
// folder, the logs in the folder Aviora was started from.
void files_written(const std::string& run) {
  const std::string aviora = run + "programs/Aviora/";
  for (const char* file : {"untitled take-1.mov", "untitled take-2.mov", "screenshot_0.bmp", "screenshot_1.bmp",
                           "Data.out", "Error.out"}) {
    EXPECT_TRUE(fs::exists(aviora + file)) << file;
    EXPECT_NE(manual().find(file), std::string::npos) << file << " is not in the manual";
  }
  const auto rows = table_after(manual(), "### Keys built into the program");
  for (const std::string& key : kWrittenByKeys) {
    bool named = false;
    for (const auto& row : rows) named = named || row[0] == key;
    EXPECT_TRUE(named) << key;
  }
}

// The pictures' script, run as the manual's steps: it makes each picture
// again, and the files the manual names are written where it says.
TEST(DocsTrue, ThePicturesScriptRemakesThePicturesAndWritesWhatTheManualNames) {
  TESTKIT_NEED_DISPLAY();
  const std::string run = pictures_run();
  ASSERT_FALSE(run.empty());
  {
    SCOPED_TRACE("the pictures");
    pictures_made_again(run);
  }
  {
    SCOPED_TRACE("the files the steps write");
    files_written(run);
  }
  {
    SCOPED_TRACE("the paths the documents name");
    paths_found(run);
  }
  if (!HasFailure()) OS_remove_tree(run);
}

}  // namespace
