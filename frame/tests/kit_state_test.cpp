// The drawing kit's own record of the OpenGL state: it matches OpenGL after
// whole passes of widgets, and a change made behind its back is honoured
// once announced.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "frame/tests/gl_record.h"
#include "frame/tests/widget_gallery.h"
#include "platform/hl_types.h"

namespace {

TEST(KitState, RecordMatchesOpenGLOverGalleryPasses) {
  NEED_GALLERY();
  gallery::set_page(gallery::full_page);
  for (int k = 0; k < 3; k++) {
    gallery::pass();
    EXPECT_EQ(OGL_state_check(), "") << "pass " << k;
  }
  // Hovering and pressing draw other art and help balloons.
  gallery::move_to(300.0f, 400.0f);
  gallery::click(120.0f, 600.0f);
  EXPECT_EQ(OGL_state_check(), "");
  gallery::set_page(nullptr);
}

TEST(KitState, ChangeMadeOutsideTheKitIsHonouredOnceAnnounced) {
  NEED_WINDOW();
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_bind(468, 0);
  ASSERT_EQ(OGL_state_check(), "");

  // Behind the kit's back: blending, texturing, depth writes and the binding.
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glDepthMask(GL_TRUE);
  glBindTexture(GL_TEXTURE_2D, 478);
  const std::string drift = OGL_state_check();
  for (const char* part : {"blending", "texturing on unit 0", "depth writes", "texture on unit 0"})
    EXPECT_NE(drift.find(part), std::string::npos) << part << " in: " << drift;

  OGL_state_changed();
  EXPECT_EQ(OGL_state_check(), "");  // nothing known, nothing wrong
  gl_record::start();
  OGL_setstate(1, 1, 3, 5, 9, 11);
  OGL_bind(468, 0);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  GLboolean mask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_EQ(mask, GL_FALSE);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 468);
  EXPECT_EQ(gl_record::got().binds, 1);
  EXPECT_EQ(OGL_state_check(), "");

  // A second texture unit turned off behind the kit's back comes back too.
  if (ren.num_tex_units >= 2) {
    OGL_setstate(1, 2, 3, 4, 9, 11);
    ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + 1);
    glDisable(GL_TEXTURE_2D);
    ogl_ext::glActiveTextureARB(OGL_TEXTURE0);
    EXPECT_NE(OGL_state_check().find("texturing on unit 1"), std::string::npos);
    OGL_state_changed();
    OGL_setstate(1, 2, 3, 4, 9, 11);
    EXPECT_EQ(OGL_state_check(), "");
    ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + 1);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    ogl_ext::glActiveTextureARB(OGL_TEXTURE0);
    OGL_setstate(1, 1, 3, 4, 9, 11);
  }
}

}  // namespace
