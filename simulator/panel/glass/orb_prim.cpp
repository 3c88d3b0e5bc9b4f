// The orbiter's primary flight display: five moving tapes (angle of attack,
// indicated airspeed, vertical speed, altitude and deceleration), each with
// its label, unit and a three-place read-out.
#include "frame/hl_graph.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/panel/glass/entry.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"

namespace {

struct tape_block {
  float x, y;  // the block's origin
  const char* label;
  float label_x;
  const char* unit;
  float unit_x;
  int decimals;
  // What the tape service is given.
  float x_num;
  int dig;
  float sma_tic;
  int big_tic, num_mod;
  float pix_per_unit;
  int dir;  // 1: nothing shown below 0
};

constexpr float top_row_y = 70.0f, bot_row_y = -70.0f;
constexpr float tape_y_label = 60.0f, tape_y_number = 56.0f, tape_y_units = -64.0f;

constexpr tape_block blocks[5] = {
    {-100, top_row_y, "ALPH", -12, "deg", -9, 1, 3, 2, 1.0f, 5, 5, 5.0f, 2},
    {-70, top_row_y, "KIAS", -12, "kt", -6, 0, -1, 3, 5.0f, 10, 10, 2.0f, 1},
    {70, top_row_y, "VERT", -12, "ft-s", -12, 0, -9, 5, 1.0f, 10, 10, 5.0f, 2},
    {100, top_row_y, "ALT", -9, "k-ft", -12, 0, -13, 6, 1.0f, 2, 2, 10.0f, 1},
    {-100, bot_row_y, "DEC", -9, "ftss", -12, 1, -1, 3, 1.0f, 5, 5, 5.0f, 2},
};

// The slot origin back where the walk put it on every way out, an alert
// that unwinds included.
struct origin_kept {
  float x = mnw.win_x, y = mnw.win_y;
  ~origin_kept() {
    mnw.win_x = x;
    mnw.win_y = y;
  }
};

}  // namespace

void update_orb_prim() {
  const origin_kept origin;
  const flt_struct& f = flt[0];
  // The angle of attack fades out below 1 m/s, where it means nothing.
  const float values[5] = {
      finite_or_zero(f.alpha) * fltlim(finite_or_zero(f.V_msc), 0.0f, 1.0f),
      finite_or_zero(f.v_ind_kts),
      finite_or_zero(f.vvi_ind_fpm) / 60.0f,
      finite_or_zero(f.h_ind_ft) * 0.001f,
      -finite_or_zero(f.g_axil) * con.g * con.mtrstoft,
  };
  const float s = ins_size;
  for (int k = 0; k < 5; k++) {
    const tape_block& b = blocks[k];
    mnw.win_x = origin.x + b.x * s;
    mnw.win_y = origin.y + b.y * s;
    OGL_fillrect(63, 1.0f, -12.0f * s, -50.0f * s, 24.0f * s, 100.0f * s);
    plot_clear_tape(b.x_num, 8.0f, 0.0f, 50.0f, values[k], b.dig, b.sma_tic, b.big_tic, b.num_mod,
                    b.pix_per_unit, b.dir);
    TEXT_plot_string(b.label_x, tape_y_label, b.label, 0.0f);
    TEXT_plot_string(b.unit_x, tape_y_units, b.unit, 0.0f);
    // Hundreds, tens and units (or tens, units, point and tenths) of the
    // magnitude in rows 2, 1 and 0, leading zeros blank, a minus one cell
    // left; more places than three show their last three.
    NUM_plot_number(-9.0f, tape_y_number, values[k], 3, b.decimals, 0);
  }
}
