// Writes the seed inputs of the preference fuzz target into the folder named
// on the command line: the kind byte, then a file of that kind as the
// programs write it (a replay cut to its first snapshots, as a whole one is
// megabytes).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os.h"
#include "simulator/ui/set_struct.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string out = std::string(argv[1]) + "/";
  const std::string tmp = OS_make_temp_dir();
  if (tmp.empty()) return 1;
  mnw.x_res_req = 1280;
  mnw.y_res_req = 1024;
  mnw.col_res_req = 32;
  mnw.lang = 2;
  const struct {
    int kind;
    const char* name;
    std::size_t keep;  // bytes of the file kept, 0 for all
  } seeds[] = {{0, "resolution", 0}, {1, "main", 0}, {2, "situation", 0},
               {3, "replay", PRF_MAIN_BYTES + 2 * PRF_SNAP_BYTES}, {4, "terms", 0}};
  int failed = 0;
  for (const auto& s : seeds) {
    const std::string file = tmp + "/" + s.name + ".prf";
    if (handle_prefs(s.kind, PRF_WRITE, file) != 1) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
      failed = 1;
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (s.keep && bytes.size() > s.keep) bytes.resize(s.keep);
    std::ofstream(out + s.name, std::ios::binary) << (char)s.kind << bytes;
  }
  OS_remove_tree(tmp);
  return failed;
}
