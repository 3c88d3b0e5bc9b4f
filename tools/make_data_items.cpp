// Turns the data-item catalogue (simulator/io/plugins/data_items.txt) into
// the simulator's twelve data-item tables and the plug-in authors' listing.
//
//   make_data_items <data_items.txt> <tables.cpp> <listing.txt>
//
// Each line of the catalogue is one item, in table order:
//   name kind count write variable [lo..hi]
// kind: int float double floatarray intarray bytes offfloat offint cint
// cfloat cdouble cfloatarray. The variable is a record field or array
// element ("nav.Nfreq[0]"), an array with an optional start element
// ("veh[1].gear_deploy+67"), for the offset kinds a field of each record of
// an array ("veh[0].wpn[*].x_wpn_att"), and for the computed kinds the item
// number. lo..hi bounds what an int variable accepts. The generated tables
// carry #line marks, so a field the records lack fails the build naming the
// field and the catalogue line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Kind {
  const char* word;
  const char* table;
  const char* entry;
  int type_code;
};

// In registration order.
const Kind kKinds[] = {
    {"int", "gIntItems", "AVDataItem", 1},
    {"float", "gFloatItems", "AVDataItem", 2},
    {"double", "gDoubleItems", "AVDataItem", 6},
    {"floatarray", "gFloatArrayItems", "AVArrayDataItem", 8},
    {"intarray", "gIntArrayItems", "AVArrayDataItem", 16},
    {"bytes", "gByteArrayItems", "AVArrayDataItem", 32},
    {"offfloat", "gOffsetFloatItems", "AVOffsetArrayDataItem", 8},
    {"offint", "gOffsetIntItems", "AVOffsetArrayDataItem", 16},
    {"cint", "gCustomIntItems", "AVCustomDataItem", 1},
    {"cfloat", "gCustomFloatItems", "AVCustomDataItem", 2},
    {"cdouble", "gCustomDoubleItems", "AVCustomDataItem", 6},
    {"cfloatarray", "gCustomFloatArrayItems", "AVCustomArrayDataItem", 8},
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

struct Item {
  int line;
  std::string name;
  int kind;
  long count;
  int write;
  std::string var;
  std::string range;
};

bool is_number(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return s.size() < 10;
}

// A C string literal of a name made of printable characters.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string entry_of(const Item& it, std::string& error) {
  const std::string name = quoted(it.name);
  const std::string w = std::to_string(it.write);
  const std::string n = std::to_string(it.count);
  const std::string k = kKinds[it.kind].word;
  if (k == "cint" || k == "cfloat" || k == "cdouble" || k == "cfloatarray") {
    if (!is_number(it.var)) {
      error = "a computed item's variable is its item number";
      return "";
    }
    if (k == "cfloatarray") return "AVCustomArrayDataItem{" + name + ", " + w + ", " + n + ", " + it.var + "}";
    return "AVCustomDataItem{" + name + ", " + w + ", " + it.var + "}";
  }
  if (k == "int" || k == "float" || k == "double") {
    std::string lo = "INT_MIN", hi = "INT_MAX";
    if (!it.range.empty()) {
      const size_t dots = it.range.find("..");
      if (k != "int" || dots == std::string::npos) {
        error = "a range lo..hi belongs to an int item";
        return "";
      }
      lo = it.range.substr(0, dots);
      hi = it.range.substr(dots + 2);
    }
    // An element of an array is checked against the array's length.
    const size_t open = it.var.rfind('[');
    if (!it.var.empty() && it.var.back() == ']' && open != std::string::npos &&
        is_number(it.var.substr(open + 1, it.var.size() - open - 2)))
      return "AV_ELEMENT(" + name + ", " + w + ", " + it.var.substr(0, open) + ", " +
             it.var.substr(open + 1, it.var.size() - open - 2) + ", " + lo + ", " + hi + ")";
    return "AV_SCALAR(" + name + ", " + w + ", " + it.var + ", " + lo + ", " + hi + ")";
  }
  if (k == "offfloat" || k == "offint") {
    const size_t star = it.var.find("[*]");
    if (star == std::string::npos) {
      error = "an offset item's variable names its records with [*]";
      return "";
    }
    return "AV_OFFSET(" + name + ", " + w + ", " + n + ", " + it.var.substr(0, star) + ", " +
           it.var.substr(star + 3) + ")";
  }
  if (k == "bytes") return "AV_BYTES(" + name + ", " + w + ", " + n + ", " + it.var + ")";
  std::string arr = it.var, offset = "0";
  const size_t plus = it.var.find('+');
  if (plus != std::string::npos) {
    arr = it.var.substr(0, plus);
    offset = it.var.substr(plus + 1);
    if (!is_number(offset)) {
      error = "an array's start element is a number";
      return "";
    }
  }
  return "AV_ARRAY(" + name + ", " + w + ", " + n + ", " + arr + ", " + offset + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_data_items <data_items.txt> <tables.cpp> <listing.txt>\n";
    return 2;
  }
  const std::string in_path = argv[1];
  std::ifstream in(in_path);
  if (!in) {
    std::cerr << in_path << ": cannot be read\n";
    return 1;
  }
  std::vector<Item> items;
  std::string text;
  int line = 0, last_kind = 0, errors = 0;
  auto fail = [&](const std::string& why) {
    std::cerr << in_path << ":" << line << ": " << why << "\n";
    errors++;
  };
  while (std::getline(in, text)) {
    line++;
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    Item it{line, "", -1, 0, 0, "", ""};
    std::string kind, count, write, extra;
    fields >> it.name >> kind >> count >> write >> it.var >> it.range >> extra;
    if (it.var.empty() || !extra.empty()) {
      fail("an item is: name kind count write variable [lo..hi]");
      continue;
    }
    for (int k = 0; k < kKindCount; k++)
      if (kind == kKinds[k].word) it.kind = k;
    if (it.kind < 0) {
      fail("unknown kind \"" + kind + "\"");
      continue;
    }
    if (it.kind < last_kind) fail("the items are listed table by table, in registration order");
    last_kind = it.kind;
    if (!is_number(count) || (it.count = std::stol(count)) < 1) fail("the count is a positive number");
    const bool single = kind == "int" || kind == "float" || kind == "double" || kind == "cint" ||
                        kind == "cfloat" || kind == "cdouble";
    if (single && it.count != 1) fail("a single-value item has the count 1");
    if (write != "0" && write != "1") fail("the write flag is 0 or 1");
    it.write = write == "1";
    for (const Item& other : items)
      if (other.name == it.name) fail("\"" + it.name + "\" is listed twice");
    items.push_back(it);
  }
  if (errors) return 1;

  std::ofstream out(argv[2]);
  out << "// Generated by make_data_items from data_items.txt; edit that file instead.\n"
         "#include <climits>\n\n"
         "#include \"platform/hl_types.h\"\n"
         "#include \"simulator/io/plugins/data_item_binding.h\"\n"
         "#include \"simulator/ui/set_struct.h\"\n";
  for (int k = 0; k < kKindCount; k++) {
    out << "\nconstinit const " << kKinds[k].entry << " " << kKinds[k].table << "[] = {\n";
    for (const Item& it : items) {
      if (it.kind != k) continue;
      std::string error;
      const std::string entry = entry_of(it, error);
      if (!error.empty()) {
        line = it.line;
        fail(error);
        continue;
      }
      out << "#line " << it.line << " " << quoted(in_path) << "\n    " << entry << ",\n";
    }
    out << "    {}};\n";
  }
  if (errors) return 1;
  std::ofstream listing(argv[3]);
  for (int k = 0; k < kKindCount; k++)
    for (const Item& it : items)
      if (it.kind == k)
        listing << it.name << " " << kKinds[k].type_code << " " << it.count << " " << it.write << "\n";
  if (!out || !listing) {
    std::cerr << "the tables or the listing could not be written\n";
    return 1;
  }
  return 0;
}
