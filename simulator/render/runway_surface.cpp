// Runway, taxiway and helipad surfaces: shoulder strips, the surface as
// textured quad strips whose texture changes section by section, and in
// the world view up to three further layers on every vertex: skid marks,
// the landing-light pool and cloud shadows.
#include <GL/gl.h>

#include <utility>
#include <vector>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/airports.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/render/world_rendering.h"

namespace {

const float zero_st[2] = {0.0f, 0.0f};

bool is_blended(int surf_tex) {
  return (surf_tex >= 164 && surf_tex <= 167) || surf_tex == 170 || surf_tex == 171;
}

// A texture coordinate on unit u (GL_TEXTURE0 + n): unit 0 through the
// plain call, the others through the multitexture call when the driver has it.
void tex_st(int u, float s, float t) {
  if (u == OGL_TEXTURE0)
    glTexCoord2f(s, t);
  else if (ogl_ext::glMultiTexCoord2fARB)
    ogl_ext::glMultiTexCoord2fARB((GLenum)u, s, t);
}

struct layer_draw {
  bool skid, lite, shad;
};

// A station of the surface as drawn: its right and left corners with their
// image coordinates and the skid marks' coordinate.
struct surface_pair {
  const float *r, *l;
  float s_r, s_l, t;
  bool skid_on;
  float skid_t;
};
// A run of pairs [begin, end) drawn with one texture.
struct surface_run {
  int tex;
  size_t begin, end;
};

// The light-map and shadow coordinates of a vertex, then the vertex.
void layered_vertex(const layer_draw& L, const float* p) {
  if (L.lite) {
    const float dx = p[0] - ren.light_x_cen, dz = p[2] - ren.light_z_cen;
    tex_st(TU_lite, dx * ren.light_ds_dx + dz * ren.light_ds_dz + 0.5f,
           dx * ren.light_dt_dx + dz * ren.light_dt_dz + 0.5f);
  }
  if (L.shad) {
    const float up = ren.shad_yc - p[1];
    tex_st(TU_shad, ((p[0] - ren.shad_x1) + up * ren.lgt_dx_by_dy) * ren.shad_dspm,
           ((p[2] - ren.shad_z1) + up * ren.lgt_dz_by_dy) * ren.shad_dtpm);
  }
  glVertex3fv(p);
}

// Units after the surface's, each the next free one, with their textures.
void bind_layers(bool skid, bool lite, bool shad) {
  int u = 1;
  TU_pave = OGL_TEXTURE0;
  if (skid) {
    TU_skid = OGL_TEXTURE0 + u;
    OGL_bind(176, u++);
  }
  if (lite) {
    TU_lite = OGL_TEXTURE0 + u;
    OGL_bind(224, u++);
  }
  if (shad) {
    TU_shad = OGL_TEXTURE0 + u;
    OGL_bind(ren.shadow_final_tex, u++);
  }
}

}  // namespace

runway_layers runway_layer_plan(int apt_wrl, int rwy_wrl, int rwy_geo, int real) {
  const vec_rwy_struct& R = vec_apt[(size_t)apt_wrl].rwy[(size_t)rwy_wrl];
  const auto& pol = vec_rwy_geo[(size_t)rwy_geo].vec_rwy_pol;
  runway_layers L{};
  L.is_rwy = R.num_str[0] != 'x';
  L.ablnd = is_blended(R.surf_tex);
  L.has_skid = real && L.is_rwy && !L.ablnd;
  L.has_litemap = real && ren.plot_lan_litemap;
  L.has_shadows = real && ren.shadow_final_tex != 0;
  // Hardware with two units shows the light pool before the skid marks and
  // never the cloud shadows; with fewer units than layers the surplus
  // layers are left out.
  const int avail = ogl_ext::glMultiTexCoord2fARB ? intmax2(ren.num_tex_units, 1) : 1;
  if (avail == 2) {
    if (L.has_litemap) L.has_skid = false;
    L.has_shadows = false;
  }
  auto count = [&] { return 1 + (int)L.has_skid + (int)L.has_litemap + (int)L.has_shadows; };
  if (count() > avail) L.has_shadows = false;
  if (count() > avail) L.has_skid = false;
  if (count() > avail) L.has_litemap = false;
  L.units = count();

  const int pol_hi = (int)pol.size() - 1, pol_ctr = pol_hi / 2;
  L.skid_dt = 0.025f;
  L.skid_fade = 0;
  if (!L.ablnd) {
    const int n = intmax2(pol_hi, 1);
    L.skid_dt = fltmax2(4.0f / (float)n, 0.025f);
    L.skid_fade = (int)((float)pol_hi - 1.0f / L.skid_dt - 2.0f);
    for (int s = pol_ctr; s <= pol_hi; s++)
      if (pol[(size_t)s].tex >= 50 && pol[(size_t)s].tex <= 57) L.skid_fade--;
  }
  return L;
}

void SIM_runway_static(int apt_wrl, int rwy_wrl, int rwy_geo, int real) {
  plot_runway_static(apt_wrl, rwy_wrl, rwy_geo, real);
}

void plot_runway_static(int apt_wrl, int rwy_wrl, int rwy_geo, int real) {
  const vec_rwy_struct& R = vec_apt[(size_t)apt_wrl].rwy[(size_t)rwy_wrl];
  const auto& pol = vec_rwy_geo[(size_t)rwy_geo].vec_rwy_pol;
  if (pol.empty()) return;
  // The images this surface shows, loaded at their first use before any
  // state is set.
  for (const vec_rwy_pol_struct& e : pol) need_texture(e.tex);
  if (real && R.shoulder != 0) {
    const int conc = R.shoulder == 2 ? 1 : 0;
    need_texture(158 + conc);
    need_texture(160 + conc);
  }
  const runway_layers plan = runway_layer_plan(apt_wrl, rwy_wrl, rwy_geo, real);
  const int al = plan.ablnd ? 5 : 4;
  const int pol_hi = (int)pol.size() - 1, pol_ctr = pol_hi / 2;

  // Shoulders: a quarter of the runway's width on each side.
  if (real && R.shoulder != 0) {
    const layer_draw L{false, plan.has_litemap, plan.has_shadows};
    glNormal3f(0, 1, 0);
    OGL_setstate(0, 1 + (int)L.lite + (int)L.shad, 2, al, 8, 11);
    bind_layers(false, L.lite, L.shad);
    const int conc = R.shoulder == 2 ? 1 : 0;
    float d[3];
    for (int k = 0; k < 3; k++) d[k] = (pol[0].xyz[0][k] - pol[0].xyz[1][k]) * 0.25f;
    for (int side = 0; side < 2; side++) {
      OGL_bind((side == 0 ? 158 : 160) + conc, 0);
      glBegin(GL_QUAD_STRIP);
      for (int s = 0; s <= pol_hi; s++) {
        const float* l = pol[(size_t)s].xyz[0];
        const float* r = pol[(size_t)s].xyz[1];
        float a[3], b[3];
        for (int k = 0; k < 3; k++) {
          a[k] = side == 0 ? l[k] : r[k] - d[k];
          b[k] = side == 0 ? l[k] + d[k] : r[k];
        }
        tex_st(TU_pave, 0.0f, (float)s);
        layered_vertex(L, a);
        tex_st(TU_pave, 1.0f, (float)s);
        layered_vertex(L, b);
      }
      glEnd();
    }
  }

  // The surface.
  const layer_draw L{plan.has_skid, plan.has_litemap, plan.has_shadows};
  OGL_setstate(0, plan.units, 2, al, 8, 11);
  bind_layers(L.skid, L.lite, L.shad);
  int cur_tex = pol[0].tex;
  glNormal3f(0, 1, 0);

  if (!plan.is_rwy && !plan.ablnd) {
    // A paved taxiway: the image repeats every 20 m along the world's axes,
    // so all taxiways of the airport share one texture grid.
    OGL_bind(cur_tex, 0);
    glBegin(GL_QUAD_STRIP);
    for (const vec_rwy_pol_struct& e : pol)
      for (int c = 1; c >= 0; c--) {
        const float* p = e.xyz[c];
        tex_st(TU_pave, (p[0] - taxi_dx) * 0.05f, (p[2] - taxi_dz) * 0.05f);
        layered_vertex(L, p);
      }
    glEnd();
    return;
  }

  // The strip's sections are worked out in order (their coordinates run on
  // from one to the next), then drawn grouped by texture: each texture is
  // bound once a runway, and the strips of one texture go out together.
  float slo = 0.0f, shi = 1.0f, runw_t = 0.0f, runw_dt = 1.0f, skid_t = 0.0f;
  float skid_dt = plan.ablnd ? 0.025f : plan.skid_dt;
  bool in_skid = false;
  static std::vector<surface_pair> pairs;
  static std::vector<surface_run> runs;
  pairs.clear();
  runs.clear();
  runs.push_back({cur_tex, 0, 0});
  auto emit = [&](int s) {
    surface_pair e;
    e.r = pol[(size_t)s].xyz[1];
    e.l = pol[(size_t)s].xyz[0];
    e.s_r = shi, e.s_l = slo, e.t = runw_t;
    e.skid_on = in_skid;
    e.skid_t = skid_t;
    pairs.push_back(e);
  };
  for (int s = 0; s <= pol_hi; s++) {
    const int tex = pol[(size_t)s].tex;
    runw_t += runw_dt;
    if (in_skid) {
      const float use = (tex >= 64 && tex <= 143)   ? skid_dt * 0.25f
                        : (tex == 144 || tex == 145) ? skid_dt * 0.5f
                                                     : skid_dt;
      skid_t += use;
      if (skid_t > 1.0f) skid_t -= 2.0f * use;
      // the fade-out keeps the step of the station where it began
      if (skid_dt > 0.0f && s > plan.skid_fade) skid_dt = -use;
    }
    if (tex != cur_tex) {
      if (s > 0) emit(s);
      // from the first change past the centre the images are mirrored and
      // run backwards, so the far end's markings read from the far end
      if (s > pol_ctr && slo < shi) {
        std::swap(slo, shi);
        runw_dt = -runw_dt;
      }
      runs.back().end = pairs.size();
      runs.push_back({tex, pairs.size(), 0});
      if (plan.has_skid) in_skid = tex >= 60 && tex <= 163;
      cur_tex = tex;
    }
    emit(s);
  }
  runs.back().end = pairs.size();

  auto vertex = [&](const surface_pair& e, bool right) {
    tex_st(TU_pave, right ? e.s_r : e.s_l, e.t);
    if (L.skid) {
      if (e.skid_on)
        tex_st(TU_skid, right ? 1.0f : 0.0f, e.skid_t);
      else
        tex_st(TU_skid, zero_st[0], zero_st[1]);
    }
    layered_vertex(L, right ? e.r : e.l);
  };
  for (size_t k = 0; k < runs.size(); k++) {
    const int tex = runs[k].tex;
    bool first = true;
    for (size_t m = 0; m < k && first; m++) first = runs[m].tex != tex;
    if (!first) continue;  // drawn with the texture's first run
    OGL_bind(tex, 0);
    for (size_t m = k; m < runs.size(); m++) {
      if (runs[m].tex != tex) continue;
      glBegin(GL_QUAD_STRIP);
      for (size_t i = runs[m].begin; i < runs[m].end; i++) {
        vertex(pairs[i], true);
        vertex(pairs[i], false);
      }
      glEnd();
    }
  }
}
