// Writes the generated designs that fit the old record as older design
// files into a folder, for the reader's tests and its fuzzing seeds:
//
//   make_old_designs <folder>
//
// Each as "<name> 600.acf", "<name> 626.acf" (little-endian), "<name> 626
// big.acf" and "<name> 700.acf". Never into the data tree.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "tools/make_aircraft_designs.h"
#include "tools/old_designs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_old_designs <folder>\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  for (const aircraft_designs::design& d : aircraft_designs::kDesigns) {
    static veh_struct v;
    std::memset(static_cast<void*>(&v), 0, sizeof v);
    d.build(v);
    if (!old_designs::fits_old_record(v)) continue;
    std::string stem = d.name;
    stem.resize(stem.size() - 4);
    const struct {
      const char* suffix;
      int version;
      bool big;
    } kinds[] = {{" 600.acf", 600, false}, {" 626.acf", 626, false}, {" 626 big.acf", 626, true}, {" 700.acf", 700, false}};
    for (const auto& k : kinds) {
      const std::string bytes = old_designs::old_design_file(v, k.version, k.big);
      const std::string path = folder + stem + k.suffix;
      std::FILE* f = std::fopen(path.c_str(), "wb");
      if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "make_old_designs: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
