// The cloud volume and its puffs, the change check, the colour walk with
// the ground-shadow image, the cloud drawing and the radar picture.
#include "simulator/render/clouds.h"

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "frame/hl_graph.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"

puff_buck_struct puff_buck[8][8];
const puff_struct zero_puff{};
float shadow_array[512][512];

int cloud_trunc(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483520.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return (int)v;
}

namespace {
// The volume cell of a point, inline for the rebuild's draws.
inline void cell_of(float X, float Z, float h, int* i, int* j, int* k) {
  *i = ren.all_bucs_dx > 0 ? cloud_mod(cloud_trunc(255.0f * X / ren.all_bucs_dx), 256) : 127;
  *k = ren.all_bucs_dz > 0 ? cloud_mod(cloud_trunc(255.0f * -Z / ren.all_bucs_dz), 256) : 127;
  *j = ren.all_bucs_dh > 0 ? intlim(cloud_trunc(63.0f * h / ren.all_bucs_dh), 0, 63) : 31;
}
}  // namespace

void cloud_cell(float X, float Z, float h, int* i, int* j, int* k) { cell_of(X, Z, h, i, j, k); }

float cloud_ratio(float r) { return std::isfinite(r) ? fltlim(r, 0.01f, 9.99f) : 1.0f; }

namespace {

constexpr float DEG = (float)(M_PI / 180.0);

// What the last check saw; a difference beyond its tolerance rebuilds.
struct snapshot {
  int inited = 0;
  float num_rat = -1, rad_rat = -1, rain = -1, tstm = -1;
  int seed = -1;
  float typ[2] = {0, 0}, bas[2] = {0, 0};
  float drk[3] = {0, 0, 0}, lgt[3] = {0, 0, 0};
  int sha_tex = 0;
} snap;

int stage = -1;

bool volumetric(int type) { return type >= 3 && type <= 5; }

void set_geometry() {
  const float ft = con.fttomtrs > 0 ? con.fttomtrs : 0.3048f;
  ren.cld_buc_dx = ren.cld_buc_dz = 46300.0f * 2.0f / 8.0f;
  ren.cld_buc_dh = ft * 40000.0f;
  ren.all_bucs_dx = ren.all_bucs_dz = 8.0f * ren.cld_buc_dx;
  ren.all_bucs_dh = ren.cld_buc_dh;
}

// Value noise of one octave: the lattice values it reads (at most 65 x 65
// points), looked up once a rebuild, and their weight.
struct octave {
  int f = 1;
  float a = 1.0f;
  float lat[66][66];
};

void noise_lattice(int o, int s, octave* q) {
  q->f = 1 << o;
  q->a = std::pow(0.8f, (float)o);
  for (int z = 0; z <= q->f + 1 && z < 66; z++)
    for (int x = 0; x <= q->f + 1 && x < 66; x++) q->lat[z][x] = randrat[cloud_mod(z * 8932 + x + s, 10000)];
}

// The octave added to row `out` (x cell i) of a sheet. The row crosses
// the lattice along one column: its values there, blended across x, are
// worked out once a lattice point instead of twice a cell.
void add_noise_row(float* out, int i, const octave& q) {
  const int f = q.f;
  const float fx = (float)(i * f) / 256.0f;
  const int x1 = (int)fx;
  const float tx = fx - (float)x1;
  float col[66];
  for (int z = 0; z <= f + 1 && z < 66; z++) col[z] = (1 - tx) * q.lat[z][x1] + tx * q.lat[z][x1 + 1];
  for (int k = 0; k < 256; k++) {
    const float fz = (float)(k * f) / 256.0f;
    const int z1 = (int)fz;
    const float tz = fz - (float)z1;
    const float v = (1 - tz) * col[z1] + tz * col[z1 + 1];
    out[k] += q.a * (2 * v - 1);
  }
}

float edge_fade(int n) {
  if (n < 25.6f) return (float)n / 25.6f;
  if (n > 230.4f) return (256.0f - (float)n) / 25.6f;
  return 1.0f;
}

// A sheet's row (x cell i) shaped by its cloud type and faded at the edges
// of the field.
void shape_row(float* row, int i, int type) {
  const float r = atm.rain_set, t = atm.tstm_set;
  float basic, slope;
  if (type == 3) {
    basic = 0.02f * r + 0.1f;
    slope = 0.1f * r + 0.3f + 0.4f * t;
  } else if (type == 4) {
    basic = 0.02f * r + 0.15f;
    slope = 0.15f * r + 0.3f + 0.6f * t;
  } else {
    basic = 0.2f * r + 0.2f;
    slope = 0.1f * r + 0.3f + 0.4f * t;
  }
  for (int k = 0; k < 256; k++) row[k] = (slope * row[k] + basic) * edge_fade(i) * edge_fade(k);
}

// A draw of the rebuild's run, stepped on its own copy of the generator.
float frand(uint32_t* state) { return (float)HL_rand_step(state) / 32767.0f; }

// A level's growth into the one above: dense cells carry most of their
// density up, thin ones little; the level is then limited to 0..1. Every
// value is worked out and then chosen (the limits as selects), so the
// compiler may take the row a few cells at a time with the same results.
// A level above the sheets starts as empty air: it is given what grows
// into it (fresh), not added to what it held.
template <bool fresh>
void grow_level(float* __restrict lo, float* __restrict up) {
  // What each cell would carry up, worked out for every cell first: a
  // product left inside the choice below would keep the loop a cell at a time.
  float g[256];
  for (int k = 0; k < 256; k++) {
    const float rho = lo[k];
    const float a = 0.8f + (rho - 0.75f) * 1.2666669f;
    const float m0 = a < 0.8f ? 0.8f : a;
    const float m = m0 > 0.99f ? 0.99f : m0;
    g[k] = m * rho;
  }
  for (int k = 0; k < 256; k++) {
    const float rho = lo[k];
    if (fresh)
      up[k] = rho > 0 ? g[k] : 0.0f;
    else
      up[k] += rho > 0 ? g[k] : 0.0f;
    const float l0 = rho < 0.0f ? 0.0f : rho;
    lo[k] = l0 > 1.0f ? 1.0f : l0;
  }
}

// Which cells of the volume are denser than the threshold the puffs stand
// on, a bit a cell ([x][level][north / 64], north % 64): the rebuild's
// draws look cells up at random, and this map stays in the cache where the
// volume itself does not.
uint64_t dense_map[256][64][4];

void map_level(int i, int j, float thr) {
  const float* v = parcel_rho[i][j];
  unsigned char d[256];
  for (int k = 0; k < 256; k++) d[k] = v[k] <= thr ? 0 : 1;
  // Eight cells' bytes of 0 or 1 into eight bits, the first cell lowest.
  for (int w = 0; w < 4; w++) {
    uint64_t bits = 0;
    for (int b = 0; b < 8; b++) {
      uint64_t x;
      std::memcpy(&x, d + w * 64 + b * 8, 8);
      bits |= ((x * 0x0102040810204080ull) >> 56) << (b * 8);
    }
    dense_map[i][j][w] = bits;
  }
}

bool dense(int i, int j, int k) { return (dense_map[i][j][k >> 6] >> (k & 63)) & 1u; }

// The lowest level of the volume that may hold anything, 64 when it is all
// empty air. It starts so, and only a rebuild with a sheet (or a caller
// through cloud_volume_written) fills it: the rebuild clears no more than
// that and scans nothing without a sheet, so the volume's 16 MiB do not
// become resident for nothing (reading untouched memory makes it so too).
int filled_from = 64;

void quad_st(float x0, float y0, float x1, float y1) {
  glTexCoord2f(0, 0);
  glVertex2f(x0, y0);
  glTexCoord2f(0, 1);
  glVertex2f(x0, y1);
  glTexCoord2f(1, 1);
  glVertex2f(x1, y1);
  glTexCoord2f(1, 0);
  glVertex2f(x1, y0);
}

// The shadow image is drawn off screen: the window's own pixels are
// undefined where another window covers it or where it is under 512 pixels.
struct fbo_calls {
  bool tried = false, ok = false;
  GLuint fbo = 0, rb = 0;
  void (*gen_fb)(GLsizei, GLuint*) = nullptr;
  void (*bind_fb)(GLenum, GLuint) = nullptr;
  void (*gen_rb)(GLsizei, GLuint*) = nullptr;
  void (*bind_rb)(GLenum, GLuint) = nullptr;
  void (*rb_storage)(GLenum, GLenum, GLsizei, GLsizei) = nullptr;
  void (*fb_rb)(GLenum, GLenum, GLenum, GLuint) = nullptr;
  GLenum (*status)(GLenum) = nullptr;
} fb;

constexpr GLenum FRAMEBUFFER = 0x8D40, RENDERBUFFER = 0x8D41, COLOR_ATTACHMENT0 = 0x8CE0,
                 FRAMEBUFFER_COMPLETE = 0x8CD5;

template <typename F>
void load_proc(F& f, const char* core, const char* ext) {
  void* p = OS_gl_proc_address(core);
  if (!p) p = OS_gl_proc_address(ext);
  f = reinterpret_cast<F>(p);
}

bool shadow_target_on() {
  if (!fb.tried) {
    fb.tried = true;
    load_proc(fb.gen_fb, "glGenFramebuffers", "glGenFramebuffersEXT");
    load_proc(fb.bind_fb, "glBindFramebuffer", "glBindFramebufferEXT");
    load_proc(fb.gen_rb, "glGenRenderbuffers", "glGenRenderbuffersEXT");
    load_proc(fb.bind_rb, "glBindRenderbuffer", "glBindRenderbufferEXT");
    load_proc(fb.rb_storage, "glRenderbufferStorage", "glRenderbufferStorageEXT");
    load_proc(fb.fb_rb, "glFramebufferRenderbuffer", "glFramebufferRenderbufferEXT");
    load_proc(fb.status, "glCheckFramebufferStatus", "glCheckFramebufferStatusEXT");
    if (fb.gen_fb && fb.bind_fb && fb.gen_rb && fb.bind_rb && fb.rb_storage && fb.fb_rb && fb.status) {
      fb.gen_fb(1, &fb.fbo);
      fb.gen_rb(1, &fb.rb);
      fb.bind_rb(RENDERBUFFER, fb.rb);
      fb.rb_storage(RENDERBUFFER, GL_RGBA8, 512, 512);
      fb.bind_rb(RENDERBUFFER, 0);
      fb.bind_fb(FRAMEBUFFER, fb.fbo);
      fb.fb_rb(FRAMEBUFFER, COLOR_ATTACHMENT0, RENDERBUFFER, fb.rb);
      fb.ok = fb.status(FRAMEBUFFER) == FRAMEBUFFER_COMPLETE;
      fb.bind_fb(FRAMEBUFFER, 0);
    }
  }
  if (fb.ok) fb.bind_fb(FRAMEBUFFER, fb.fbo);
  return fb.ok;
}

GLint saved_viewport[4];

// Whether the off-screen target still holds what the last pass copied into
// the build image: drawing that image back over it, texel centre on pixel
// centre and modulated by white, would then change no pixel, so the pass
// only adds its share of puffs. The window's own pixels (no target) and a
// night-vision white (green alone) need the image drawn.
bool target_holds_build = false;

// Whether the cloud shadow textures are made since the last cloud_init_once.
bool shadow_textures_made = false;

void shadow_target_off() {
  if (fb.ok) fb.bind_fb(FRAMEBUFFER, 0);
}

}  // namespace

void cloud_volume_written() { filled_from = 0; }

void cloud_forget() {
  target_holds_build = false;
  snap = snapshot{};
  stage = -1;
}

void cloud_init_once() {
  set_geometry();
  shadow_textures_made = false;
}

void cloud_shadow_textures() {
  if (shadow_textures_made) return;
  shadow_textures_made = true;
  // White, which shades nothing: the frame that first names a shadow draws
  // the ground with it before the shadow is captured (the capture follows
  // in the next frame's cloud check). A band of rows is written at a time.
  constexpr int kBand = 16;
  const std::vector<unsigned char> white((size_t)512 * kBand * 3, 255);
  OGL_setstate(1, 1, 3, 4, 9, 11);
  for (int t = CLOUD_SHADOW_BUILD_TEX; t <= CLOUD_SHEET_SHADOW_TEX; t++) {
    OGL_bind(t, 0);
    ren.tex_vram[t] = 786432;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 512, 512, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    for (int y = 0; y < 512; y += kBand)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, 512, kBand, GL_RGB, GL_UNSIGNED_BYTE, white.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
}

void cloud_reset_geo() {
  if (ren.all_bucs_dx <= 0) set_geometry();
  ren.max_puf_num = cloud_trunc(cloud_ratio(ren.sel_cld_num_rat) * 3000.0f);
  ren.act_puf_rad = cloud_ratio(ren.sel_cld_rad_rat) * 1000.0f;
  ren.parcel_dx = ren.all_bucs_dx / 256.0f;
  ren.parcel_dh = ren.all_bucs_dh / 64.0f;
  ren.parcel_dz = ren.all_bucs_dz / 256.0f;
  ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0.0f;

  const int seed = (unsigned char)atm.weather_seed;
  static octave noise[2][4];
  int jc[2] = {0, 0};
  int j0 = 63;
  bool sheets = false;
  for (int L = 0; L < 2; L++)
    if (volumetric(atm.cld_type[L])) {
      sheets = true;
      jc[L] = intlim(cloud_trunc(63.0f * (atm.base_h_MSL[L] + ren.act_puf_rad) / ren.all_bucs_dh), 0, 63);
      j0 = intmin2(j0, jc[L]);
      for (int o = 3; o <= 6; o++) noise_lattice(o, seed + L + o, &noise[L][o - 3]);
    }
  // The volume is built one x slab (64 levels of 256 cells) at a time, from
  // clearing to the dense map, so each slab is worked on while it is in the
  // cache. Below the lowest sheet the volume is empty air, and no cell there
  // is dense; the sheets start empty before their noise; every level above
  // the lowest sheet and not a sheet itself is written whole by what grows
  // into it. Without a sheet the volume is emptied of what it held, if
  // anything.
  const float thr = (atm.cld_type[0] == 5 || atm.cld_type[1] == 5) ? 0.2f : 0.08f;
  const int was_from = filled_from;
  filled_from = sheets ? j0 : 64;
  bool sheet_row[64] = {};
  for (int L = 0; L < 2; L++)
    if (volumetric(atm.cld_type[L])) sheet_row[jc[L]] = true;
  for (int i = 0; i < 256 && (sheets || was_from < 64); i++) {
    const int clear_to = sheets ? j0 : 64;
    if (was_from < clear_to)
      std::memset(parcel_rho[i][was_from], 0, sizeof parcel_rho[i][0] * (size_t)(clear_to - was_from));
    if (!sheets) continue;
    for (int j = j0; j < 64; j++)
      if (sheet_row[j]) std::memset(parcel_rho[i][j], 0, sizeof parcel_rho[i][j]);
    for (int L = 0; L < 2; L++) {
      if (!volumetric(atm.cld_type[L])) continue;
      for (const octave& q : noise[L]) add_noise_row(parcel_rho[i][jc[L]], i, q);
      shape_row(parcel_rho[i][jc[L]], i, atm.cld_type[L]);
    }
    // Dense cells grow into towers, thin ones die out within a few levels;
    // each level is limited to 0..1 once it has given its unlimited value
    // to the level above.
    std::memset(dense_map[i], 0, sizeof dense_map[i][0] * (size_t)j0);
    for (int j = j0; j < 63; j++) {
      if (sheet_row[j + 1])
        grow_level<false>(parcel_rho[i][j], parcel_rho[i][j + 1]);
      else
        grow_level<true>(parcel_rho[i][j], parcel_rho[i][j + 1]);
      map_level(i, j, thr);
    }
    for (int k = 0; k < 256; k++) parcel_rho[i][63][k] = fltlim(parcel_rho[i][63][k], 0.0f, 1.0f);
    map_level(i, 63, thr);
  }

  const float dx = ren.cld_buc_dx, dz = ren.cld_buc_dz, dh = ren.cld_buc_dh;
  uint32_t draws = HL_rand_state();
  for (int bi = 0; bi < 8; bi++)
    for (int bj = 0; bj < 8; bj++) {
      puff_buck_struct& b = puff_buck[bi][bj];
      b.puff_number = b.p1 = b.p2 = 0;
      b.puff.clear();
      b.view_index.clear();
      b.shad_index.clear();
      for (int n = 0; n < ren.max_puf_num; n++) {
        const float x = dx * frand(&draws);
        const float h = dh * frand(&draws);
        const float z = -dz + dz * frand(&draws);
        int i, j, k;
        cell_of(bi * dx + x, -bj * dz + z, h, &i, &j, &k);
        if (!sheets || !dense(i, j, k)) continue;
        puff_struct p = zero_puff;
        p.xyzr[0] = x;
        p.xyzr[1] = h;
        p.xyzr[2] = z;
        p.xyzr[3] = ren.act_puf_rad * (frand(&draws) + 0.5f);
        b.puff.push_back(p);
        b.puff_number = (int)b.puff.size();
        b.view_index.push_back(b.puff_number - 1);
        b.shad_index.push_back(b.puff_number - 1);
      }
    }
  HL_srand(draws);
  radar_tex_update();
}

void cloud_update_vars() {
  const bool has_2dc = atm.cld_type[0] == 1 || atm.cld_type[0] == 2 || atm.cld_type[1] == 1 || atm.cld_type[1] == 2;
  const bool has_3dc = volumetric(atm.cld_type[0]) || volumetric(atm.cld_type[1]);
  const int seed = (unsigned char)atm.weather_seed;
  bool new_geo = std::fabs(ren.sel_cld_num_rat - snap.num_rat) > 0.001f ||
                 std::fabs(ren.sel_cld_rad_rat - snap.rad_rat) > 0.001f ||
                 std::fabs(atm.rain_set - snap.rain) > 0.1f || std::fabs(atm.tstm_set - snap.tstm) > 0.1f ||
                 seed != snap.seed;
  for (int l = 0; l < 2; l++)
    if ((float)atm.cld_type[l] != snap.typ[l] || std::fabs(atm.base_h_MSL[l] - snap.bas[l]) > 100.0f) new_geo = true;
  bool new_col = false;
  for (int c = 0; c < 3; c++)
    if (std::fabs(ren.cld_drk[c] - snap.drk[c]) > 0.1f || std::fabs(ren.cld_lgt[c] - snap.lgt[c]) > 0.1f)
      new_col = true;
  const bool must_init = snap.inited != 1;
  const bool must_reset = (has_2dc || has_3dc) && (new_geo || new_col || snap.sha_tex != ren.shadow_build_tex);
  snap.inited = 1;
  if (new_geo) {
    snap.num_rat = ren.sel_cld_num_rat;
    snap.rad_rat = ren.sel_cld_rad_rat;
    for (int l = 0; l < 2; l++) {
      snap.typ[l] = (float)atm.cld_type[l];
      snap.bas[l] = atm.base_h_MSL[l];
    }
    snap.rain = atm.rain_set;
    snap.tstm = atm.tstm_set;
    snap.seed = seed;
  }
  if (new_col)
    for (int c = 0; c < 3; c++) {
      snap.drk[c] = ren.cld_drk[c];
      snap.lgt[c] = ren.cld_lgt[c];
    }
  snap.sha_tex = ren.shadow_build_tex;
  if (must_init) cloud_init_once();
  if (new_geo) cloud_reset_geo();
  if (must_reset) cloud_reset_colors(has_3dc, 1);
  cloud_reset_colors(has_3dc, 0);
}

void cloud_sort_puff(int stage_no, int bi, int bj) {
  puff_buck_struct& b = puff_buck[bi][bj];
  const std::vector<puff_struct>& p = b.puff;
  if (stage_no == 0)
    std::sort(b.shad_index.begin(), b.shad_index.end(),
              [&p](int a, int c) { return p[a].dis_sqr_shad < p[c].dis_sqr_shad; });
  else if (stage_no == 1)
    std::sort(b.view_index.begin(), b.view_index.end(),
              [&p](int a, int c) { return p[a].dis_sqr_view > p[c].dis_sqr_view; });
}

// ---- colours and shadow --------------------------------------------------------------

void shadow_cap1(int first_call) {
  cloud_shadow_textures();
  glGetIntegerv(GL_VIEWPORT, saved_viewport);
  shadow_target_on();
  glViewport(0, 0, 512, 512);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 512, 0, 512, 0, 4.0 * std::sqrt(524288.0));
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const bool cirrus = ren.shadow_final_tex == CLOUD_SHEET_SHADOW_TEX;
  if (first_call || cirrus) {
    OGL_setstate(1, 0, 3, 4, 9, 11);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(0, 512);
    glVertex2f(512, 512);
    glVertex2f(512, 0);
    glEnd();
  }
  const bool kept = fb.ok && target_holds_build && !cirrus && !ren.night_vision_on;
  target_holds_build = false;
  if ((!first_call || cirrus) && !kept) {
    OGL_setstate(1, 1, 3, cirrus ? 5 : 4, 9, 11);
    if (cirrus) OGL_setcolorINDEX(15, 1);
    OGL_bind(ren.shadow_build_tex, 0);
    glBegin(GL_QUADS);
    quad_st(0, 0, 512, 512);
    glEnd();
  }
}

void shadow_cap2(int final_call) {
  cloud_shadow_textures();
  const bool cirrus = ren.shadow_final_tex == CLOUD_SHEET_SHADOW_TEX;
  if (!final_call && !cirrus) {
    OGL_setstate(1, 1, 3, 5, 9, 11);
    OGL_bind(ren.shadow_build_tex, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 512, 512);
    target_holds_build = true;
  } else {
    OGL_setstate(1, 0, 3, 5, 9, 11);
    OGL_setcolorINDEX(45, 1.0f - ren.shadow_alpha);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(0, 512);
    glVertex2f(512, 512);
    glVertex2f(512, 0);
    glEnd();
    OGL_setstate(1, 1, 3, 5, 9, 11);
    OGL_bind(ren.shadow_final_tex, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 512, 512);
  }
  shadow_target_off();
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  glViewport(saved_viewport[0], saved_viewport[1], saved_viewport[2], saved_viewport[3]);
}

void cloud_reset_colors(int has_3_d_cld, int full_reset) {
  stage++;
  while (stage > 99) stage -= 100;
  while (stage < 0) stage += 100;
  bool first = stage == 0, last = stage == 99;
  if (full_reset) {
    stage = -1;
    first = last = true;
  }
  const bool shad = ren.shadow_final_tex != 0;
  if (shad) {
    shadow_cap1(first);
    OGL_setstate(1, 1, 3, 5, 9, 11);
    OGL_setcolorINDEX(68, 1);
    OGL_bind(206, 0);
    glBegin(GL_QUADS);
  }
  if (has_3_d_cld) {
    const int st = stage < 0 ? 0 : stage;
    for (int bi = 0; bi < 8; bi++)
      for (int bj = 0; bj < 8; bj++) {
        puff_buck_struct& b = puff_buck[bi][bj];
        const int n = b.puff_number;
        b.p1 = full_reset ? 0 : intlim((int)((int64_t)st * n / 100), 0, n);
        b.p2 = full_reset ? n : intlim((int)((int64_t)(st + 1) * n / 100), 0, n);
      }
    if (first)
      for (auto& col : shadow_array)
        for (float& c : col) c = 255.0f;
    const float D[3] = {-ren.sin_azi_any, ren.cos_azi_any * ren.cos_dec_any, ren.cos_azi_any * ren.sin_dec_any};
    const float L = std::sqrt(ren.cld_buc_dx * ren.cld_buc_dx + ren.cld_buc_dz * ren.cld_buc_dz);
    const float S[3] = {100 * L * D[0], 100 * L * D[1], 100 * L * D[2]};
    const float kx = 512.0f / (8 * ren.cld_buc_dx), kz = -512.0f / (8 * ren.cld_buc_dz), kr = 512.0f / (8 * L);
    for (int bi = 0; bi < 8; bi++)
      for (int bj = 0; bj < 8; bj++) {
        puff_buck_struct& b = puff_buck[bi][bj];
        const float ox = bi * ren.cld_buc_dx, oz = -bj * ren.cld_buc_dz;
        for (int p = b.p1; p < b.p2; p++) {
          puff_struct& pf = b.puff[b.shad_index[p]];
          const float a = pf.xyzr[0] - S[0], c = pf.xyzr[1] - S[1], d = pf.xyzr[2] - S[2];
          pf.dis_sqr_shad = a * a + c * c + d * d;
        }
        cloud_sort_puff(0, bi, bj);
        for (int p = b.p1; p < b.p2; p++) {
          puff_struct& pf = b.puff[b.shad_index[p]];
          const float X = pf.xyzr[0] + ox, Y = pf.xyzr[1], Z = pf.xyzr[2] + oz;
          const float rp = pf.xyzr[3] * kr;
          const int ir = cloud_trunc(rp);
          if (shad) {
            const float cx = X * kx, cz = Z * kz;
            glTexCoord2f(0, 0);
            glVertex2f(cx - rp, cz - rp);
            glTexCoord2f(0, 1);
            glVertex2f(cx - rp, cz + rp);
            glTexCoord2f(1, 1);
            glVertex2f(cx + rp, cz + rp);
            glTexCoord2f(1, 0);
            glVertex2f(cx + rp, cz - rp);
          }
          const int col = intlim(
              cloud_trunc((X * ren.cos_azi_any + (Y * ren.cos_dec_any + Z * ren.sin_dec_any) * ren.sin_azi_any) * kx), 0,
              511);
          const int row = intlim(cloud_trunc((Z * ren.cos_dec_any - Y * ren.sin_dec_any) * kz), 0, 511);
          const float s = shadow_array[col][row];
          for (int c = 0; c < 3; c++) {
            const float lo = fltmin2(ren.cld_drk[c], ren.cld_lgt[c]), hi = fltmax2(ren.cld_drk[c], ren.cld_lgt[c]);
            pf.rgba[c] = fltlim(ren.cld_lgt[c] + (s - 255.0f) * (ren.cld_drk[c] - ren.cld_lgt[c]) / -255.0f, lo, hi);
          }
          const int c1 = intlim(col - ir, 0, 512), c2 = intlim(col + ir, 0, 512);
          const int r1 = intlim(row - ir, 0, 512), r2 = intlim(row + ir, 0, 512);
          for (int u = c1; u < c2; u++)
            for (int w = r1; w < r2; w++) shadow_array[u][w] *= 0.65f;
        }
      }
  }
  if (shad) {
    glEnd();
    shadow_cap2(last);
  }
}

// ---- drawing ---------------------------------------------------------------------------

void cloud_bucket_order(int oct, int i_lo, int i_hi, int j_lo, int j_hi, std::vector<std::pair<int, int>>* out) {
  out->clear();
  // far side first: the heading's octant gives the direction of each run
  // and which index runs in the outer loop
  const bool i_down = oct >= 1 && oct <= 4;
  const bool j_down = oct == 1 || oct == 2 || oct == 7 || oct == 8;
  const bool j_outer = oct == 1 || oct == 4 || oct == 5 || oct == 8;
  const int ia = i_down ? i_hi : i_lo, ib = i_down ? i_lo : i_hi, id = i_down ? -1 : 1;
  const int ja = j_down ? j_hi : j_lo, jb = j_down ? j_lo : j_hi, jd = j_down ? -1 : 1;
  if (i_hi < i_lo || j_hi < j_lo) return;
  if (j_outer) {
    for (int j = ja;; j += jd) {
      for (int i = ia;; i += id) {
        out->emplace_back(i, j);
        if (i == ib) break;
      }
      if (j == jb) break;
    }
  } else {
    for (int i = ia;; i += id) {
      for (int j = ja;; j += jd) {
        out->emplace_back(i, j);
        if (j == jb) break;
      }
      if (i == ib) break;
    }
  }
}

namespace {

int rnd_away(float v) { return cloud_trunc(std::round(v)); }

// Where the puff image can give a sample any alpha, level by level and
// accumulated over the finer levels: outside |x| <= a[L], |y| <= a[L] and
// |x| + |y| <= c[L] (x, y from -1 to 1 across the square) every level up to
// L samples nothing but zero alpha, even filtered. No levels: not read.
struct puff_extent {
  int levels = 0, texels = 0;  // levels read, texels across level 0
  float a[16], c[16];
  GLint min_filter = 0, mag_filter = 0;  // the image's own filters
} puff_ext;

// The puffs' width on screen, in pixels, from which their image is only
// ever magnified: every sample then comes from its largest level alone, so
// the rasteriser may skip working out a level for each pixel and its blend
// of two. The width is taken at the puff's distance, never less than its
// depth along the view, so the puff is at least that wide; a quarter over
// the image's width leaves the level estimate a third of a level to spare.
// (Under a broken layer no puff is narrower than the image, and a fifth of
// them, the far ones, are under twice its width.)
bool puff_magnified(float width) {
  if (puff_ext.levels < 2 || puff_ext.min_filter == puff_ext.mag_filter) return false;
  return width >= 1.25f * (float)puff_ext.texels;
}

// Sampling the puff image from its largest level alone (true) or with its
// own filters; the same pixels wherever the image is magnified.
bool puff_level0 = false;
void puff_sample_level0(bool on) {
  if (on == puff_level0) return;
  puff_level0 = on;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, on ? puff_ext.mag_filter : puff_ext.min_filter);
}

// The part of a puff's square drawn as an octagon: x, y (-1 .. 1 across the
// square) of its eight corners, counterclockwise. False: the whole square.
bool puff_octagon(float width, float oct[8][2]) {
  if (puff_ext.levels == 0) return false;
  // Small puffs stay squares: the octagon's two extra triangles cost more
  // than the few pixels it saves.
  if (!(width >= 64.0f)) return false;
  // The finest level a sample takes, with half a level to spare for the
  // driver's estimate, and the next one for the blend between the two.
  const float lod = std::log2((float)puff_ext.texels / width) + 0.5f;
  const int top = intlim(lod < 0.0f ? 0 : (int)lod + 1, 0, puff_ext.levels - 1);
  const float a = fltmin2(puff_ext.a[top], 1.0f), c = puff_ext.c[top];
  if (!(c < 2.0f * a)) return false;
  const float b = fltmax2(c - a, 0.0f);
  const float xy[8][2] = {{a, -b}, {a, b}, {b, a}, {-b, a}, {-a, b}, {-a, -b}, {-b, -a}, {b, -a}};
  std::memcpy(oct, xy, sizeof xy);
  return true;
}

// Sea level's height under a point of the flat frame, and a height h over
// a point carried onto the curved planet.
float curved_y(float x, float y, float z, float h) {
  double la, lo, el, X, Y, Z;
  xdob_latlonel_with_xyz(&la, &lo, &el, x, y, z);
  xdob_xyz_with_latlonel(&X, &Y, &Z, la, lo, h);
  return (float)Y;
}

void sheet_corner(float bx, float bz, float cx, float cz, float h, float yc, const float* e, int tex_s,
                  int tex_t) {
  const float y = curved_y(bx + cx, h, bz + cz, h) - yc;
  const float dx = cx - e[0], dy = y - e[1], dz = cz - e[2];
  const float d2 = dx * dx + dy * dy + dz * dz;
  const float vis2 = atm.vis_sky * atm.vis_sky;
  const float a = ren.current_alpha * fltlim(vis2 > 0 ? 1 - d2 / vis2 : 0, 0, 1);
  if (ren.night_vision_on)
    glColor4f(0, fltlim(r_manual_lighting + g_manual_lighting + b_manual_lighting, 0, 1), 0, a);
  else
    glColor4f(r_manual_lighting, g_manual_lighting, b_manual_lighting, a);
  glTexCoord2f((float)tex_s, (float)tex_t);
  glVertex3f(cx, y, cz);
}

}  // namespace

void cloud_puff_image_forget() { puff_ext = puff_extent{}; }

void cloud_puff_image_read() {
  puff_ext = puff_extent{};
  OGL_bind(206, 0);
  static std::vector<unsigned char> alpha;
  float a = 0.0f, c = 0.0f;
  for (int L = 0; L < 16; L++) {
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, L, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, L, GL_TEXTURE_HEIGHT, &h);
    if (w < 1 || h < 1 || w > 4096 || h > 4096) break;
    alpha.assign((size_t)w * (size_t)h, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, L, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    // A filtered sample reaches texel centres less than a texel away in
    // each direction; the image repeats, so an edge texel reaches the far
    // edge, which a nonzero edge texel already puts beyond the square.
    const float tx = 2.0f / (float)w, ty = 2.0f / (float)h;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        if (alpha[(size_t)y * w + x] == 0) continue;
        const float X = std::fabs(((float)x + 0.5f) * tx - 1.0f), Y = std::fabs(((float)y + 0.5f) * ty - 1.0f);
        a = fltmax2(a, fltmax2(X + tx, Y + ty));
        c = fltmax2(c, X + Y + tx + ty);
      }
    if (L == 0) {
      puff_ext.texels = intmax2(w, h);
      glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &puff_ext.min_filter);
      glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &puff_ext.mag_filter);
    }
    puff_ext.a[L] = a;
    puff_ext.c[L] = c;
    puff_ext.levels = L + 1;
    if (w == 1 && h == 1) break;
  }
  glGetError();
}

void cloud_plot() {
  const float* V = ren.view_xyz;
  if (!std::isfinite(V[0]) || !std::isfinite(V[1]) || !std::isfinite(V[2]) || !std::isfinite(ren.view_ele)) return;
  if (ren.cld_buc_dx <= 0 || ren.cld_buc_dz <= 0) return;
  const float ps = ren.final_psi * DEG, th = ren.final_the * DEG;
  // A puff's square: right (bx) and up (by) across the view.
  const float right[3] = {std::cos(ps), 0.0f, std::sin(ps)};
  const float up[3] = {-std::sin(ps) * std::sin(th), std::cos(th), std::cos(ps) * std::sin(th)};
  float corner[4][3];
  {
    const float bx[4] = {-1, -1, 1, 1}, by[4] = {-1, 1, 1, -1};
    for (int c = 0; c < 4; c++)
      for (int k = 0; k < 3; k++) corner[c][k] = right[k] * bx[c] + up[k] * by[c];
  }
  const float ox = ren.cld_buc00_origin_x, oz = ren.cld_buc00_origin_z;
  const float dx = ren.cld_buc_dx, dz = ren.cld_buc_dz, dh = ren.cld_buc_dh;
  const float* lo = ren.xyz_lo_cone_sky;
  const float* hi = ren.xyz_hi_cone_sky;
  int i_lo = rnd_away((lo[0] - ox) / dx - 1), i_hi = rnd_away((hi[0] - ox) / dx + 1);
  int j_hi = rnd_away(-(lo[2] - oz) / dz + 1), j_lo = rnd_away(-(hi[2] - oz) / dz - 1);
  // a box beyond reason (a broken view) draws no more than 64 buckets a side
  if ((int64_t)i_hi - i_lo > 64) i_lo = i_hi - 64;
  if ((int64_t)j_hi - j_lo > 64) j_lo = j_hi - 64;
  std::vector<std::pair<int, int>> order;
  cloud_bucket_order(ren.view_oct, i_lo, i_hi, j_lo, j_hi, &order);

  const float mid0 = 0.5f * (atm.base_h_MSL[0] + atm.tops_h_MSL[0]);
  const float mid1 = 0.5f * (atm.base_h_MSL[1] + atm.tops_h_MSL[1]);
  const int flat_first = std::fabs(ren.view_ele - mid0) < std::fabs(ren.view_ele - mid1) ? 1 : 0;
  const float vis2 = atm.vis_sky * atm.vis_sky;
  const float rad = 0.5f * std::sqrt(dx * dx + dz * dz + dh * dh);
  const bool flash = atm.strike_alpha > 0.01f;
  // Pixels per unit of size over distance, the smaller of the two axes.
  float px_per_rad = 0.0f;
  if (puff_ext.levels > 0) {
    GLfloat P[16];
    GLint vp[4];
    glGetFloatv(GL_PROJECTION_MATRIX, P);
    glGetIntegerv(GL_VIEWPORT, vp);
    px_per_rad = 0.5f * fltmin2(std::fabs(P[0]) * (float)vp[2], std::fabs(P[5]) * (float)vp[3]);
    // a projection the puffs cannot be measured in (turned, or not square
    // to the view) keeps them squares
    if (P[1] != 0.0f || P[4] != 0.0f || !std::isfinite(px_per_rad)) px_per_rad = 0.0f;
  }

  glDisable(GL_CULL_FACE);
  for (int pass = 0; pass < 3; pass++) {
    const int L = pass == 0 ? flat_first : 1 - flat_first;
    if (pass < 2) {
      const int t = atm.cld_type[L];
      if (!(t == 1 || t == 2 || (t == 5 && ren.view_ele > atm.tops_h_MSL[L]))) continue;
    }
    for (const auto& [i, j] : order) {
      const float x = i * dx + ox, z = oz - j * dz;
      const float yc = curved_y(x + dx / 2, 0, z - dz / 2, 0);
      const float c[3] = {x + dx / 2, yc + dh / 2, z - dz / 2};
      bool in = true;
      for (int a = 0; a < 3; a++)
        if (c[a] + rad < lo[a] || c[a] - rad > hi[a]) in = false;
      if (!in) continue;
      const float e[3] = {V[0] - x, V[1] - yc, V[2] - z};
      glPushMatrix();
      glTranslatef(x, yc, z);
      if (pass < 2) {
        const int t = atm.cld_type[L];
        const int tex = t == 1 ? 203 : t == 2 ? 204 : 205;
        const float h = t == 5 ? atm.tops_h_MSL[L] : (L == 0 ? mid0 : mid1);
        OGL_setstate(1, 1, 3, 5, 8, 10);
        OGL_bind(tex, 0);
        glBegin(GL_QUADS);
        sheet_corner(x, z, 0, 0, h, yc, e, 0, 0);
        sheet_corner(x, z, 0, -dz, h, yc, e, 0, 1);
        sheet_corner(x, z, dx, -dz, h, yc, e, 1, 1);
        sheet_corner(x, z, dx, 0, h, yc, e, 1, 0);
        glEnd();
      } else {
        puff_buck_struct& b = puff_buck[cloud_mod(i, 8)][cloud_mod(j, 8)];
        OGL_setstate(1, 1, 3, 5, 8, 11);
        OGL_bind(206, 0);
        const float sx = atm.strike_xyz[0][0][0] - x, sz = atm.strike_xyz[0][0][2] - z;
        const float R2 = 64000000.0f * atm.strike_alpha;
        glBegin(GL_QUADS);
        for (int idx : b.view_index) {
          puff_struct& p = b.puff[idx];
          const float ex = p.xyzr[0] - e[0], ey = p.xyzr[1] - e[1], ez = p.xyzr[2] - e[2];
          const float d2 = ex * ex + ey * ey + ez * ez;
          p.dis_sqr_view = d2;
          if (d2 >= vis2) continue;
          p.rgba[3] = 1 - d2 / vis2;
          float col[3] = {p.rgba[0], p.rgba[1], p.rgba[2]};
          if (flash) {
            const float qx = p.xyzr[0] - sx, qz = p.xyzr[2] - sz, q = qx * qx + qz * qz;
            if (q < R2)
              for (float& k : col) k = fltlim(k + atm.strike_alpha * (1 - q / R2), 0, 1);
          }
          const float r = p.xyzr[3];
          // The puff's width on screen, in pixels; its texels never seem
          // smaller (the eye is at most this far away along the view).
          const float width =
              px_per_rad > 0.0f && d2 > 0.0f && r > 0.0f ? 2.0f * r * px_per_rad / std::sqrt(d2) : 0.0f;
          if (puff_magnified(width) != puff_level0) {
            glEnd();
            puff_sample_level0(!puff_level0);
            glBegin(GL_QUADS);
          }
          glColor4f(col[0], col[1], col[2], p.rgba[3]);
          float oct[8][2];
          if (puff_octagon(width, oct)) {
            // The octagon as three quads: the right and left trapezoids
            // and the rectangle between them. Outside it the image's alpha
            // is zero, so those pixels never changed.
            static const int quads[3][4] = {{7, 0, 1, 2}, {6, 7, 2, 3}, {5, 6, 3, 4}};
            for (const auto& q : quads)
              for (int k : q) {
                const float x = oct[k][0], y = oct[k][1];
                glTexCoord2f(0.5f * (x + 1.0f), 0.5f * (y + 1.0f));
                glVertex3f(p.xyzr[0] + r * (x * right[0] + y * up[0]), p.xyzr[1] + r * (x * right[1] + y * up[1]),
                           p.xyzr[2] + r * (x * right[2] + y * up[2]));
              }
            continue;
          }
          for (int k = 0; k < 4; k++) {
            glTexCoord2f(k < 2 ? 0.0f : 1.0f, (k == 1 || k == 2) ? 1.0f : 0.0f);
            glVertex3f(p.xyzr[0] + r * corner[k][0], p.xyzr[1] + r * corner[k][1], p.xyzr[2] + r * corner[k][2]);
          }
        }
        glEnd();
        cloud_sort_puff(1, cloud_mod(i, 8), cloud_mod(j, 8));
      }
      glPopMatrix();
    }
  }
  // The image keeps its own filters for everything else that draws it.
  if (puff_level0) {
    OGL_bind(206, 0);
    puff_sample_level0(false);
  }
  glEnable(GL_CULL_FACE);

  const float* s0 = atm.strike_xyz[0][0];
  bool bolt = atm.strike_alpha > 0;
  for (int a = 0; a < 3 && bolt; a++)
    if (s0[a] + 1000 < lo[a] || s0[a] - 1000 > hi[a]) bolt = false;
  if (bolt) {
    OGL_setstate(1, 0, 3, 5, 9, 11);
    const float alpha[4] = {0.05f, 0.15f, 0.3f, 0.6f}, width[4] = {12, 6, 3, 1};
    for (int p = 0; p < 4; p++) {
      glLineWidth(width[p]);
      OGL_setcolorINDEX(91, alpha[p] * atm.strike_alpha);
      glBegin(GL_LINES);
      for (int b = 0; b < 3; b++)
        for (int k = 0; k < 199; k++) {
          glVertex3fv(atm.strike_xyz[b][k]);
          glVertex3fv(atm.strike_xyz[b][k + 1]);
        }
      glEnd();
    }
    glLineWidth(1);
  }
}

// ---- radar -----------------------------------------------------------------------------

int radar_step(float d) { return intlim(cloud_trunc((d - 0.2f) * 6.25f), 0, 4); }

void radar_tex_update() {
  static const unsigned char rad_col[5][3] = {{0, 0, 0}, {0, 229, 0}, {0, 127, 0}, {255, 255, 0}, {255, 0, 0}};
  const int prim = intlim(atm.prim_layer, 0, 1);
  const float h = atm.base_h_MSL[prim] + ren.act_puf_rad;
  const int k = ren.all_bucs_dh != 0 ? intlim(cloud_trunc(fltlim(h * 63.0f / ren.all_bucs_dh, 0, 63)), 0, 63) : 31;
  unsigned char* px = scratch_array;
  for (int j = 0; j < 256; j++)
    for (int i = 0; i < 256; i++) {
      const int s = radar_step(parcel_rho[i][k][j]);
      unsigned char* t = px + 4 * (j * 256 + i);
      t[0] = rad_col[s][0];
      t[1] = rad_col[s][1];
      t[2] = rad_col[s][2];
      t[3] = s == 0 ? 0 : 255;
    }
  ren.tex_dx_tot[RADAR_TEX] = 256;
  ren.tex_dy_tot[RADAR_TEX] = 256;
  ren.tex_vram[RADAR_TEX] = 262144;
  OGL_setstate(1, 1, 3, 4, 9, 11);
  OGL_bind(RADAR_TEX, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void radar_tex_plot(float x1_clip, float y1_clip, float x2_clip, float y2_clip, float x1_text, float y1_text,
                    float x2_text, float y2_text, int col, float alpha, float psi) {
  const float fx = 2 * x1_text - x2_text, fy = 2 * y1_text - y2_text;
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_bind(RADAR_TEX, 0);
  OGL_setcolorINDEX(col, alpha);
  OGL_scissors(x1_clip, y1_clip, x2_clip - x1_clip, y2_clip - y1_clip);
  glPushMatrix();
  glTranslatef(mnw.win_x, mnw.win_y, 0);
  glRotatef(-psi, 0, 0, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(-1, -1);
  glVertex2f(fx, fy);
  glTexCoord2f(-1, 1);
  glVertex2f(fx, y2_text);
  glTexCoord2f(1, 1);
  glVertex2f(x2_text, y2_text);
  glTexCoord2f(1, -1);
  glVertex2f(x2_text, fy);
  glEnd();
  glPopMatrix();
  OGL_scissors_end();
}
