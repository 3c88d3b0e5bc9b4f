// Writes a generated scenery file and damaged copies of it into the folder
// named on the command line, as seeds of the scenery editor's region-file
// target (and the files its damaged-scenery tests open): cut after 10 bytes,
// at half and after the grid; a random tail after the grid; random grid
// codes; extreme codes in the linear-feature lists; the big-endian letter
// on the little-endian file; and objects at places and heights that are no
// numbers, infinite or 1e38. Usage:
//   make_lw_region_seeds FILE.env FOLDER
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kGridEnd = 5 + 10 * 151 * 201;  // header, then 151 x 201 nodes of 10 bytes
constexpr std::size_t kNameBytes = 150;

void put32(std::string& b, uint32_t v) {
  for (int k = 0; k < 4; k++) b.push_back((char)(v >> (8 * k)));
}
void put_float(std::string& b, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  put32(b, v);
}
uint32_t get32(const std::string& b, std::size_t at) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; k--) v = v << 8 | (unsigned char)b[at + k];
  return v;
}

// Where the object list of a whole little-endian file ends (behind its 99).
std::size_t objects_end(const std::string& b) {
  std::size_t at = kGridEnd;
  while (at + 4 <= b.size()) {
    const uint32_t type = get32(b, at);
    at += 4;
    if (type == 99) break;
    at += 12 + (type == 8 ? kNameBytes : 0);
  }
  return at;
}

// The same generator as the C library example, so the seeds never change.
struct random_bytes {
  uint32_t next = 1;
  uint32_t operator()() {
    next = next * 1103515245u + 12345u;
    return (next / 65536u) % 32768u;
  }
  uint32_t word() { return (*this)() << 17 ^ (*this)() << 2 ^ (*this)(); }
};

struct object {
  int type;
  float lat, lon, value;
};

// The file with `objects` before its own.
std::string with_objects(const std::string& whole, const std::vector<object>& objects) {
  std::string b = whole.substr(0, kGridEnd);
  for (const object& o : objects) {
    put32(b, (uint32_t)o.type);
    put_float(b, o.lat);
    put_float(b, o.lon);
    put_float(b, o.value);
    if (o.type == 8) {
      const std::string name = "sheds/barn";
      b += name + std::string(kNameBytes - name.size(), '\0');
    }
  }
  return b + whole.substr(kGridEnd);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (whole.size() <= kGridEnd + 4 || whole[0] != 'i') {
    std::fprintf(stderr, "%s is not a little-endian scenery file\n", argv[1]);
    return 1;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The middle of the file's square degree, from its name: +LL-LLL.env.
  const std::string path = argv[1], name = path.substr(path.find_last_of('/') + 1);
  const float la = (float)std::stoi(name.substr(0, 3)) + 0.5f, lo = (float)std::stoi(name.substr(3, 4)) + 0.5f;

  random_bytes rnd;
  std::string random_tail = whole.substr(0, kGridEnd);
  while (random_tail.size() < whole.size()) random_tail.push_back((char)rnd());
  std::string random_grid = whole;
  for (std::size_t at = 5; at + 10 <= kGridEnd; at += 10) {
    const uint32_t pos = rnd.word(), word = rnd.word();
    std::memcpy(&random_grid[at], &pos, 4);
    std::memcpy(&random_grid[at + 6], &word, 4);
  }
  // The lists rebuilt with the largest, smallest and border codes of each
  // kind, and no texture names.
  std::string extreme = whole.substr(0, objects_end(whole));
  for (int list = 0; list < 6; list++) {
    if (list == 4) {
      const float taxi[4][2] = {{nan, lo}, {la, inf}, {1e38f, -1e38f}, {-inf, la}};
      for (int k = 0; k < 4; k++) {
        put_float(extreme, taxi[k][0]);
        put_float(extreme, taxi[k][1]);
        extreme.push_back(k == 1 ? 'e' : 'c');
      }
      put_float(extreme, 99.0f);
      put_float(extreme, 99.0f);
      extreme.push_back('g');
      continue;
    }
    for (uint32_t code : {0x80000000u, 0x7fffffffu, 0xffffffffu, 0u, 99999999u, 100000000u, 0xfa0a1f00u})
      put32(extreme, code);
    put32(extreme, 99);
  }
  std::string other_order = whole;
  other_order[0] = 'a';

  const struct {
    const char* name;
    std::string bytes;
  } seeds[] = {
      {"whole.env", whole},
      {"cut_at_10_bytes.env", whole.substr(0, 10)},
      {"cut_at_half.env", whole.substr(0, whole.size() / 2)},
      {"cut_after_grid.env", whole.substr(0, kGridEnd)},
      {"random_tail.env", random_tail},
      {"random_grid_codes.env", random_grid},
      {"extreme_list_codes.env", extreme},
      {"other_byte_order.env", other_order},
      {"objects_not_a_number.env",
       with_objects(whole, {{2, nan, lo, 100}, {3, la, nan, 100}, {5, la, lo, nan}, {8, nan, nan, nan}})},
      {"objects_infinite.env",
       with_objects(whole, {{2, inf, lo, 100}, {3, la, -inf, 100}, {6, la, lo, inf}, {8, la, lo, -inf}})},
      {"objects_1e38.env",
       with_objects(whole, {{2, 1e38f, lo, 100}, {3, la, -1e38f, 100}, {5, la, lo, 1e38f}, {6, la, lo, -1e38f}})},
  };
  int failed = 0;
  for (const auto& s : seeds) {
    std::ofstream out(std::string(argv[2]) + "/" + s.name, std::ios::binary);
    out.write(s.bytes.data(), (std::streamsize)s.bytes.size());
    if (!out) failed = 1;
  }
  return failed;
}
