// Writes damaged copies of a design file into the folder named on the
// command line, as seeds of the design fuzz target: a root chord of 1e30, a
// maximum weight of 1e38 and a negative count. Usage:
//   make_acf_seeds DESIGN.acf FOLDER
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/records/veh.h"

namespace {

constexpr std::size_t kHeader = 5;  // the byte-order letter and the version

void put(std::string& file, std::size_t body_offset, const void* value) {
  if (kHeader + body_offset + 4 <= file.size()) std::memcpy(&file[kHeader + body_offset], value, 4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  const std::string design((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (design.size() < kHeader + sizeof(veh_body_struct) || design[0] != 'i') {
    std::fprintf(stderr, "%s is not a little-endian design file\n", argv[1]);
    return 1;
  }
  const float chord = 1e30f, mass = 1e38f;
  const int32_t count = -3;
  const struct {
    const char* name;
    std::size_t offset;
    const void* value;
  } seeds[] = {
      {"root_chord_1e30.acf", offsetof(veh_body_struct, Croot) + 4 * 8, &chord},
      {"max_weight_1e38.acf", offsetof(veh_body_struct, m_max), &mass},
      {"negative_count.acf", offsetof(veh_body_struct, num_engines), &count},
  };
  int failed = 0;
  for (const auto& s : seeds) {
    std::string file = design;
    put(file, s.offset, s.value);
    std::ofstream out(std::string(argv[2]) + "/" + s.name, std::ios::binary);
    out.write(file.data(), (std::streamsize)file.size());
    if (!out) failed = 1;
  }
  return failed;
}
