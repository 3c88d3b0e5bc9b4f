// The command builders and the built-in objects: buildings, towers,
// antennas, hangars, cooling towers and stacks made from a type and a height.
#include <string>

#include "platform/hl_alert.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/world/objects.h"

namespace {

// Turns a built-in object type and a height into drawing commands appended to one LOD of a model.
// build_default_object chooses the parts, the cube, ring, line and point builders write them, and
// every command goes through build_cmd, which reports its index in *C so that set_dat can fill the
// operands. These three variables remember the last shape begun, across all calls, and let
// build_cmd join neighbouring lights or lines into one run. Normal commands are written without
// operands; compute_obs_normals has to fill them afterwards.
int prev_cmd = 0, prev_M = 0, prev_L = 0;

std::vector<vec_act_struct>& cmds(int M, int L) { return vec_mod[M].vec_lod[L].vec_act; }

// Writes only the leading operands, one per value given; the rest keep what zero_act put there. C
// has to come from the build_cmd call just before.
void set_dat(int M, int L, int C, std::initializer_list<float> v) {
  int k = 0;
  for (float f : v) cmds(M, L)[C].dat[k++] = f;
}

struct window {
  float s1, s2, t1, t2;
};

// The tower's segments stack in one texture column, t 0 to 0.39, 0.39 to 0.48 and 0.48 to 0.5, so
// the picture runs on from shaft to cab to roof edge. Types without a case, such as 9 and 13, take
// the default window.
window wall_window(int type, int seg) {
  switch (type) {
    case 1:
      if (seg == 1) return {0, 0.25f, 0.39f, 0.48f};
      if (seg == 2) return {0, 0.25f, 0.48f, 0.5f};
      return {0, 0.25f, 0, 0.39f};
    case 2: return {0.875f, 1.0f, 0, 0.5f};
    case 90: return {0.5f, 0.625f, 0, 0.5f};
    case 91: return {0.625f, 0.75f, 0, 0.5f};
    case 92: return {0.75f, 0.875f, 0, 0.5f};
    case 93:
    case 105: return {0.25f, 0.5f, 0, 0.5f};
    case 94: return {0, 0.25f, 0.5f, 1.0f};
    default: return {0, 0.25f, 0, 0.5f};
  }
}

// 0..1, uniform: the project's one generator.
float draw01() { return (float)HL_rand() / 32767.0f; }

// A quad strip ring from (r1 at y1) to (r2 at y2) in steps of `step` degrees:
// a normal, the top vertex and the bottom vertex per angle.
void ring(int M, int L, int* C, int step, float r1, float y1, float r2, float y2, float t_top,
          float t_bot) {
  build_cmd(M, L, C, 10);
  // step must divide 360, or the strip stops short of its first edge: 30 gives 13 angles and 12
  // faces. The angle also indexes the tables, so they need an entry 360.
  for (int a = 0; a <= 360; a += step) {
    const float s = ((a / step) % 2 == 0) ? 0.25f : 0.0f;
    const float sn = lookup_sin[a], cs = lookup_cos[a];
    build_cmd(M, L, C, 13);
    build_cmd(M, L, C, 17);
    // The top vertex comes first and the ring runs clockwise seen from above; build_obs_cube puts
    // the bottom vertex first and runs the other way. The two reversals cancel, so both wind their
    // outer faces alike. Changing one order alone would turn the faces inside out.
    set_dat(M, L, *C, {r2 * sn, y2, -r2 * cs, s, t_top});
    build_cmd(M, L, C, 17);
    set_dat(M, L, *C, {r1 * sn, y1, -r1 * cs, s, t_bot});
  }
  build_cmd(M, L, C, 21);
}

void smoke(int M, int L, int* C, int code, float x, float y, float z, float size) {
  build_cmd(M, L, C, code);
  set_dat(M, L, *C, {x, y, z, size});
}

// The mast's three legs and a bracing triangle at height y.
constexpr float leg_xz[3][2] = {{0, -1}, {-0.9f, 0.5f}, {0.9f, 0.5f}};
void legs(int M, int L, int* C, float h, float r, float g, float b) {
  for (const auto& p : leg_xz) build_obs_line(M, L, C, p[0], 0, p[1], p[0], h, p[1], r, g, b);
}
void bracing(int M, int L, int* C, float y, float c) {
  constexpr int order[4] = {0, 2, 1, 0};  // round the legs the other way
  for (int k = 0; k < 3; k++) {
    const auto& p = leg_xz[order[k]];
    const auto& q = leg_xz[order[k + 1]];
    build_obs_line(M, L, C, p[0], y, p[1], q[0], y, q[1], 0.8f, c, c);
  }
}

}  // namespace

// -1 matches no model or LOD index. A reset is needed once a command list has been changed other
// than through build_cmd, because reopening a run takes its last entry for the end command.
void build_cmd_reset() { prev_cmd = 0, prev_M = -1, prev_L = -1; }

// Two points in a row give 1, 14, 18 and then, with the 18 removed, 1, 14, 14, 18. The caller must
// therefore append the new vertices and the end command again after every call with a shape
// command.
void build_cmd(int M, int L, int* C, int cmd) {
  std::vector<vec_act_struct>& a = cmds(M, L);
  if (cmd >= 1 && cmd <= 4 && M == prev_M && L == prev_L && cmd == prev_cmd && !a.empty()) {
    a.pop_back();
    *C = (int)a.size() - 1;
  } else {
    a.push_back(zero_act);
    a.back().act = cmd;
    *C = (int)a.size() - 1;
  }
  // Vertex, normal and end commands (13 to 21) leave prev_cmd alone, so a finished run still
  // counts as the last shape. A strip, roof or smoke command replaces it and thereby closes the
  // run for good.
  if ((cmd >= 1 && cmd <= 12) || (cmd >= 22 && cmd <= 98)) prev_cmd = cmd;
  prev_M = M;
  prev_L = L;
}

void build_obs_point(int M, int L, int* C, float x, float y, float z, float r, float g, float b) {
  build_cmd(M, L, C, 1);
  build_cmd(M, L, C, 14);
  set_dat(M, L, *C, {x, y, z, r, g, b});
  build_cmd(M, L, C, 18);
}

void build_obs_line(int M, int L, int* C, float x1, float y1, float z1, float x2, float y2,
                    float z2, float r, float g, float b) {
  build_cmd(M, L, C, 2);
  build_cmd(M, L, C, 15);
  set_dat(M, L, *C, {x1, y1, z1, r, g, b});
  build_cmd(M, L, C, 15);
  set_dat(M, L, *C, {x2, y2, z2, r, g, b});
  build_cmd(M, L, C, 19);
}

void build_obs_cube(int M, int L, int* C, float dx1, float dy1, float dz1, float dx2, float dy2,
                    float dz2, float osx, int type, int seg, int roof) {
  window w = wall_window(type, seg);
  build_cmd(M, L, C, 10);
  // The fifth pass repeats the first corner and closes the strip. s alternates between the
  // window's two edges, so neighbouring walls show the picture mirrored and the seam at the last
  // corner matches.
  for (int k = 0; k <= 4; k++) {
    const float sx = (k == 1 || k == 2) ? 1.0f : -1.0f;
    const float sz = (k == 2 || k == 3) ? -1.0f : 1.0f;
    const float s = (k % 2) ? w.s2 : w.s1;
    build_cmd(M, L, C, 13);
    build_cmd(M, L, C, 17);
    set_dat(M, L, *C, {osx + sx * dx1, dy1, sz * dz1, s, w.t1});
    build_cmd(M, L, C, 17);
    set_dat(M, L, *C, {osx + sx * dx2, dy2, sz * dz2, s, w.t2});
  }
  build_cmd(M, L, C, 21);
  if (roof) {
    // Only the types listed below have roof pictures, in the upper half of their texture: the left
    // one for tall buildings, the right one otherwise. Other types stretch the wall window over
    // the roof.
    const bool tall = type == 105 || dy2 - dy1 > 150.0f;
    switch (type) {
      case 1: case 2: case 90: case 91: case 92: case 93: case 105:
        w = tall ? window{0, 0.5f, 0.5f, 1.0f} : window{0.5f, 1.0f, 0.5f, 1.0f};
        break;
      default:
        break;
    }
    build_cmd(M, L, C, 5);
    build_cmd(M, L, C, 13);
    const float corners[4][4] = {{osx - dx2, dz2, w.s1, w.t1},
                                 {osx - dx2, -dz2, w.s1, w.t2},
                                 {osx + dx2, -dz2, w.s2, w.t2},
                                 {osx + dx2, dz2, w.s2, w.t1}};
    for (const auto& c : corners) {
      build_cmd(M, L, C, 17);
      set_dat(M, L, *C, {c[0], dy2, c[1], c[2], c[3]});
    }
    build_cmd(M, L, C, 21);
  }
  // Set by each cube, so a model made only of rings has to set mod_type itself.
  vec_mod[M].mod_type = type == 105 ? 3 : 2;
}

void build_default_object(int type, float h, const std::string& path, int M, int L, int* C) {
  // The reference stays good throughout, since the builders grow the model's command list and not
  // vec_mod.
  vec_mod_struct& mod = vec_mod[M];
  auto city = [&] { mod.tex1 = 190, mod.tex2 = 191; };
  switch (type) {
    case 1:  // control tower: shaft, cab, cab roof
      city();
      // For h = 20 the shaft reaches 18, the cab widens from half-width 3 to 5 between 18 and 22,
      // and its roof narrows back to 3 at 23.5. Only the last piece is closed on top.
      build_obs_cube(M, L, C, 3, 0, 3, 3, h - 2, 3, 0, 1, 0, 0);
      build_obs_cube(M, L, C, 3, h - 2, 3, 5, h + 2, 5, 0, 1, 1, 0);
      build_obs_cube(M, L, C, 5, h + 2, 5, 3, h + 3.5f, 3, 0, 1, 2, 1);
      break;
    case 2:  // low building
      city();
      build_obs_cube(M, L, C, 0.3f * h, 0, 0.3f * h, 0.3f * h, h, 0.3f * h, 0, 2, 0, 1);
      break;
    case 3: {  // radio tower: shelter, legs, red and white bracing, lights
      mod.tex1 = 193;
      build_obs_cube(M, L, C, 1.5f, 0, 1.5f, 1.5f, 3, 1.5f, 4, 13, 0, 1);
      legs(M, L, C, h, 0.8f, 0.8f, 0.8f);
      // The colour changes every 10 units of height: 2, 5 and 8 are light grey, 11, 14 and 17 red.
      // Legs and bracing form one line run; placing the lights inside this loop would split it.
      for (float y = 2; y < h; y += 3) bracing(M, L, C, y, ((int)(y / 10.0f) % 2 == 0) ? 0.8f : 0.1f);
      for (float y = 2; y < h; y += 10) build_obs_point(M, L, C, 0, y, 0, 9.9f, 9.9f, 9.9f);
      build_obs_point(M, L, C, 0, h, 0, 9.8f, 9.8f, 9.8f);
      break;
    }
    case 5: {  // cooling tower: five rings, a cap, white smoke, strobes
      mod.tex1 = 193;
      mod.mod_type = 2;
      const float rings[5][4] = {{0.45f, 0.0f, 0.35f, 0.2f},
                                 {0.35f, 0.2f, 0.30f, 0.4f},
                                 {0.30f, 0.4f, 0.27f, 0.6f},
                                 {0.27f, 0.6f, 0.28f, 0.8f},
                                 {0.28f, 0.8f, 0.32f, 1.0f}};
      // Each ring starts at the radius and height where the one below ended, so an edited row
      // needs its neighbour edited too. For h = 100 the radius goes from 45 at the ground to 27 at
      // 60 and 32 at the rim, the radius the cap repeats.
      for (const auto& r : rings) ring(M, L, C, 30, r[0] * h, r[1] * h, r[2] * h, r[3] * h, 1.0f, 0.5f);
      build_cmd(M, L, C, 9);
      build_cmd(M, L, C, 13);
      for (int a = 0; a <= 360; a += 30) {
        build_cmd(M, L, C, 17);
        set_dat(M, L, *C,
                {0.32f * h * lookup_sin[a], h, -0.32f * h * lookup_cos[a], 0.125f + 0.125f * lookup_sin[a],
                 0.75f + 0.25f * lookup_cos[a]});
      }
      build_cmd(M, L, C, 21);
      smoke(M, L, C, 7, 0, h - 2, 0, 20);
      for (int a = 0; a <= 360; a += 30)
        build_obs_point(M, L, C, -0.33f * h * lookup_sin[a], h + 1, -0.33f * h * lookup_cos[a], 9.8f, 9.8f, 9.8f);
      break;
    }
    case 6: {  // smokestack
      mod.tex1 = 193;
      mod.mod_type = 2;
      ring(M, L, C, 45, 0.05f * h, 0, 0.025f * h, h, 1.0f, 0.5f);
      smoke(M, L, C, 6, 0, h - 2, 0, 4);
      const float r = 0.025f * h;
      const float xz[4][2] = {{-r, -r}, {r, -r}, {-r, r}, {r, r}};
      for (const auto& p : xz) build_obs_point(M, L, C, p[0], h + 1, p[1], 9.9f, 9.9f, 9.9f);
      break;
    }
    case 9:  // NDB: mast and a wire star
      mod.tex1 = 193;
      build_obs_cube(M, L, C, 0.2f, 0, 0.2f, 0.2f, 15, 0.2f, 0, 9, 0, 1);
      for (int k = 0; k < 18; k++)
        build_obs_line(M, L, C, 0, 14.8f, 0, 4 * lookup_cos[20 * k], 14.8f, 4 * lookup_sin[20 * k], 0.5f, 0.5f, 0.5f);
      break;
    case 10: {  // VOR: the model stays off the map's list of scenery objects
      mod.tex1 = 193;
      // Fixed sizes; h is not used. Rows with equal heights are flat: the second is the overhang
      // from 7 out to 9, the fourth the roof back in to 4, where the cone begins.
      const float rings[5][4] = {{7, 0, 7, 6}, {7, 6, 9, 6}, {9, 6, 9, 7}, {9, 7, 4, 7}, {4, 7, 0.1f, 16}};
      for (const auto& r : rings) ring(M, L, C, 45, r[0], r[1], r[2], r[3], 0.5f, 0.0f);
      break;
    }
    case 11:  // localizer array
      mod.tex1 = 193;
      // Seven elements 2 apart, from x = -6 to 6. Each cube ends the line run, so every element's
      // two legs form a run of their own.
      for (int k = -3; k <= 3; k++) {
        const float x = 2.0f * k;
        build_obs_cube(M, L, C, 0.4f, 1, 2, 0.4f, 1.5f, 2, x, 11, 0, 1);
        build_obs_line(M, L, C, x, 0, 1.8f, x, 1, 1.8f, 0.8f, 0.8f, 0.8f);
        build_obs_line(M, L, C, x, 0, -1.8f, x, 1, -1.8f, 0.8f, 0.8f, 0.8f);
      }
      break;
    case 12:  // glide slope mast
      mod.tex1 = 193;
      build_obs_cube(M, L, C, 2, 0, 2, 2, 4, 2, 4, 12, 0, 1);
      legs(M, L, C, 14, 0.8f, 0.1f, 0.1f);
      for (int y = 1; y <= 14; y++) bracing(M, L, C, (float)y, ((y / 3) % 2 == 0) ? 0.8f : 0.1f);
      break;
    case 13: {  // marker beacon
      mod.tex1 = 193;
      build_obs_cube(M, L, C, 1.5f, 0, 1.5f, 1.5f, 3, 1.5f, 4, 13, 0, 1);
      build_obs_cube(M, L, C, 0.2f, 0, 0.2f, 0.2f, 4.1f, 0.2f, 0, 13, 0, 1);
      const float g = 0.4f;
      build_obs_line(M, L, C, 0, 4, 0, -4, 8, 0, g, g, g);
      build_obs_line(M, L, C, 0, 4, 0, 4, 8, 0, g, g, g);
      // The pieces sit on the two arms, at height 4 + |x|, and shorten outwards from half-length
      // 1.6 at |x| = 1 to 1 at |x| = 4.
      const float cross[8][3] = {{-4, 8, 1},   {-3, 7, 1.2f}, {-2, 6, 1.4f}, {-1, 5, 1.6f},
                                 {1, 5, 1.6f}, {2, 6, 1.4f},  {3, 7, 1.2f},  {4, 8, 1}};
      for (const auto& c : cross) build_obs_line(M, L, C, c[0], c[1], -c[2], c[0], c[1], c[2], g, g, g);
      break;
    }
    case 90: case 91: case 92: case 93: case 105: {  // tall building, helipad building
      city();
      const float w = 0.15f * h;
      build_obs_cube(M, L, C, w, 0, w, w, h, w, 0, type, 0, 1);
      float r = 1, g = 1, b = 1;
      // The three draws are made whatever they yield, so each building takes three numbers from
      // the shared generator. Later hits override earlier ones, the last only in green and blue;
      // about 42 percent (0.75 cubed) keep 1, 1, 1.
      if (draw01() < 0.25f) r = g = b = 9.9f;
      if (draw01() < 0.25f) r = g = b = 9.8f;
      if (draw01() < 0.25f) g = b = 0.1f;
      const float xz[4][2] = {{-w, -w}, {w, -w}, {-w, w}, {w, w}};
      for (const auto& p : xz) build_obs_point(M, L, C, p[0], h + 1, p[1], r, g, b);
      break;
    }
    case 94:  // hangar: walls, eaves and a pitched hard roof
      mod.tex1 = 193;
      build_obs_cube(M, L, C, 10, 0, 20, 10, 5, 20, 0, 94, 0, 0);
      build_obs_cube(M, L, C, 10, 5, 20, 10.5f, 5.1f, 20, 0, 94, 0, 0);
      // The sides lean in from 10.5 to 1 while the ends stay at z = 20, which leaves a ridge 2
      // wide for the flat roof to close.
      build_obs_cube(M, L, C, 10.5f, 5.1f, 20, 1, 6.5f, 20, 0, 94, 0, 1);
      break;
    default:
      // path serves only this message; no command has been written for the type.
      APP_alert("Invalid object type!", "path:", path, "", ALERT_FATAL);
      break;
  }
}
