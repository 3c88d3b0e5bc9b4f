// Writes "blank.bmp": a small plain white 24-bit BMP, the blank texture.
//
// Usage: make_blank_bmp <output.bmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
void put(std::vector<unsigned char>& out, uint32_t v, int bytes) {
  for (int k = 0; k < bytes; k++) out.push_back((unsigned char)(v >> (8 * k)));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_blank_bmp <output.bmp>\n");
    return 2;
  }
  const uint32_t w = 8, h = 8;  // rows of 24 bytes need no padding
  std::vector<unsigned char> out;
  out.push_back('B');
  out.push_back('M');
  put(out, 54 + w * h * 3, 4);
  put(out, 0, 4);
  put(out, 54, 4);
  put(out, 40, 4);
  put(out, w, 4);
  put(out, h, 4);
  put(out, 1, 2);
  put(out, 24, 2);
  for (int k = 0; k < 6; k++) put(out, 0, 4);
  out.insert(out.end(), w * h * 3, 255);
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return (std::fclose(f) == 0 && ok) ? 0 : 1;
}
