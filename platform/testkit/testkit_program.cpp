/*
 * Builds the folder a program under test runs in, then reads back what it left there: whole files,
 * state values and screenshots. The folder is assembled from copied and mirrored entries, with the
 * first failure ending the work. Screenshots are loaded whole, and pixels are compared straight
 * from the file's bytes.
 */
#include "platform/testkit/testkit_program.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/linux/os.h"
#include "platform/linux/os_files.h"
#include "platform/testkit/testkit.h"

namespace testkit {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string& python() {
  // Looked up once, at the first call, and kept for the rest of the process.
  static const std::string path = [] {
    for (const char* p : {"/usr/bin/python3", "/usr/local/bin/python3"})
      if (std::filesystem::exists(p)) return "'" + std::string(p) + "'";
    return std::string("python3");
  }();
  return path;
}

bool copy_data_folder(const std::string& from, const std::string& to) {
  if (!OS_make_folders(to + "/")) return false;
  for (const OS_folder_entry& e : OS_list_folder(from)) {
    // The recursion comes through here too, so these names are left out at every depth.
    if (e.name == "terrain" || e.name == "Preferences" || e.name == "test_files") continue;
    const std::string a = from + "/" + e.name, b = to + "/" + e.name;
    if (e.is_folder ? !copy_data_folder(a, b) : !OS_copy_file(a, b)) return false;
  }
  return true;
}

std::string program_folder(const std::string& run, const std::vector<std::string>& copied) {
  std::string tree = OS_make_temp_dir();
  if (tree.empty()) return tree;
  tree += "/";
  // Resources is made as a real folder and filled entry by entry below; mirroring it whole would
  // bring the user's Preferences along.
  bool ok = OS_make_folders(tree + "Resources/Preferences/");
  for (const std::string& e : OS_folder_entries(run)) {
    if (!ok) break;
    if (e == "Resources" || e == "test_files") continue;
    bool copy = false;
    for (const std::string& c : copied) copy = copy || c == e;
    if (copy) {
      std::error_code err;
      std::filesystem::copy(run + "/" + e, tree + e, std::filesystem::copy_options::recursive, err);
      ok = !err;
    } else {
      ok = mirror_entry(run + "/" + e, tree + e);
    }
  }
  for (const std::string& e : OS_folder_entries(run + "/Resources")) {
    if (!ok) break;
    if (e == "Preferences") continue;
    ok = mirror_entry(run + "/Resources/" + e, tree + "Resources/" + e);
  }
  if (!ok) {
    // A half-built tree is removed here, since the caller gets no path to remove it by.
    OS_remove_tree(tree);
    return std::string();
  }
  return tree;
}

bool bitmap24::load(const std::string& path) {
  bytes = read_file(path);
  // The headers take 54 bytes, with width at offset 18 and height at 22. A negative height, which
  // marks rows stored from the top, is refused.
  if (bytes.size() < 54) return false;
  std::memcpy(&w, bytes.data() + 18, 4);
  std::memcpy(&h, bytes.data() + 22, 4);
  return w > 0 && h > 0 && bytes.size() >= 54 + (size_t)w * h * 3;
}

void bitmap24::rgb(int x, int y, int* r, int* g, int* b) const {
  // Rows are taken as w * 3 bytes with no padding, which holds when w is a multiple of 4. The
  // caller keeps x and y in range.
  const unsigned char* p = (const unsigned char*)bytes.data() + 54 + ((size_t)y * w + x) * 3;
  *b = p[0];
  *g = p[1];
  *r = p[2];
}

int bitmap24::count(int y1, int y2, int r, int g, int b) const {
  int n = 0;
  // Only the upper end is clipped to the picture, so y1 must not be negative.
  for (int y = y1; y <= y2 && y < h; y++)
    for (int x = 0; x < w; x++) {
      int pr, pg, pb;
      rgb(x, y, &pr, &pg, &pb);
      n += std::abs(pr - r) < 8 && std::abs(pg - g) < 8 && std::abs(pb - b) < 8;
    }
  return n;
}

std::map<std::string, double> read_state(const std::string& path) {
  std::map<std::string, double> out;
  std::ifstream in(path);
  // The decimal column is read only to step over it. Reading stops at the first incomplete line,
  // and a repeated name keeps its last value.
  std::string name, hex, dec;
  while (in >> name >> hex >> dec) out[name] = std::strtod(hex.c_str(), nullptr);
  return out;
}

int differing(const bitmap24& a, const bitmap24& b, int y1, int y2) {
  int n = 0;
  for (int y = y1; y <= y2 && y < a.h && y < b.h; y++)
    for (int x = 0; x < a.w && x < b.w; x++) {
      int r1, g1, b1, r2, g2, b2;
      a.rgb(x, y, &r1, &g1, &b1);
      b.rgb(x, y, &r2, &g2, &b2);
      // The three differences are summed: 8 + 8 + 8 = 24 still passes as equal, 25 in one channel
      // alone counts.
      n += std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 24;
    }
  return n;
}

}  // namespace testkit
