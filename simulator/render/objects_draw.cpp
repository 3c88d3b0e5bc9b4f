// Object models on screen: compiling their levels of detail, drawing their
// instances with the live commands, and the two commands that act on the
// world (smoke and hard roofs).
#include "simulator/render/objects_draw.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/render/puffs.h"
#include "simulator/ui/set_struct.h"

namespace {

int use_tex1 = 0, use_tex2 = 0;
int current_state = -1;
int corner = -1;
// A list's line primitive is open: its polygon switches wait on the stack.
bool lines_open = false;

// A run: instances of one model's LOD drawn one after another inside a
// batch. Once the first has set the state up, the next need only their
// place and the list, as long as the list leaves the state as it found it
// (it starts by setting every switch of the kit itself).
bool in_batch = false;
struct run_key {
  int M = -1, L = -1, nite = -1;
} run;

// Per model and LOD: whether it can run (no live commands), and which kinds
// of the state material_defaults sets its list changes. Worked out when
// first asked, and again whenever the LOD's commands are not the ones it was
// worked out for.
constexpr int KIND_MATERIAL = 1, KIND_SHADE = 2, KIND_DEPTH = 4, KIND_CULL = 8;
struct lod_note {
  const vec_act_struct* acts = nullptr;
  size_t count = 0;
  bool runs = false;
  int kinds = 0;
};
std::vector<std::vector<lod_note>> g_notes;

const lod_note& note_of(int M, int L) {
  if ((int)g_notes.size() <= M) g_notes.resize((size_t)M + 1);
  std::vector<lod_note>& n = g_notes[(size_t)M];
  if ((int)n.size() <= L) n.resize((size_t)L + 1);
  lod_note& note = n[(size_t)L];
  const std::vector<vec_act_struct>& a = vec_mod[M].vec_lod[L].vec_act;
  if (note.acts == a.data() && note.count == a.size() && note.acts) return note;
  note.acts = a.data();
  note.count = a.size();
  note.runs = true;
  note.kinds = 0;
  for (const vec_act_struct& c : a) {
    switch (c.act) {
      case 1: case 5: case 6: case 7: case 8: case 14: case 16: case 18: case 20: note.runs = false; break;
      case 22: case 23: note.kinds |= KIND_SHADE; break;
      case 24: case 25: case 26: case 27: case 28: note.kinds |= KIND_MATERIAL; break;
      case 29: case 30: case 33: note.kinds |= KIND_DEPTH; break;
      case 31: case 32: note.kinds |= KIND_CULL; break;
      case 35: note.kinds |= KIND_MATERIAL | KIND_SHADE | KIND_DEPTH | KIND_CULL; break;
      default: break;
    }
  }
  return note;
}

constexpr int TEX_LIGHT_SPRITE = 225;
constexpr int TEX_MOVIE = 363;

void set_use_tex(const vec_mod_struct& mod, int nite) {
  auto in_vram = [](int t) { return t >= 0 && t < TEX_COUNT && ren.tex_vram[t] > 0; };
  use_tex1 = in_vram(mod.tex1) ? 1 : 0;
  use_tex2 = (nite && in_vram(mod.tex2) && add_env_avail) ? 1 : 0;
}

void texture_state() {
  current_state = -1;
  OBJ_setstate(0);
  if (use_tex1) OGL_setstate(0, 1, 2, 5, 8, 10);
  if (use_tex2) OGL_setstate(0, 2, 2, 5, 8, 10);
}

// The material and switches an object starts from, the given kinds of them.
void material_defaults(int kinds = KIND_MATERIAL | KIND_SHADE | KIND_DEPTH | KIND_CULL) {
  if (kinds & KIND_MATERIAL) {
    const GLfloat amb[4] = {0.2f, 0.2f, 0.2f, 1}, dif[4] = {0.8f, 0.8f, 0.8f, 1}, zero[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, amb);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, dif);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, zero);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, zero);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
  }
  if (kinds & KIND_SHADE) glShadeModel(GL_SMOOTH);
  if (kinds & KIND_CULL) glEnable(GL_CULL_FACE);
  if (kinds & KIND_DEPTH) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
  }
}

void material(GLenum what, const float* d) {
  const GLfloat c[4] = {d[0], d[1], d[2], 1};
  glMaterialfv(GL_FRONT_AND_BACK, what, c);
}

void tex_coord(float s, float t) {
  if (use_tex2 && ogl_ext::glMultiTexCoord2fARB) {
    const int units = intlim(ren.num_tex_units, 1, 4);
    for (int u = 0; u < units; u++) ogl_ext::glMultiTexCoord2fARB(GL_TEXTURE0 + u, s, t);
  } else {
    glTexCoord2f(s, t);
  }
}

// One display-list command, in compile mode.
void emit(const vec_act_struct& a) {
  const float* d = a.dat;
  switch (a.act) {
    case 2:
      // A polygon offset moves no line, but the rasteriser builds a
      // triangle set-up of its own for every offset it draws under, lines
      // included: lines go without one, so that they share the set-up of
      // the lines drawn outside the offset passes.
      OBJ_setstate(2);
      glPushAttrib(GL_POLYGON_BIT);
      glDisable(GL_POLYGON_OFFSET_FILL);
      lines_open = true;
      glBegin(GL_LINES);
      break;
    case 3: OBJ_setstate(3); glBegin(GL_TRIANGLES); break;
    case 4:
    case 5: OBJ_setstate(a.act); glBegin(GL_QUADS); break;
    case 9: OBJ_setstate(9); glBegin(GL_POLYGON); break;
    case 10: OBJ_setstate(10); glBegin(GL_QUAD_STRIP); break;
    case 11: OBJ_setstate(11); glBegin(GL_TRIANGLE_STRIP); break;
    case 12: OBJ_setstate(12); glBegin(GL_TRIANGLE_FAN); break;
    case 13: glNormal3f(d[0], d[1], d[2]); break;
    case 15:
      OGL_setcolorRGBA(d[3], d[4], d[5], 0.5f, 0);
      glVertex3f(d[0], d[1], d[2]);
      break;
    case 17:
      tex_coord(d[3], d[4]);
      glVertex3f(d[0], d[1], d[2]);
      break;
    case 19:
    case 21:
      glEnd();
      if (lines_open) glPopAttrib();
      lines_open = false;
      break;
    case 22: glShadeModel(GL_FLAT); break;
    case 23: glShadeModel(GL_SMOOTH); break;
    case 24: material(GL_AMBIENT, d); break;
    case 25: material(GL_DIFFUSE, d); break;
    case 26: material(GL_SPECULAR, d); break;
    case 27: material(GL_EMISSION, d); break;
    case 28: glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, d[0]); break;
    case 29: glDisable(GL_DEPTH_TEST); glDepthMask(GL_FALSE); break;
    case 30: glEnable(GL_DEPTH_TEST); glDepthMask(GL_TRUE); break;
    case 31: glDisable(GL_CULL_FACE); break;
    case 32: glEnable(GL_CULL_FACE); break;
    case 33:
      OGL_poly_offset((int)d[0]);
      glDepthMask(d[0] <= 0.0f ? GL_TRUE : GL_FALSE);
      break;
    case 35: material_defaults(); break;
    default: break;
  }
}

void compile(int M, int L, int nite) {
  vec_mod_struct& mod = vec_mod[M];
  set_use_tex(mod, nite);
  // A list must not depend on what the kit believed when it was compiled:
  // every state it needs goes into it.
  OGL_state_changed();
  const int name = (int)glGenLists(1);
  if (nite)
    mod.vec_lod[L].dl_nit = name;
  else
    mod.vec_lod[L].dl_day = name;
  glNewList((GLuint)name, GL_COMPILE);
  texture_state();
  lines_open = false;
  const std::vector<vec_act_struct>& a = mod.vec_lod[L].vec_act;
  for (int C = 0; C < (int)a.size(); C++)
    if (cmd_is_DIS(M, L, C)) emit(a[C]);
  // The list leaves the attribute stack as it found it, even when its
  // commands never closed their lines.
  if (lines_open) {
    glEnd();
    glPopAttrib();
    lines_open = false;
  }
  if (use_tex1 || use_tex2) glDisable(GL_ALPHA_TEST);
  glEndList();
  // What the list set was recorded, not done.
  OGL_state_changed();
}

// ---- night lights -----------------------------------------------------------------------

bool multiple_of_10(float v) { return intround(v) % 10 == 0; }

void light_vertex(int M, int C, const float* d, float ix, float iz) {
  float r = d[3], g = d[4], b = d[5];
  if (std::fabs(r - 9.9f) < 0.01f) {
    r = pulse(ix), g = 0, b = 0;
  } else if (std::fabs(r - 9.8f) < 0.01f) {
    if (!multiple_of_10(mnw.totl_time * 10.0f + ix)) return;
    r = g = b = 1;
  } else if (std::fabs(r - 9.7f) < 0.01f) {
    const int k = (int)(mnw.totl_time + ix) % 10;
    if (k < 4)
      r = 0, g = 1, b = 0;
    else if (k < 6)
      r = 1, g = 1, b = 0;
    else
      r = 1, g = 0, b = 0;
  } else if (r < 0.0f) {
    if (!multiple_of_10(mnw.totl_time * 10.0f + iz)) return;
    r = -r, g = -g, b = -b;
  }
  if (M >= 0 && flt_seedrand(0, 1, M) > ren.lite_rat_on) return;
  OGL_setcolorRGBA(r, g, b, flt_seedrand(0.35f, 1.0f, M + C), 1);
  if (!ren.tex_lites) {
    if (ren.size_prv != 2.0f) {
      ren.size_prv = 2.0f;
      glEnd();
      glPointSize(2.0f);
      glBegin(GL_POINTS);
    }
    glVertex3f(d[0], d[1], d[2]);
    return;
  }
  const float dx = ren.x_matrix + d[0], dy = ren.y_matrix + d[1], dz = ren.z_matrix + d[2];
  const float s = 2.0f * ren.size_mult * std::pow(dx * dx + dy * dy + dz * dz, 0.35f);
  glPushMatrix();
  glTranslatef(d[0], d[1], d[2]);
  if (ren.matrix_is_tilted) {
    glRotatef(ren.phi_matrix, 0, 0, 1);
    glRotatef(ren.the_matrix, -1, 0, 0);
    glRotatef(ren.psi_matrix, 0, 1, 0);
  }
  glRotatef(-ren.final_psi, 0, 1, 0);
  glRotatef(-ren.final_the, -1, 0, 0);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex3f(-s, -s, 0);
  glTexCoord2f(0, 0.5f), glVertex3f(-s, s, 0);
  glTexCoord2f(0.25f, 0.5f), glVertex3f(s, s, 0);
  glTexCoord2f(0.25f, 0), glVertex3f(s, -s, 0);
  glEnd();
  glPopMatrix();
}

// ---- the movie screen ------------------------------------------------------------------

void movie_vertex(const float* d, int nite) {
  if (!nite) {
    glTexCoord2f(d[3], d[4]);
    glVertex3f(d[0], d[1], d[2]);
    return;
  }
  const int m = intround(mnw.totl_time * 3.0f) % 40;
  const int f = m < 0 ? 0 : (m > 34 ? 34 : m);
  const float s0 = (float)(f % 5) * 204.0f / 1024.0f, t0 = (float)(f / 5) * 146.0f / 1024.0f;
  const float s1 = s0 + 0.19921875f, t1 = t0 + 0.142578125f;
  corner = (corner + 1) % 4;
  const float st[4][2] = {{s1, t1}, {s1, t0}, {s0, t0}, {s0, t1}};
  if (ogl_ext::glMultiTexCoord2fARB) {
    ogl_ext::glMultiTexCoord2fARB(GL_TEXTURE0, d[3], d[4]);
    ogl_ext::glMultiTexCoord2fARB(GL_TEXTURE1, st[corner][0], st[corner][1]);
  } else {
    glTexCoord2f(d[3], d[4]);
  }
  glVertex3f(d[0], d[1], d[2]);
}

// ---- one instance ----------------------------------------------------------------------

void draw_instance(int M, float x, float y, float z, float psi, float the, float phi, int nite,
                   int check_elev) {
  const vec_mod_struct& mod = vec_mod[M];
  float d2 = 0.0f;
  if (M != veh[0].cockpit_M) {
    const float dx = x - ren.view_xyz[0], dy = y - ren.view_xyz[1], dz = z - ren.view_xyz[2];
    d2 = dx * dx + dy * dy + dz * dz;
  }
  int L = -1;
  for (int k = 0; k < (int)mod.vec_lod.size(); k++)
    if (mod.vec_lod[k].dis_near_sqr <= d2 && d2 <= mod.vec_lod[k].dis_far_sqr) L = k;
  if (L < 0) return;
  const vec_lod_struct& lod = mod.vec_lod[L];

  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(x * ren.deg_per_mtr_x, 0, 0, -1);
  glRotatef(z * ren.deg_per_mtr_z, 1, 0, 0);
  glRotatef(psi, 0, -1, 0);
  // A turn by nothing changes nothing.
  if (the != 0.0f) glRotatef(the, 1, 0, 0);
  if (phi != 0.0f) glRotatef(phi, 0, 0, -1);

  // The run's first instance left the defaults behind it, so the next need
  // only have undone what their list changes of them.
  if (in_batch && run.M == M && run.L == L && run.nite == nite) {
    if (!ogl_pixels_unread) glCallList((GLuint)(nite ? lod.dl_nit : lod.dl_day));
    glPopMatrix();
    material_defaults(note_of(M, L).kinds);
    return;
  }
  run = run_key();
  if (in_batch && M != veh[0].cockpit_M && note_of(M, L).runs) run = {M, L, nite};

  set_use_tex(mod, nite);
  texture_state();
  if (use_tex1) OGL_bind(mod.tex1, 0);
  if (use_tex2) OGL_bind(mod.tex2, 1);
  // The list's switches are undone or forgotten below, so a pass whose
  // pixels nobody reads can leave it out whole.
  if (!ogl_pixels_unread) glCallList((GLuint)(nite ? lod.dl_nit : lod.dl_day));
  if (use_tex1 || use_tex2) glDisable(GL_ALPHA_TEST);
  // The list set state and bindings behind the kit's back.
  OGL_state_changed();
  current_state = -1;

  if (nite && ren.tex_lites) {
    ren.x_matrix = x - ren.view_xyz[0];
    ren.y_matrix = y - ren.view_xyz[1];
    ren.z_matrix = z - ren.view_xyz[2];
    ren.psi_matrix = psi;
    ren.the_matrix = 0;
    ren.phi_matrix = 0;
    ren.matrix_is_tilted = psi != 0.0f;
  }

  const std::vector<vec_act_struct>& a = lod.vec_act;
  for (int C = 0; C < (int)a.size(); C++) {
    const float* d = a[C].dat;
    switch (a[C].act) {
      case 1:
        if (!nite) break;
        ren.tex_lites = set.drawtexlites;
        if (!ren.tex_lites) {
          OGL_setstate(0, 0, 3, 5, 8, 11);
          glBegin(GL_POINTS);
        } else {
          OGL_setstate(0, 1, 3, 5, 8, 11);
          OGL_bind(TEX_LIGHT_SPRITE, 0);
        }
        ren.size_prv = -999.0f;
        ren.size_mult = 0.02f / (ren.zoom_act != 0.0f ? ren.zoom_act : 1.0f);
        break;
      case 14:
        if (nite) light_vertex(M, C, d, x, z);
        break;
      case 18:
        if (nite && !ren.tex_lites) {
          glEnd();
          glPointSize(1.0f);
        }
        break;
      case 8:
        if (nite) {
          OGL_setstate(0, 2, 2, 6, 8, 10);
          OGL_bind(TEX_MOVIE, 1);
        } else {
          OGL_setstate(0, 1, 2, 6, 8, 10);
        }
        glBegin(GL_QUADS);
        break;
      case 16: movie_vertex(d, nite); break;
      case 20: glEnd(); break;
      case 5:
        if (check_elev) poly_hard(M, L, C, x, y, z, psi);
        break;
      case 6:
      case 7:
        if (mnw.puff05) poly_puff(M, L, C, x, y, z, psi);
        break;
      default: break;
    }
  }
  glPopMatrix();
  material_defaults();
  OGL_state_changed();
}

}  // namespace

void objects_batch_begin() {
  in_batch = true;
  run = run_key();
}

void objects_batch_end() {
  in_batch = false;
  run = run_key();
}

void objects_draw_reset() {
  corner = -1;
  current_state = -1;
}

void OBJ_setstate(int new_state) {
  if (new_state == current_state) return;
  if (new_state == 0)
    OGL_setstate(0, 0, 3, 7, 8, 10);
  else if (new_state == 2 || !use_tex1)
    OGL_setstate(0, 0, 2, 7, 8, 10);
  else if (!use_tex2)
    OGL_setstate(0, 1, 2, 7, 8, 10);
  else
    OGL_setstate(0, 2, 2, 7, 8, 10);
  current_state = new_state;
}

int cmd_is_DIS(int M, int L, int C) {
  const int c = vec_mod[M].vec_lod[L].vec_act[C].act;
  return ((c >= 2 && c <= 5) || (c >= 9 && c <= 13) || c == 15 || c == 17 || c == 19 || c == 21 ||
          (c >= 22 && c <= 33) || c == 35)
             ? 1
             : 0;
}

int cmd_is_ACT(int M, int L, int C) {
  const std::vector<vec_act_struct>& a = vec_mod[M].vec_lod[L].vec_act;
  const int c = a[C].act;
  auto code_at = [&](int k) { return k >= 0 ? a[k].act : -1; };
  switch (c) {
    case 1: case 5: case 6: case 7: case 8: case 14: case 16: case 18: case 20: return 1;
    case 13: return code_at(C - 1) == 5 ? 1 : 0;
    case 17:
      for (int k = 2; k <= 5; k++)
        if (code_at(C - k) == 5) return 1;
      return 0;
    default: return 0;
  }
}

void plot_build_obj(int M, int L, float x, float y, float z, float psi, float the, float phi,
                    int nite, int DL_type, int check_elev) {
  if (M < 0 || M >= (int)vec_mod.size()) return;
  if (DL_type == 0)
    compile(M, L, nite);
  else
    draw_instance(M, x, y, z, psi, the, phi, nite, check_elev);
}

void poly_puff(int M, int L, int C, float x, float y, float z, float psi) {
  const vec_act_struct& a = vec_mod[M].vec_lod[L].vec_act[C];
  const float dx = a.dat[0], dy = a.dat[1], dz = a.dat[2], s = a.dat[3];
  const float r = psi * con.degtorad, cs = std::cos(r), sn = std::sin(r);
  spawn_puff(x + dx * cs - dz * sn, y + dy, z + dx * sn + dz * cs, 0, s, 0, s, a.act == 6 ? 14 : 11, 1.0f);
}

void poly_hard(int M, int L, int C, float x, float y, float z, float psi) {
  if (net.getting_terrain) return;
  const std::vector<vec_act_struct>& a = vec_mod[M].vec_lod[L].vec_act;
  if (C + 5 >= (int)a.size()) return;
  // The aircraft into the object's own frame, where the corners are given.
  const float px = (float)(flt[0].dob_x - x), pz = (float)(flt[0].dob_z - z);
  const float r = psi * con.degtorad, cs = std::cos(r), sn = std::sin(r);
  const float ox = px * cs + pz * sn, oz = -px * sn + pz * cs;
  for (int k = 0; k < 4; k++) {
    const float* p = a[C + 2 + k].dat;
    const float* q = a[C + 2 + (k + 1) % 4].dat;
    if (!inside_cw_reg(p[0], p[2], q[0], q[2], ox, oz, 0.0f)) return;
  }
  env.over_obs = 1;
  env.obj_y_top = y + a[C + 2].dat[1];
  env.surf_tex = 156;
}
