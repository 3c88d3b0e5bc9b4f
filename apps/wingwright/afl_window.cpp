/*
 * Draws the airfoil editor's screen anew on each pass and lets the user edit the airfoil in place.
 * APPLICATION_update draws the parameter fields, holds the values to their limits, rebuilds the
 * coefficient tables after an edit, and then plots lift, drag and moment against angle with a scan
 * line and a readout. The plot shows either -20 to +20 degrees or the full circle, as
 * set.full_range says. AFL_row_x and AFL_x_row turn table rows into screen positions and back, so
 * their spans must change together.
 */
#include "apps/wingwright/afl_window.h"

#include <GL/gl.h>

#include <cmath>

#include "apps/common/hl_editor.h"
#include "apps/wingwright/set_struct.h"
#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_airfoil.h"

// Factors that bring a coefficient into the plot's -1 to +1 box: at 0.5 the box spans -2 to +2, at
// 50 it spans -0.02 to +0.02. APPLICATION_update sets them again on each pass.
float cls = 0.5f, cds = 50.0f, cms = 1.0f;
int scale_type = 0;
float scan_x = 0.0f;

namespace {

// False until a pass has put the scan line in the middle of the plot; after that it stays where
// the mouse left it.
bool scan_placed = false;

// Rows 160 to 560 are -20 to +20 degrees in tenths; the whole table is the circle.
constexpr int kRowM20 = 160, kRowP20 = 560, kRowLast = AFL_ROWS - 1;

int first_row() { return set.full_range ? 0 : kRowM20; }
int last_row() { return set.full_range ? kRowLast : kRowP20; }

// The linear map of x from a..b onto c..d, extended beyond the ends. Scaled
// before the division, so the ends of whole-number spans map exactly.
float map(float a, float b, float c, float d, float x) { return c + (x - a) * (d - c) / (b - a); }

float plot_y(float v) { return map(-1.0f, 1.0f, screen_y1, screen_y2, v); }

// The parameter fields: where they stand, what they edit and which grid
// their group labels. Label k is text entry k.
struct param_field {
  float i, j;
  float* var;
  int dig, dec, sign;
  int group;  // the scale_type an edit selects; -1 leaves it
};

// The limits every pass keeps: least drag above zero, stall angles beyond
// the linear range.
void apply_limits(airfoil_struct& a) {
  a.Dmin = fltmax2(a.Dmin, 0.0001f);
  a.Dal10 = fltmax2(a.Dal10, 0.0002f);
  // With a linear range of 10 the negative stall angle is held between -20 and -11, and the
  // positive one between 11 and 20.
  a.almin[0][0] = fltlim(a.almin[0][0], -20.0f, -(a.Llinrange + 1.0f));
  a.almax[0][0] = fltlim(a.almax[0][0], a.Llinrange + 1.0f, 20.0f);
}

// The 27 fields; true when a click changed one of them.
bool draw_fields(airfoil_struct& a) {
  // The order matters: the position of an entry is also the number of its label. These 25 use
  // labels 0 to 24 and the two stall angles below use 25 and 26, so inserting a field shifts the
  // labels after it.
  const param_field fields[] = {
      {2, 13.5f, &a.re_num[0][0], 3, 1, 0, -1},
      {2, 12.5f, &a.t_rat[0], 4, 3, 0, -1},
      {2, 11.5f, &a.mach_div[0], 4, 3, 0, -1},
      {0, 9.5f, &a.clB[0][0], 5, 4, 1, 0},
      {1, 9.5f, &a.clM[0][0], 5, 4, 0, 0},
      {2, 9.5f, &a.Llinrange, 5, 3, 0, 0},
      {3, 9.5f, &a.Lpow, 5, 4, 0, 0},
      {0, 8.5f, &a.Lstall, 5, 4, 0, 0},
      {1, 8.5f, &a.Ldrop1, 5, 4, 0, 0},
      {2, 8.5f, &a.Lpowstl, 5, 4, 0, 0},
      {3, 8.5f, &a.Ldrop2, 5, 4, 0, 0},
      {0, 6.5f, &a.Dmin, 5, 4, 0, 1},
      {1, 6.5f, &a.DminCL, 5, 4, 1, 1},
      {2, 6.5f, &a.Dal10, 5, 4, 0, 1},
      {3, 6.5f, &a.Dpow, 5, 4, 0, 1},
      {0, 5.5f, &a.Bloc, 5, 4, 1, 1},
      {1, 5.5f, &a.Bwidth, 5, 4, 0, 1},
      {2, 5.5f, &a.Bdepth, 5, 4, 0, 1},
      {3, 5.5f, &a.Bpower, 5, 4, 0, 1},
      {1, 3.5f, &a.cmal2, 5, 3, 1, 2},
      {2, 3.5f, &a.cmal3, 5, 3, 1, 2},
      {0, 2.5f, &a.cm1, 5, 4, 1, 2},
      {1, 2.5f, &a.cm2, 5, 4, 1, 2},
      {2, 2.5f, &a.cm3, 5, 4, 1, 2},
      {3, 2.5f, &a.cm4, 5, 4, 1, 2},
  };
  // Changes are collected, with no early return, because each field has to be drawn on every pass.
  bool changed = false;
  int k = 0;
  for (const param_field& f : fields) {
    if (BTN_fltij(f.i, f.j, f.var, f.dig, f.dec, f.sign, stl.text[k])) {
      changed = true;
      if (f.group >= 0) scale_type = f.group;
    }
    k++;
  }
  if (BTN_flt_rangeij(0, 1.5f, &a.almin[0][0], 5, 3, -19.999f, -10.001f, stl.text[25]))
    changed = true;
  if (BTN_flt_rangeij(3, 1.5f, &a.almax[0][0], 5, 3, 10.001f, 19.999f, stl.text[26]))
    changed = true;
  return changed;
}

// Horizontal lines of the coefficient the grid is labelled for, 40 of them
// from -1 to +1 of the box, each with its value at the left.
void draw_grid() {
  // The colours are those of the matching curves: lift, drag, moment.
  static const int grid_colour[3] = {52, 47, 54};
  const int type = intlim(scale_type, 0, 2);
  const float factor = type == 0 ? cls : (type == 1 ? cds : cms);
  const int colour = grid_colour[type];
  // The small extra at both ends keeps rounding in the repeated addition from dropping the last
  // line. For lift at 0.5 the lines run from -2 to +2 in steps of 0.1.
  const float top = 1.0f / factor + 0.00001f, step = 0.05f / factor;
  for (float c = -1.0f / factor - 0.00001f; c <= top; c += step) {
    // Zero is skipped because draw_axis draws that line. The test needs a tolerance, as the sum
    // does not land exactly on zero.
    if (std::fabs(c) < 0.0001f) continue;
    const float y = plot_y(c * factor);
    OGL_number(colour, 336.0f, y - 3.0f, c, 5, 3, 101);
    OGL_line(colour, 0.4f, screen_x1, y, screen_x2, y);
  }
}

// The zero line and a tick for every whole degree; -10, 0 and +10 stand out.
void draw_axis(float a1, float a2) {
  const float y_mid = (screen_y1 + screen_y2) * 0.5f;
  OGL_line(45, 1.0f, screen_x1, y_mid, screen_x2, y_mid);
  for (int a = (int)std::ceil(a1); a <= (int)std::floor(a2); a++) {
    const float x = map(a1, a2, screen_x1, screen_x2, (float)a);
    const bool major = a == -10 || a == 0 || a == 10;
    OGL_line(45, major ? 1.0f : 0.25f, x, y_mid - 5.0f, x, y_mid + 5.0f);
  }
}

void draw_curve(const float* table, float scale, int colour) {
  OGL_setcolorINDEX(colour, 1.0f);
  glBegin(GL_LINE_STRIP);
  // Points outside the box are dropped by elementpoint, so the strip joins the neighbours that
  // remain.
  for (int i = first_row(); i <= last_row(); i++) elementpoint(i, table[i] * scale);
  glEnd();
}

void draw_readout(const airfoil_struct& a, float a1, float a2) {
  const float angle = map(screen_x1, screen_x2, a1, a2, scan_x);
  // The angle follows the line smoothly, while the coefficients come from the table row at or
  // below it, without interpolation.
  const int row = AFL_x_row(scan_x);
  OGL_number(42, 20.0f, 55.0f, angle, 5, 2, 101);
  OGL_string(42, 20.0f, 35.0f, set.C_file, 9999.0f, 100);
  OGL_number(52, 270.0f, 55.0f, a.cl[0][0][row], 5, 4, 101);
  OGL_number(47, 270.0f, 45.0f, a.cd[0][0][row], 5, 4, 101);
  OGL_number(54, 270.0f, 35.0f, a.cm[0][0][row], 5, 4, 101);
}

}  // namespace

void AFL_window_reset() {
  scale_type = 0;
  scan_placed = false;
}

float AFL_row_x(int i) {
  const float fi = (float)i;
  // In the narrow view, rows outside 160 to 560 land beyond the box.
  if (!set.full_range) return map(kRowM20, kRowP20, screen_x1, screen_x2, fi);
  if (i < kRowM20) return map(0, kRowM20, screen_x1, screen_x_n160, fi);
  if (i < kRowP20) return map(kRowM20, kRowP20, screen_x_n160, screen_x_p160, fi);
  // Rounding could put the last row a hair past the right edge, where elementpoint would drop it.
  return fltmin2(map(kRowP20, kRowLast, screen_x_p160, screen_x2, fi), screen_x2);
}

int AFL_x_row(float x) {
  float row;
  if (!set.full_range)
    row = map(screen_x1, screen_x2, kRowM20, kRowP20, x);
  else if (x >= screen_x2)
    row = (float)kRowLast;
  else if (x < screen_x_n160)
    row = map(screen_x1, screen_x_n160, 0, kRowM20, x);
  else if (x < screen_x_p160)
    row = map(screen_x_n160, screen_x_p160, kRowM20, kRowP20, x);
  else
    row = map(screen_x_p160, screen_x2, kRowP20, kRowLast, x);
  // The fraction is cut off, and positions beyond the plot stay inside the table. In the narrow
  // view the middle of the plot is row 360, which is 0 degrees.
  return intlim((int)row, 0, kRowLast);
}

void elementpoint(int i, float v) {
  const float x = AFL_row_x(i);
  const float y = plot_y(v);
  // The box test uses window coordinates; the x offset is taken off just for the raw GL vertex.
  if (flt_box(x, y, screen_x1, screen_y1, screen_x2, screen_y2)) glVertex2f(x - mnw.x_off, y);
}

int BTN_flt_rangeij(float i, float j, float* var, int dig, int dec, float lo, float hi,
                    std::string label) {
  return BTN_flt_range(BTN_grid_x(i, dig), BTN_grid_y(j), var, dig, dec, lo, hi, label);
}

void APPLICATION_update() {
  airfoil_struct& a = veh[0].afl[0];

  const int i1 = first_row(), i2 = last_row();
  const float a1 = ret_alpha(i1), a2 = ret_alpha(i2);
  cls = 0.5f;
  // Over the full circle drag gets the same scale as lift, since the narrow view's 0.02 would be
  // far too small a span.
  cds = set.full_range ? 0.5f : 50.0f;
  cms = 1.0f;

  OGL_plot_background();
  BTN_fillwin(0, 19);
  BTN_frame2(15, 10.0f, 10.0f, 306.0f, 66.0f, "");
  BTN_frame2(15, 326.0f, 10.0f, 688.0f, 730.0f, "");

  const bool changed = draw_fields(a);
  // Limits come after the fields and before the rebuild, so the tables are never made from a value
  // just typed out of range.
  apply_limits(a);
  if (mnw.mouse_clicked && changed) {
    gen_cl_cd_cm(&a, 0, 0);
    set.airfoil_mod = 1;
  }

  if (!scan_placed) {
    scan_x = (screen_x1 + screen_x2) * 0.5f;
    scan_placed = true;
  }
  // Outside the plot the mouse leaves the line where it was, so the readout holds while fields are
  // edited.
  if (flt_box(mnw.mx, mnw.my, screen_x1, screen_y1, screen_x2, screen_y2)) scan_x = mnw.mx;
  OGL_line(45, 1.0f, scan_x, screen_y1, scan_x, screen_y2);

  draw_grid();
  draw_axis(a1, a2);

  OGL_setstate(1, 0, 3, 5, 9, 11);
  draw_curve(a.cl[0][0], cls, 52);
  draw_curve(a.cd[0][0], cds, 47);
  draw_curve(a.cm[0][0], cms, 54);

  draw_readout(a, a1, a2);
}
