// The object loader: model keys and their index, the two object file
// versions, the texture slots, the normals, compiling and the cut to the
// live commands.
#include "simulator/world/objects.h"

#include <GL/gl.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "frame/hl_bitmap.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_grids.h"
#include "platform/hl_inline.h"
#include "platform/hl_scan.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/render/objects_draw.h"
#include "simulator/world/terrain_height.h"
#include "simulator/aircraft/acf_cockpit.h"

// Turns a request for an object into an index in vec_mod. build_obs forms a key from path and
// height and looks it up; on a miss it creates the model, either from a version 2 or 700 file or
// through build_default_object. Both file readers emit the same numbered commands, so the normals,
// the compile and the cut that follow do not depend on the version. That order matters: normals
// fill commands the compile reads, and the cut drops commands only after both. The readers share
// the stream inf[1] and the texture slot tables, which objects_reset empties together with the
// models.
std::string obj_tex_name_reg[OBJ_TEX_SLOTS];
std::string obj_tex_name_lit[OBJ_TEX_SLOTS];
// Slots taken so far, counted once for both tables: a slot filled with a day picture has a name in
// obj_tex_name_reg only, one with a lit picture in obj_tex_name_lit only. Slot k is texture number
// OBJ_TEX_FIRST + k.
int tex_ind = 0;

namespace {

// Key -> index of the last model made under it. vec_mod only grows while
// the program runs, but the frame's start-up (and tests) empty it, so the
// index follows the vector: it is rebuilt when the vector shrank and takes in
// whatever was appended since it last looked.
struct key_index {
  std::unordered_map<std::string, int> map;
  // How many entries of vec_mod, from the front, the map has taken in.
  size_t seen = 0;

  // Gives -1 when no model has the key. With several models of the same path the highest index
  // wins, both through the map and in the scan below.
  int find(const std::string& key) {
    if (vec_mod.size() < seen) {
      map.clear();
      seen = 0;
    }
    // Only the new tail is indexed: with seen at 3 and five models, entries 3 and 4 are added.
    for (; seen < vec_mod.size(); seen++) map[vec_mod[seen].path] = (int)seen;
    auto it = map.find(key);
    if (it == map.end()) return -1;
    // A holder may have renamed a model since it was indexed.
    if (it->second < (int)vec_mod.size() && vec_mod[it->second].path == key) return it->second;
    // The entry is stale, so the map is dropped and the next call indexes every model again under
    // its present path. This call answers by a plain scan, which runs to the end so that the last
    // match wins.
    map.clear();
    seen = 0;
    int found = -1;
    for (size_t k = 0; k < vec_mod.size(); k++)
      if (vec_mod[k].path == key) found = (int)k;
    return found;
  }
  // Needed when vec_mod is emptied on purpose: if it grew back to its old size before the next
  // find, the size test there would not notice, and the new models would never be indexed.
  void forget() {
    map.clear();
    seen = 0;
  }
};
key_index keys;

bool slots_full_logged = false;

// Flushed at once, so the line is written even if the program stops right afterwards, as it may on
// a fatal alert.
void log_line(const std::string& text) {
  std::FILE* out = xer ? xer : stderr;
  std::fprintf(out, "%s\n", text.c_str());
  std::fflush(out);
}

// The directory characters of a path as one kind, '\\', from its third
// character on, in place; the program folder at its start is an absolute
// folder of this machine and stays as it is.
void normalise_separators(std::string& p) {
  // Starting at the third character keeps the colon of a drive: "C:a/b" becomes "C:a\b".
  size_t from = 2;
  if (!app_path.empty() && p.compare(0, app_path.size(), app_path) == 0) from = app_path.size();
  for (size_t k = from; k < p.size(); k++)
    if (p[k] == '\\' || p[k] == ':' || p[k] == '/') p[k] = '\\';
}

// The key into `key`, whose storage is reused from call to call: a request
// that finds its model allocates nothing.
void make_key(std::string& key, const std::string& basic_path, float dh) {
  key.assign(basic_path);
  normalise_separators(key);
  // Without a height the key is just the path, which build_obs can then open as a file.
  if (dh <= 0.0f) return;
  const bool helipad = basic_path == "HELIPAD SO GIVE EXACT HEIGHT!";
  // The height is cut to whole tens, so 52 and 57 both append "5" and share one model, while 4
  // appends "0". A helipad keeps tenths: 2.5 appends "25".
  const long v = (long)(helipad ? dh * 10.0f : dh * 0.1f);
  char digits[24];
  // to_chars writes no terminating zero; r.ptr marks where the digits end.
  const auto r = std::to_chars(digits, digits + sizeof digits, v);
  key.append(digits, r.ptr);
}

// ---- the object file reader -------------------------------------------------------------

// Reads the current input stream: words end at a space, tab, comma or line
// end; numbers are the stream's own (a comma fails them).
struct obj_reader {
  std::istream& in;
  explicit obj_reader(std::istream& s) : in(s) {}

  static bool sep(int c) { return c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r'; }
  // Characters past max are still consumed, so the next read starts after the whole word. An empty
  // result means the text ran out or the stream had already failed.
  std::string word(size_t max) {
    while (in.good() && sep(in.peek())) in.get();
    std::string w;
    while (in.good()) {
      const int c = in.peek();
      if (c == EOF || sep(c)) break;
      in.get();
      if (w.size() < max) w.push_back((char)c);
    }
    // Running out of text is not a failure here: only the end-of-file bit is kept, so failed()
    // stays false.
    if (in.eof() && !in.bad()) in.clear(std::ios::eofbit);
    return w;
  }
  // A failed conversion gives 0 and leaves the fail bit set, after which further reads do nothing.
  // Callers can therefore read a group of numbers and ask failed() once.
  float number() {
    float v = 0.0f;
    in >> v;
    return v;
  }
  int integer() {
    int v = 0;
    in >> v;
    return v;
  }
  void skip_line() {
    // An earlier failure must survive until the caller asks for it, so nothing is read or cleared.
    if (in.fail()) return;
    int c;
    while ((c = in.get()) != EOF && c != '\n') {
    }
    // get() at the end of the text sets the fail bit too; dropping it lets a last line without a
    // line end count as complete.
    if (in.eof() && !in.bad()) in.clear(std::ios::eofbit);
  }
  bool failed() const { return in.fail(); }
};

struct keyword {
  const char* name;
  int code;
};
// Codes 13 to 21 are absent because the readers add them on their own: 13 holds a normal, 14 to 17
// are vertices and 18 to 21 close a shape. 99 ends the body and is not stored.
constexpr keyword v700_words[] = {
    {"light", 1},          {"line", 2},
    {"tri", 3},            {"quad", 4},
    {"quad_hard", 5},      {"smoke_black", 6},
    {"smoke_white", 7},    {"quad_movie", 8},
    {"polygon", 9},        {"quad_strip", 10},
    {"tri_strip", 11},     {"tri_fan", 12},
    {"shade_flat", 22},    {"ATTR_shade_flat", 22},
    {"shade_smooth", 23},  {"ATTR_shade_smooth", 23},
    {"ATTR_ambient_rgb", 24}, {"ATTR_difuse_rgb", 25},
    {"ATTR_specular_rgb", 26}, {"ATTR_emission_rgb", 27},
    {"ATTR_shiny_rat", 28}, {"ATTR_no_depth", 29},
    {"ATTR_depth", 30},    {"ATTR_no_cull", 31},
    {"ATTR_cull", 32},     {"ATTR_poly_os", 33},
    {"ATTR_LOD", 34},      {"ATTR_reset", 35},
    {"end", 99},
};

bool same_ignoring_case(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  // Whole words only: without the length test "quad_strip" could pass for "quad".
  if (a.size() != n) return false;
  for (size_t k = 0; k < n; k++)
    if (xchr_to_lower(a[k]) != xchr_to_lower(b[k])) return false;
  return true;
}

// The code of a version 700 keyword; 0 when it is none.
int v700_code(const std::string& w) {
  for (const keyword& k : v700_words)
    if (same_ignoring_case(w, k.name)) return k.code;
  // Must follow the table, or the known attributes would end here too. An unknown attribute
  // becomes a command without operands, and the rest of its line is skipped.
  if (w.compare(0, 4, "ATTR") == 0) return 36;
  return 0;
}

enum class parse_result { ok, bad_number, bad_word };

// The place being written: model M, level L and, after add(), the command C that cmd() refers to.
struct file_parse {
  int M = 0;
  int L = 0;
  int C = 0;
  int lod_lines = 0;
  std::string bad_word;

  vec_act_struct& cmd() { return vec_mod[M].vec_lod[L].vec_act[C]; }
  void add(int code) { build_cmd(M, L, &C, code); }
  void add_vertex(int code, const float* v, int n) {
    add(code);
    for (int k = 0; k < n; k++) cmd().dat[k] = v[k];
  }
};

bool read_floats(obj_reader& r, float* v, int n) {
  for (int k = 0; k < n; k++) v[k] = r.number();
  return !r.failed();
}

// Version 700 body into the model, up to "end".
parse_result read_v700(obj_reader& r, file_parse& p) {
  // Each pass handles one keyword. A shape becomes its own command, normals, vertices and a
  // closing command: "tri" gives 3, 13, 17, 17, 17, 21.
  for (;;) {
    const std::string w = r.word(499);
    if (r.failed() && w.empty()) {
      p.bad_word.clear();
      return parse_result::bad_word;
    }
    const int code = v700_code(w);
    if (code == 0) {
      // A body that runs out before "end" arrives here as well, with an empty word.
      p.bad_word = w;
      return parse_result::bad_word;
    }
    if (code == 99) return parse_result::ok;
    int count = 0;
    // These four shapes give their vertex count on the keyword's line; the others have a fixed
    // one.
    if (code >= 9 && code <= 12) {
      count = r.integer();
      if (r.failed()) return parse_result::bad_number;
      if (count <= 0) {
        // The drawer could never close such a shape: it is left out.
        log_line("Object file " + vec_mod[p.M].path + ": a shape of " + std::to_string(count) +
                 " vertices was left out.");
        r.skip_line();
        continue;
      }
    }
    if (code == 34) {
      float d[2];
      if (!read_floats(r, d, 2)) return parse_result::bad_number;
      // Added before the level changes, so from the second ATTR_LOD on this command closes the
      // list of the previous level.
      p.add(34);
      // The first ATTR_LOD only sets the range of level 0, which already holds whatever came
      // before it; the second opens level 1.
      if (p.lod_lines++ > 0) {
        vec_mod[p.M].vec_lod.push_back(zero_lod);
        p.L = (int)vec_mod[p.M].vec_lod.size() - 1;
      }
      vec_lod_struct& lod = vec_mod[p.M].vec_lod[p.L];
      // Kept as squares: a line with 0 and 1000 stores 0 and 1000000.
      lod.dis_near_sqr = d[0] * d[0];
      lod.dis_far_sqr = d[1] * d[1];
      r.skip_line();
      continue;
    }
    const int operands = (code == 6 || code == 7) ? 4 : (code >= 24 && code <= 27) ? 3
                                                    : (code == 28 || code == 33)   ? 1
                                                                                   : 0;
    // The command comes first because operands are stored in its dat, and because
    // compute_obs_normals learns the shape from it before meeting a 13.
    p.add(code);
    if (operands) {
      float d[4];
      if (!read_floats(r, d, operands)) return parse_result::bad_number;
      for (int k = 0; k < operands; k++) p.cmd().dat[k] = d[k];
      r.skip_line();
      continue;
    }
    const int vertices = code == 1 ? 1 : code == 2 ? 2 : code == 3 ? 3 : (code >= 4 && code <= 8) ? 4
                                                                         : (code <= 12)            ? count
                                                                                                   : 0;
    r.skip_line();
    if (vertices == 0) continue;
    // Flat shapes get one normal ahead of all their vertices. Strips get one per pair and fans one
    // per vertex, so a quad strip of four gives 10, 13, 17, 17, 13, 17, 17, 21.
    if (code == 3 || code == 4 || code == 5 || code == 8 || code == 9) p.add(13);
    // Lights and lines carry a position and a colour; the other shapes a position and two texture
    // coordinates. Colours are scaled by a tenth, so 10 in the file becomes 1.
    const int per = (code == 1 || code == 2) ? 6 : 5;
    const int vcode = code == 1 ? 14 : code == 2 ? 15 : code == 8 ? 16 : 17;
    for (int k = 0; k < vertices; k++) {
      if ((code == 10 || code == 11) && k % 2 == 0) p.add(13);
      if (code == 12) p.add(13);
      float v[6];
      if (!read_floats(r, v, per)) return parse_result::bad_number;
      if (per == 6)
        for (int c = 3; c < 6; c++) v[c] *= 0.1f;
      p.add_vertex(vcode, v, per);
    }
    p.add(code == 1 ? 18 : code == 2 ? 19 : code == 8 ? 20 : 21);
    r.skip_line();
  }
}

// Version 2 body into the model, up to code 99.
parse_result read_v2(obj_reader& r, file_parse& p) {
  for (;;) {
    const int code = r.integer();
    if (r.failed()) return parse_result::bad_number;
    if (code == 99) return parse_result::ok;
    if (code == 0) {
      p.bad_word = "0";
      return parse_result::bad_word;
    }
    if (code < 0 || code == 10) {
      // A negative code is a strip of that many vertex pairs: -3 reads three pairs, six vertices.
      // Code 10 has four.
      const int pairs = code < 0 ? -code : 4;
      r.skip_line();
      p.add(10);
      for (int k = 0; k < pairs; k++) {
        float v[10];
        if (!read_floats(r, v, 10)) return parse_result::bad_number;
        p.add(13);
        // A line holds both positions, then the first texture coordinate of each vertex, then the
        // second of each, hence the crossed indices.
        const float a[5] = {v[0], v[1], v[2], v[6], v[8]};
        const float b[5] = {v[3], v[4], v[5], v[7], v[9]};
        p.add_vertex(17, a, 5);
        p.add_vertex(17, b, 5);
      }
      p.add(21);
      r.skip_line();
      continue;
    }
    if (code == 1 || code == 2) {
      float rgb[3];
      if (!read_floats(r, rgb, 3)) return parse_result::bad_number;
      r.skip_line();
      p.add(code);
      // The code is also the vertex count: one for a light, two for a line. The single colour read
      // above is copied to each vertex.
      for (int k = 0; k < code; k++) {
        float v[6];
        if (!read_floats(r, v, 3)) return parse_result::bad_number;
        for (int c = 0; c < 3; c++) v[3 + c] = rgb[c] * 0.1f;
        p.add_vertex(code == 1 ? 14 : 15, v, 6);
      }
      p.add(code == 1 ? 18 : 19);
      r.skip_line();
      continue;
    }
    if (code >= 3 && code <= 8) {
      float abcd[4];
      if (!read_floats(r, abcd, 4)) return parse_result::bad_number;
      r.skip_line();
      // As commands, 6 and 7 are smoke and hold no polygon; a normal following them would be fatal
      // in compute_obs_normals. Here they describe four corners, so they are stored as a quad.
      const int shape = (code == 6 || code == 7) ? 4 : code;
      const int n = code == 3 ? 3 : 4;
      // The four numbers are two limits for each texture coordinate. With 0 1 0 1 the corners get
      // (1,1), (1,0), (0,0) and (0,1); a triangle uses the first three.
      const float st[4][2] = {{abcd[1], abcd[3]}, {abcd[1], abcd[2]}, {abcd[0], abcd[2]}, {abcd[0], abcd[3]}};
      p.add(shape);
      p.add(13);
      for (int k = 0; k < n; k++) {
        float v[5];
        if (!read_floats(r, v, 3)) return parse_result::bad_number;
        v[3] = st[k][0];
        v[4] = st[k][1];
        p.add_vertex(shape == 8 ? 16 : 17, v, 5);
      }
      p.add(shape == 8 ? 20 : 21);
      r.skip_line();
      continue;
    }
    // Any other positive code: the command and an end, nothing read.
    p.add(code);
    p.add(21);
    r.skip_line();
  }
}

// Loads the day or lit texture into the slots unless a slot holds it.
void load_slot_texture(const std::string& path, bool lit, int& tex) {
  // On any failure tex keeps the number it came with, which build_obs set as the default.
  std::string* names = lit ? obj_tex_name_lit : obj_tex_name_reg;
  int found = -1;
  for (int k = 0; k < tex_ind; k++)
    if (names[k] == path) found = k;
  if (found >= 0) {
    tex = OBJ_TEX_FIRST + found;
    return;
  }
  if (tex_ind >= OBJ_TEX_SLOTS) {
    // Reusing a slot would change the picture of every model that still
    // draws with it, so further models stay untextured.
    if (!slots_full_logged) log_line("All 500 object texture slots are in use: further object textures are not loaded.");
    slots_full_logged = true;
    return;
  }
  if (!OGL_texbmp(tex_load, OBJ_TEX_FIRST + tex_ind, lit ? filt_mipmap : filt_magenta_key_mip, path))
    return;
  tex = OBJ_TEX_FIRST + tex_ind;
  names[tex_ind] = path;
  // Counted only after a successful load, so a picture that fails leaves its slot for the next
  // one.
  tex_ind++;
}

// Closes the object file and gives the stream slot back, however the
// reading ends.
struct stream_slot_guard {
  ~stream_slot_guard() {
    inf[1].close();
    inf[1].clear();
    inf_use = 0;
  }
};

std::string texture_folder(const std::string& key, int build_type) {
  if (build_type == OBJ_BUILD_SCENERY) return stl.custom_scene_path + "custom object textures:";
  if (build_type == OBJ_BUILD_AUTOGEN) return app_path + "Custom Scenery:AutoGen:custom object textures:";
  // Beside the file. A key with no separator has no folder of its own; a
  // peer's key is relative to the program folder, as its file is.
  const std::string base = (build_type == OBJ_BUILD_PEER && key.compare(0, app_path.size(), app_path) != 0) ? app_path : "";
  // Searches backwards and keeps the separator, so a file name can be appended directly:
  // "a\b\c.obj" gives "a\b\".
  for (size_t k = key.size(); k-- > 1;)
    if (key[k] == '\\' || key[k] == ':' || key[k] == '/') return base + key.substr(0, k + 1);
  return base;
}

// Reads the object file `key` into the new model M. False (the model
// removed, nothing else changed) when the body does not parse and the
// caller takes that quietly; otherwise a parse fault is fatal.
bool read_object_file(int M, const std::string& key, const std::string& open_path, int version,
                      int build_type) {
  stream_slot_guard guard;
  obj_reader r(inf[1]);
  // Version 700 has one more line before the one with the texture name.
  if (version == 700) r.skip_line();
  const std::string tex_name = r.word(149);
  r.skip_line();

  file_parse p;
  p.M = M;
  const parse_result res = version == 700 ? read_v700(r, p) : read_v2(r, p);
  if (res != parse_result::ok) {
    // M is the last entry, so this removes exactly the new model. The key index has not taken it
    // in yet and needs no repair.
    vec_mod.pop_back();
    build_cmd_reset();
    if (build_type == OBJ_BUILD_PEER) {
      log_line("The object file " + key + " sent by a peer does not parse; it was not loaded.");
      return false;
    }
    if (res == parse_result::bad_number)
      check_scan(open_path);
    else
      APP_alert("Bad polygon type in the following:", key, "I cannot find a poly type for:", p.bad_word,
                ALERT_FATAL);
    return false;
  }

  vec_mod_struct& mod = vec_mod[M];
  const std::string folder = texture_folder(key, build_type);
  if (!tex_name.empty()) {
    // A name "wall" asks for "wall.bmp" as the day picture and "wallLIT.bmp" as the lit one.
    load_slot_texture(folder + tex_name + ".bmp", false, mod.tex1);
    load_slot_texture(folder + tex_name + "LIT.bmp", true, mod.tex2);
  }
  mod.mod_type = 2;
  return true;
}

void reset_gl_state_after_compile() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_FOG);
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  if (ogl_ext::glActiveTextureARB) {
    // Runs from the highest unit down, so unit 0 is the active one afterwards.
    for (int u = 3; u >= 0; u--) {
      if (u >= ren.num_tex_units) continue;
      ogl_ext::glActiveTextureARB(GL_TEXTURE0 + u);
      glDisable(GL_TEXTURE_2D);
    }
  }
  OGL_state_changed();
  OGL_setcolorRGBA(1, 1, 1, 1, 1);
}

}  // namespace

// ---- keys and paths ------------------------------------------------------------------

std::string object_key(const std::string& basic_path, float dh) {
  std::string key;
  make_key(key, basic_path, dh);
  return key;
}

// Accepts printable ASCII of 1 to 499 characters that, after an optional program folder, does not
// start with a separator and has no part equal to "..". So "a/../b" is refused and "a..b" passes.
bool object_path_is_safe(const std::string& path) {
  if (path.empty() || path.size() >= 500) return false;
  for (unsigned char c : path)
    if (c < 0x20 || c > 0x7e) return false;
  std::string rel = path;
  if (!app_path.empty() && rel.compare(0, app_path.size(), app_path) == 0) rel = rel.substr(app_path.size());
  if (rel.empty() || rel[0] == '/' || rel[0] == '\\' || rel[0] == ':') return false;
  size_t start = 0;
  // Runs one step past the end so that the last part is tested as well.
  for (size_t k = 0; k <= rel.size(); k++) {
    if (k == rel.size() || rel[k] == '/' || rel[k] == '\\' || rel[k] == ':') {
      if (rel.compare(start, k - start, "..") == 0 && k - start == 2) return false;
      start = k + 1;
    }
  }
  return true;
}

void objects_reset() {
  vec_mod.clear();
  keys.forget();
  for (int k = 0; k < OBJ_TEX_SLOTS; k++) {
    obj_tex_name_reg[k].clear();
    obj_tex_name_lit[k].clear();
  }
  tex_ind = 0;
  slots_full_logged = false;
  build_cmd_reset();
}

// ---- normals --------------------------------------------------------------------------

void compute_obs_normals(int M, int L) {
  std::vector<vec_act_struct>& a = vec_mod[M].vec_lod[L].vec_act;
  const int n = (int)a.size();
  // crt_typ is the shape whose commands are being walked, 0 outside one. frs_vrt is its first
  // vertex, two past the shape command because a normal lies between; only fans use it.
  int crt_typ = 0, frs_vrt = 0;
  auto code_at = [&](int k) { return (k >= 0 && k < n) ? a[k].act : -1; };
  for (int C = 0; C < n; C++) {
    const int code = a[C].act;
    if (code >= 1 && code <= 12 && code != 6 && code != 7) {
      crt_typ = code;
      frs_vrt = C + 2;
    } else if (code < 13 || code > 17) {
      crt_typ = 0;
    }
    if (code != 13) continue;
    int k1, k2, k3;
    switch (crt_typ) {
      case 3: case 4: case 5: case 8: case 9:
        k1 = C + 1, k2 = C + 2, k3 = C + 3;
        break;
      // Both branches take the same corners of a quad. The first normal has all four vertices
      // after it, with another 13 in between; a later one reaches back over itself to the previous
      // pair.
      case 10:
        if (code_at(C - 1) == 10)
          k1 = C + 1, k2 = C + 5, k3 = C + 4;
        else
          k1 = C - 2, k2 = C + 2, k3 = C + 1;
        break;
      case 11:
        // The first normal takes the strip's first triangle, vertices 0, 1, 2.
        if (code_at(C - 1) == 11)
          k1 = C + 1, k2 = C + 2, k3 = C + 4;
        else
          k1 = C - 1, k2 = C + 2, k3 = C + 1;
        break;
      case 12:
        // Each fan normal uses the hub, its own vertex and the next one. The last has no next, so
        // it takes the third vertex, which is the right neighbour when the fan closes on its
        // second. For the hub itself two points coincide and the default stays.
        k1 = frs_vrt, k2 = C + 1, k3 = C + 3;
        if (code_at(C + 2) == 21) k3 = frs_vrt + 4;
        break;
      default:
        APP_alert("Trying to do a normal vector for a non-planar shape!", "", "", "", ALERT_FATAL);
        return;
    }
    float* out = a[C].dat;
    // Straight up is the fallback, kept when a vertex is lacking or the three points span no area.
    out[0] = 0.0f, out[1] = 1.0f, out[2] = 0.0f;
    auto is_vertex = [&](int k) { const int c = code_at(k); return c >= 14 && c <= 17; };
    // A shape too short for the rule reaches past its own vertices.
    if (!is_vertex(k1) || !is_vertex(k2) || !is_vertex(k3)) continue;
    const float* p1 = a[k1].dat;
    const float* p2 = a[k2].dat;
    const float* p3 = a[k3].dat;
    // The normal is (p1 - p2) x (p3 - p2), so vertex order decides its side: p2 at the origin, p1
    // at (0,0,1) and p3 at (1,0,0) give (0,1,0).
    const float u[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
    const float v[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
    const float nx = u[1] * v[2] - u[2] * v[1], ny = u[2] * v[0] - u[0] * v[2], nz = u[0] * v[1] - u[1] * v[0];
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len > 0.0f) out[0] = nx / len, out[1] = ny / len, out[2] = nz / len;
  }
}

// ---- the loader ---------------------------------------------------------------------

int build_obs(float x_cent, float z_cent, float psi, float dh, const std::string& basic_path,
              int object_type, int build_type) {
  if (object_type < 1 || object_type > 106) {
    APP_alert("Illegal object type!", "", "", "", ALERT_FATAL);
    return -1;
  }
  if (build_type < OBJ_BUILD_SCENERY || build_type > OBJ_BUILD_COCKPIT) {
    APP_alert("Illegal build type!", "", "", "", ALERT_FATAL);
    return -1;
  }
  const bool is_file = object_type == OBJ_TYPE_FILE || object_type == OBJ_TYPE_COCKPIT;
  // key refers to this one buffer until the call returns, so a nested build_obs would change it
  // midway.
  static std::string key_buffer;
  make_key(key_buffer, basic_path, dh);
  const std::string& key = key_buffer;

  int M = keys.find(key);
  int version = 0;
  std::string open_path;
  // The file is opened before a model is made, so one that cannot be opened returns -1 with
  // vec_mod unchanged, and a later request tries again.
  if (M < 0 && is_file) {
    const bool outside = build_type == OBJ_BUILD_PEER || build_type == OBJ_BUILD_SCENERY;
    if (outside && !object_path_is_safe(basic_path)) return -1;
    open_path = key;
    // A peer names its file relative to the program folder.
    if (build_type == OBJ_BUILD_PEER && open_path.compare(0, app_path.size(), app_path) != 0)
      open_path = app_path + open_path;
    inf_use = 1;
    if (inf_open(open_path, 0, 2, 0))
      version = 2;
    else if (inf_open(open_path, 0, 700, 0))
      version = 700;
    if (!version) {
      inf[1].close();
      inf[1].clear();
      inf_use = 0;
      return -1;
    }
  }
  const bool created = M < 0;
  if (created) {
    vec_mod.push_back(zero_mod);
    M = (int)vec_mod.size() - 1;
    vec_mod_struct& mod = vec_mod[M];
    mod.vec_lod.push_back(zero_lod);
    mod.path = key;
    mod.mod_type = 1;
    // These two numbers stay in force when no picture is named or loaded.
    mod.tex1 = 478;
    mod.tex2 = 479;
    mod.vec_lod[0].dis_near_sqr = 0.0f;
    // 10000 squared; a file without ATTR_LOD keeps this range.
    mod.vec_lod[0].dis_far_sqr = 100000000.0f;
    if (is_file) {
      if (!read_object_file(M, key, open_path, version, build_type)) return -1;
    } else {
      int C = 0;
      build_default_object(object_type, dh, basic_path, M, 0, &C);
    }
  }

  // Runs for known models too: each scenery request places another instance, at the ground height
  // and in the bucket i, j that find_local_y reports.
  if (build_type == OBJ_BUILD_SCENERY) {
    float vx, vy, vz;
    int i = 0, j = 0;
    const float y = find_local_y(x_cent, z_cent, &vx, &vy, &vz, &i, &j, 0);
    vec_ins_struct ins = zero_ins;
    ins.mod = M;
    ins.xyzpsi[0] = x_cent;
    ins.xyzpsi[1] = y;
    ins.xyzpsi[2] = z_cent;
    ins.xyzpsi[3] = psi;
    buc[i][j].vec_ins.push_back(ins);
  }
  // A known model already has its normals, is compiled and has been cut to its live commands.
  if (!created) return M;

  for (int L = 0; L < (int)vec_mod[M].vec_lod.size(); L++) {
    compute_obs_normals(M, L);
    plot_build_obj(M, L, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    plot_build_obj(M, L, 0, 0, 0, 0, 0, 0, 1, 0, 1);
  }
  reset_gl_state_after_compile();
  for (int L = 0; L < (int)vec_mod[M].vec_lod.size(); L++) {
    // The survivors go to a separate list because cmd_is_ACT looks commands up by index in the
    // model, which must stay intact until the last one is tested.
    std::vector<vec_act_struct> live;
    const std::vector<vec_act_struct>& all = vec_mod[M].vec_lod[L].vec_act;
    for (int C = 0; C < (int)all.size(); C++)
      if (cmd_is_ACT(M, L, C)) live.push_back(all[C]);
    vec_mod[M].vec_lod[L].vec_act = std::move(live);
  }
  return M;
}

// With no height the key is the path itself, and no instance is placed, so the zero position has
// no effect. Gives -1 when the file cannot be opened.
int acf_cockpit_model(const std::string& path) {
  return build_obs(0, 0, 0, 0, path, OBJ_TYPE_COCKPIT, OBJ_BUILD_COCKPIT);
}
