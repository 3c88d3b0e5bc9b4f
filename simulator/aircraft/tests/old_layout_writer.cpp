// Writes a version-626 design file whose old record holds a distinct value
// in every field, for the layout check that reads it back with Python's
// struct module:
//
//   old_layout_writer <file path>
//
// Field k (in record order) holds k * 1000 + (element index % 1000) in every
// int32 element, k + 0.25 in every float, the letter 'A' + k % 26 in every
// character of a text (the last of each text zero) and k % 100 + 1 in every
// byte flag. is_APL is 0.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/records/old_plane.h"

OLD_planestruct old;  // this writer's own; the reader keeps the program's

namespace {

int g_k = 0, g_e = 0;

void fill(int32_t& x) { x = g_k * 1000 + (g_e++ % 1000); }
void fill(float& x) { x = (float)g_k + 0.25f; }
void fill(unsigned char& x) { x = (unsigned char)(g_k % 100 + 1); }
template <std::size_t N>
void fill(char (&text)[N]) {
  std::memset(text, 'A' + g_k % 26, N - 1);
  text[N - 1] = 0;
}
template <typename T, std::size_t N>
void fill(T (&a)[N]) {
  for (T& x : a) fill(x);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: old_layout_writer <file path>\n");
    return 2;
  }
#define F(n)    \
  g_e = 0;      \
  fill(old.n);  \
  g_k++;
  OLD_BODY_FIELDS(F)
#undef F
  old.is_APL = 0;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const unsigned char head[5] = {'i', 626 & 0xFF, 626 >> 8, 0, 0};
  const bool ok = std::fwrite(head, 1, 5, f) == 5 && std::fwrite(&old, 1, sizeof old, f) == sizeof old;
  return (std::fclose(f) == 0 && ok) ? 0 : 1;
}
