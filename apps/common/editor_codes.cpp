/*
 * Packs the lighting of two runway ends into one decimal number, and turns surface codes into
 * texture numbers and back through a single table.
 */
#include "apps/common/hl_editor.h"

namespace {

// Surface codes 1 to 13 and their runway textures.
constexpr int kSurfaces = 13;
constexpr int kSurfaceTex[kSurfaces] = {162, 163, 164, 165, 166, 168, 169,
                                        170, 171, 154, 155, 167, 177};

int end_code(int gls, int rwy, int app) {
  int code = 0;
  // Each digit is the value plus one, which keeps 0 for a value out of range: 3, 5 and 7 give 468.
  if (gls >= 0 && gls <= 3) code += 100 * (gls + 1);
  if (rwy >= 0 && rwy <= 5) code += 10 * (rwy + 1);
  if (app >= 0 && app <= 7) code += app + 1;
  return code;
}

}  // namespace

int lgts_to_code(const int gls[2], const int rwy[2], const int app[2]) {
  return 1000 * end_code(gls[0], rwy[0], app[0]) + end_code(gls[1], rwy[1], app[1]);
}

int tex_with_code(int code) {
  if (code >= 1 && code <= kSurfaces) return kSurfaceTex[code - 1];
  return 162;
}

int code_with_tex(int tex) {
  for (int c = 0; c < kSurfaces; c++)
    if (kSurfaceTex[c] == tex) return c + 1;
  return 0;
}
