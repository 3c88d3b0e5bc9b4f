// The autogen file reader: one text file beside each land texture lists
// what grows on ground of that texture. After the common header comes a run
// of entries, each opened by a keyword; any other word is passed over.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/render/autogen.h"
#include "simulator/world/objects.h"

namespace {

enum class kw { none, obj, ran, tre, for_, lit, car, roa, ret, com, end };

kw keyword_of(const std::string& w) {
  static const struct {
    const char* word;
    kw k;
  } words[] = {{"obj", kw::obj}, {"ran", kw::ran}, {"tre", kw::tre}, {"for", kw::for_}, {"lit", kw::lit},
               {"car", kw::car}, {"roa", kw::roa}, {"ret", kw::ret}, {"com", kw::com}, {"end", kw::end}};
  if (w.size() != 3) return kw::none;
  char low[4] = {0};
  for (int k = 0; k < 3; k++) low[k] = (char)std::tolower((unsigned char)w[(size_t)k]);
  for (const auto& e : words)
    if (std::strcmp(low, e.word) == 0) return e.k;
  return kw::none;
}

// Why the file being read is refused; empty while it reads well. The first
// fault counts: the reading stops there.
std::string g_refusal;

void refuse(const std::string& why) {
  if (g_refusal.empty()) g_refusal = why;
}

// The values of an entry were all there and read as numbers (a failed read
// leaves the stream failed).
bool values_read() {
  if (!inf[inf_use].fail()) return true;
  refuse("an entry is cut short or has a value that is no number");
  return false;
}

bool in_unit(float v) { return v >= 0.0f && v <= 1.0f; }

// The four values every placed entry starts with, checked.
ag_obj_struct read_place(const std::string& path) {
  ag_obj_struct e{};
  e.rat_x = flt_scan(path);
  e.rat_z = flt_scan(path);
  e.ran_xz = flt_scan(path);
  e.chance = flt_scan(path);
  if (!values_read()) return e;
  if (!in_unit(e.rat_x) || !in_unit(e.rat_z)) refuse("an x or z ratio outside 0 to 1");
  if (!in_unit(e.ran_xz)) refuse("a random displacement outside 0 to 1");
  if (!in_unit(e.chance)) refuse("a chance outside 0 to 1");
  if (!in_unit(e.rat_x + e.ran_xz) || !in_unit(e.rat_z + e.ran_xz) || !in_unit(e.rat_x - e.ran_xz) ||
      !in_unit(e.rat_z - e.ran_xz))
    refuse("an x or z ratio outside 0 to 1 once the random displacement is added");
  return e;
}

// An object named by the file: the name becomes part of a path, so it must
// be a plain name that stays inside the autogen object folder, and the
// whole path must fit what the file layer takes.
int load_object(const std::string& name) {
  const std::string path = aut_path + "custom objects:" + name + ".obj";
  if (path.size() >= (size_t)C_STR_LEN) {
    refuse("an autogen object's name is too long with the autogen folder before it");
    return -1;
  }
  const bool plain = !name.empty() && name.find_first_of(":/\\") == std::string::npos &&
                     name.find("..") == std::string::npos;
  const int M = plain ? build_obs(0.0f, 0.0f, 0.0f, 0.0f, path, OBJ_TYPE_FILE, OBJ_BUILD_AUTOGEN) : -1;
  if (M < 0) refuse("the autogen object " + shown_path(path) + " is not found");
  return M;
}

// The rest of the line: leading blanks dropped, at most 499 characters.
std::string rest_of_line() {
  char buf[501];
  buf[0] = 0;
  str_scan(buf, (int)sizeof buf, 0);
  buf[sizeof buf - 1] = 0;
  return buf;
}

void log_fault(const std::string& what, const std::string& path) {
  if (xer) std::fprintf(xer, "Autogen file %s: %s\n", shown_path(path).c_str(), what.c_str());
}

// Index of the first point of the chain that point n closes.
int chain_start(const std::vector<ag_obj_struct>& roads, int n) {
  int s = n;
  while (s > 0 && roads[(size_t)s - 1].nex_road == s) s--;
  return s;
}

}  // namespace

std::string tex_list_path(const std::string& image_path) {
  const std::string stem = image_path.size() > 4 ? image_path.substr(0, image_path.size() - 4) : image_path;
  return bmp_path + stem + ".txt";
}

void grab_tex_specs(const std::string& list_path, int t) {
  if (t >= AG_SLOTS) {
    APP_alert("Too large a tex_index!", "", "", "", ALERT_FATAL);
    return;
  }
  if (t < 0) return;
  for (ag_struct& a : ag[t]) a.obj.clear();
  // The file comes with the scenery: what it gets wrong refuses it, and the
  // land of its texture is drawn without autogen.
  const scan_refusals quiet;
  g_refusal.clear();
  inf_use = 0;
  if (!inf_open(list_path, 0, 1, 0)) {
    // No file is no autogen; a file that is there has the wrong header.
    if (inf[0].is_open()) refuse("its header is not that of a version 1 text file");
    inf[0].close();
    inf[0].clear();
    if (!g_refusal.empty()) log_fault("refused (" + g_refusal + "); its land is drawn without autogen", list_path);
    return;
  }
  std::vector<ag_obj_struct>& roads = ag[t][AG_ROADS].obj;
  bool after_obj = false;
  std::string word;
  for (;;) {
    const int good = wrd_scan(word, 500, 0);
    const kw k = keyword_of(word);
    if (k == kw::end || (!good && word.empty())) break;
    const bool was_after_obj = after_obj;
    after_obj = false;
    switch (k) {
      case kw::none:
        break;
      case kw::com:
        lin_scan(list_path);
        break;
      case kw::obj: {
        ag_obj_struct e = read_place(list_path);
        e.psi = flt_scan(list_path);
        if (!values_read()) break;
        e.index1 = e.index2 = load_object(rest_of_line());
        ag[t][AG_OBJECTS].obj.push_back(e);
        after_obj = true;
        break;
      }
      case kw::ran: {
        const std::string name = rest_of_line();
        if (!was_after_obj) {
          log_fault("\"ran " + name + "\" follows no obj entry and is skipped", list_path);
          break;
        }
        ag[t][AG_OBJECTS].obj.back().index2 = load_object(name);
        break;
      }
      case kw::tre:
      case kw::for_: {
        ag_obj_struct e = read_place(list_path);
        e.tre_type = int_scan(list_path);
        if (!values_read()) break;
        lin_scan(list_path);
        ag[t][k == kw::tre ? AG_TREES : AG_FOREST].obj.push_back(e);
        break;
      }
      case kw::lit: {
        ag_obj_struct e = read_place(list_path);
        e.y = flt_scan(list_path);
        e.r = flt_scan(list_path) * 0.1f;
        e.g = flt_scan(list_path) * 0.1f;
        e.b = flt_scan(list_path) * 0.1f;
        if (!values_read()) break;
        lin_scan(list_path);
        ag[t][AG_LIGHTS].obj.push_back(e);
        break;
      }
      case kw::car: {
        ag_obj_struct e = read_place(list_path);
        e.psi = flt_scan(list_path);
        if (!values_read()) break;
        lin_scan(list_path);
        ag[t][AG_CARS].obj.push_back(e);
        break;
      }
      case kw::roa:
      case kw::ret: {
        ag_obj_struct e = read_place(list_path);
        if (!values_read()) break;
        lin_scan(list_path);
        const int n = (int)roads.size();
        if (k == kw::ret && n == 0) {
          log_fault("a ret entry cannot be the first road point and is skipped", list_path);
          break;
        }
        e.nex_road = n + 1;
        e.act_road = n;
        e.act_ratio = 0.1f + 0.8f * randrat[n % 10000];
        roads.push_back(e);
        if (k == kw::ret) roads.back().nex_road = chain_start(roads, n);
        break;
      }
      case kw::end:
        break;
    }
    if (!good || !g_refusal.empty()) break;
  }
  if (!g_refusal.empty()) {
    for (ag_struct& a : ag[t]) a.obj.clear();
    log_fault("refused (" + g_refusal + "); its land is drawn without autogen", list_path);
    inf[0].close();
    inf[0].clear();
    return;
  }
  // A chain the file leaves open would send its last car to a point that
  // does not exist: it is closed on its first point.
  if (!roads.empty() && roads.back().nex_road == (int)roads.size()) {
    log_fault("the last road chain is not closed by ret; it is closed on its first point", list_path);
    const int n = (int)roads.size() - 1;
    roads.back().nex_road = chain_start(roads, n);
  }
  inf[0].close();
  inf[0].clear();
}
