#include "frame/hl_graph.h"

#include "platform/hl_types.h"
#include "platform/linux/os.h"

int o_tex[4] = {-1, -1, -1, -1};

namespace ogl_ext {
PFN_ActiveTexture glActiveTextureARB = nullptr;
PFN_MultiTexCoord2f glMultiTexCoord2fARB = nullptr;
PFN_MultiTexCoord2fv glMultiTexCoord2fvARB = nullptr;
}  // namespace ogl_ext

namespace {

constexpr GLenum TEXTURE0 = 0x84C0;  // GL_TEXTURE0_ARB

void select_unit(int unit) {
  if (ogl_ext::glActiveTextureARB) ogl_ext::glActiveTextureARB(TEXTURE0 + unit);
}

// The simulator's alpha factor and night vision; the other programs have neither.
void set_color(float r, float g, float b, float a, bool always_alpha) {
  if (hl_program == PROGRAM_SIMULATOR) {
    a *= ren.current_alpha;
    if (ren.night_vision_on) {
      float v = r + g + b;
      g = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
      r = b = 0.0f;
    }
  }
  if (!always_alpha && a > 0.99)
    glColor4f(r, g, b, 1.0f);
  else
    glColor4f(r, g, b, a);
}

}  // namespace

void OGL_assigncolor(int index, float r, float g, float b) {
  if (index < 0 || index > 93) return;
  col_rgb[index][0] = r;
  col_rgb[index][1] = g;
  col_rgb[index][2] = b;
}

void OGL_setcolorINDEX(int index, float a) {
  if (index < 0 || index > 93) return;
  float r = col_rgb[index][0], g = col_rgb[index][1], b = col_rgb[index][2];
  if (index <= 40) {
    r *= r_manual_lighting;
    g *= g_manual_lighting;
    b *= b_manual_lighting;
  }
  set_color(r, g, b, a, false);
}

void OGL_setcolorRGBA(float r, float g, float b, float a, int is_light) {
  if (!is_light) {
    r *= r_manual_lighting;
    g *= g_manual_lighting;
    b *= b_manual_lighting;
  }
  set_color(r, g, b, a, true);
}

void OGL_setstate(int fog, int tex, int lit, int al, int deR, int deW) {
  bool fog_on = glIsEnabled(GL_FOG);
  bool tex_on = glIsEnabled(GL_TEXTURE_2D);
  bool lit_on = glIsEnabled(GL_LIGHTING);
  bool dep_on = glIsEnabled(GL_DEPTH_TEST);
  bool bln_on = glIsEnabled(GL_BLEND);
  bool alp_on = glIsEnabled(GL_ALPHA_TEST);
  int tex_now = tex_on ? num_texes : 0;
  int lit_now = lit_on ? 2 : 3;
  int dep_now = dep_on ? 8 : 9;

  if (!fog_on && fog == 0) glEnable(GL_FOG);
  if (fog_on && fog != 0) glDisable(GL_FOG);
  if (tex != tex_now) {
    if (tex >= 1)
      glEnable(GL_TEXTURE_2D);
    else
      glDisable(GL_TEXTURE_2D);
  }
  if (lit != lit_now) {
    if (lit == 2) {
      glEnable(GL_LIGHTING);
      glEnable(GL_LIGHT0);
    } else {
      glDisable(GL_LIGHTING);
      glDisable(GL_LIGHT0);
    }
  }
  if (deR != dep_now) {
    if (deR == 8)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(deW == 10 ? GL_TRUE : GL_FALSE);
  if (al >= 4 && al <= 7) {
    bool want_bln = (al == 5 || al == 7), want_alp = (al == 6 || al == 7);
    if (want_bln != bln_on) {
      if (want_bln)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    if (want_alp != alp_on) {
      if (want_alp)
        glEnable(GL_ALPHA_TEST);
      else
        glDisable(GL_ALPHA_TEST);
    }
  }
  if (tex != tex_now) {
    num_texes = tex < 0 ? 0 : (tex > ren.num_tex_units ? ren.num_tex_units : tex);
    if ((tex > 1 || tex_now > 1) && ogl_ext::glActiveTextureARB) {
      for (int k = 0; k < 4 && k < ren.num_tex_units; k++) {
        if (k < tex) {
          select_unit(k);
          glEnable(GL_TEXTURE_2D);
        }
        if (k < tex_now && k >= tex) {
          select_unit(k);
          glDisable(GL_TEXTURE_2D);
        }
      }
      select_unit(0);
    }
  }
  OGL_setcolorINDEX(45, 1.0f);
}

void OGL_bind(int tex, int unit) {
  if (unit < 0 || unit > 3 || o_tex[unit] == tex) return;
  o_tex[unit] = tex;
  if (num_texes == 1 || unit == 0 || !ogl_ext::glActiveTextureARB) {
    glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
    return;
  }
  select_unit(unit);
  glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
  select_unit(0);
}

void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                  float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                  float zoom) {
  if (dims == 2) {
    rat_x1 = mnw.x1_pix;
    rat_y1 = mnw.y1_pix;
    rat_x2 = mnw.x2_pix;
    rat_y2 = mnw.y2_pix;
    pix_x1 = 0.0f;
    pix_y1 = 0.0f;
    pix_x2 = (float)mnw.x_res_now;
    pix_y2 = (float)mnw.y_res_now;
  } else if (dims == 3) {
    rat_x1 *= near_clip;
    rat_y1 *= near_clip;
    rat_x2 *= near_clip;
    rat_y2 *= near_clip;
    pix_x1 = (pix_x1 + mnw.x_off) * mnw.xy_scale;
    pix_x2 = (pix_x2 + mnw.x_off) * mnw.xy_scale;
    pix_y1 *= mnw.xy_scale;
    pix_y2 *= mnw.xy_scale;
  }
  float dx = pix_x2 - pix_x1, dy = pix_y2 - pix_y1;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (dims == 2) {
    glOrtho(rat_x1 / zoom, rat_x2 / zoom, rat_y1 / zoom, rat_y2 / zoom, -1.0, 1.0);
  } else if (dims == 3 && dx != 0.0f) {
    glFrustum(rat_x1 / zoom, rat_x2 / zoom, rat_y1 * dy / dx / zoom, rat_y2 * dy / dx / zoom,
              near_clip, far_clip);
  }
  glViewport((GLint)pix_x1, (GLint)pix_y1, (GLsizei)dx, (GLsizei)dy);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void OGL_sbuf() {
  OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
  OS_swap_window();
}

void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy) {
  OGL_setstate(1, 0, 3, 5, 9, 11);
  OGL_setcolorINDEX(color, alpha);
  x += mnw.win_x;
  y += mnw.win_y;
  glBegin(GL_QUADS);
  glVertex2f(x, y);
  glVertex2f(x, y + dy);
  glVertex2f(x + dx, y + dy);
  glVertex2f(x + dx, y);
  glEnd();
}

void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2,
                float y2, float s2, float t2, float x3, float y3, float s3, float t3, float x4,
                float y4, float s4, float t4, int num_tex, int alB) {
  OGL_setstate(1, num_tex, 3, alB, 9, 11);
  OGL_setcolorINDEX(col, alp);
  if (tex > 0) OGL_bind(tex, 0);
  float wx = mnw.win_x, wy = mnw.win_y;
  glBegin(GL_QUADS);
  glTexCoord2f(s1, t1);
  glVertex2f(x1 + wx, y1 + wy);
  glTexCoord2f(s2, t2);
  glVertex2f(x2 + wx, y2 + wy);
  glTexCoord2f(s3, t3);
  glVertex2f(x3 + wx, y3 + wy);
  glTexCoord2f(s4, t4);
  glVertex2f(x4 + wx, y4 + wy);
  glEnd();
}

// The bitmap font arrives with the text module; until then text is not drawn.
void OGL_string(int, float, float, const std::string&, float, int) {}

// Until the background texture exists, the whole window takes the colour of
// the window margins.
void OGL_plot_background() {
  OGL_setstate(1, 0, 3, 4, 9, 11);
  OGL_setcolorINDEX(30, 1.0f);
  glBegin(GL_QUADS);
  glVertex2f(mnw.x1_pix, mnw.y1_pix);
  glVertex2f(mnw.x1_pix, mnw.y2_pix);
  glVertex2f(mnw.x2_pix, mnw.y2_pix);
  glVertex2f(mnw.x2_pix, mnw.y1_pix);
  glEnd();
}
