// Sun, moon, the time-of-day colours and the sky's drawing.
#include "simulator/render/sky.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_rand.h"
#include "platform/hl_types.h"
#include "simulator/flight/axis_shift.h"
#include "simulator/render/world_rendering.h"

// Places the sun and moon, mixes the light, fog and sky colours for the hour and weather, and
// draws the sky with fixed-function GL. The order matters: sky_compute_positions leaves the
// bodies' angles and shares in sky_pos, sky_compute_colors reads them to fill the colours in ren
// and the texels of ren.sky_256, inc_colors may then tint that result, and sky_draw uploads the
// texels and draws from both. The meteor and the aurora ribbons are kept between passes and move
// on only when sky_draw draws them, until sky_reset_state puts them back.
sky_positions sky_pos;
// Shares of the five table sets, in the tables' order: 0 what is left over, 1 cloud of type 2, 2
// poor visibility, 3 the high view, 4 cloud of type 5.
float sky_cond_weight[5];
// No meteor burns at the start.
constexpr sky_meteor_state kNoMeteor = {0, 0, 0, 0, 2.0f};
// A burn time of 2 is the limit sky_draw tests against, so nothing is drawn until sky_meteor_step
// sets it back to 0.
sky_meteor_state sky_meteor = kNoMeteor;
// Ribbons split in the middle, the first and third shown at the start.
constexpr aurora_ribbon start_ribbon(int k) {
  return {0, 0, 0.5f, k % 2 == 0 ? 1.0f : 0.0f, 0, 0, 0, 0, 0, 0, 0, 0};
}
aurora_ribbon sky_aurora[4] = {start_ribbon(0), start_ribbon(1), start_ribbon(2), start_ribbon(3)};
// While false, the ribbons' sizes are still 0; draw_aurora gives them their starting width and
// height on its first call and sets this.
bool sky_aurora_started = false;

namespace {

constexpr float DEG = (float)(M_PI / 180.0);
constexpr float dis_to_sun = 1759.4f;
constexpr float day_center_fall = 262.0f, day_center_spring = 80.0f;
// Half-sizes of the sun's and the moon's quads, as fractions of their distance, so their apparent
// size holds if dis_to_sun changes.
const float sm_dx[2] = {0.04f * dis_to_sun, 0.02f * dis_to_sun};

float lim(float x, float lo, float hi) {
  if (!(x == x)) return lo;  // a non-finite value keeps the indices in range
  return x < lo ? lo : (x > hi ? hi : x);
}
// Taking off whole turns with floor also handles negative angles: -30 gives -30 + 360 = 330. A
// non-finite angle becomes 0.
float wrap360(float x) { return std::isfinite(x) ? x - 360.0f * std::floor(x / 360.0f) : 0.0f; }
// Into -180..180, for differences of heading: 190 goes to 370, then 10, then -170. A non-finite
// input comes out as -180.
float wrap180(float x) { return wrap360(x + 180.0f) - 180.0f; }

// A uniform draw in 0..1 from the program's generator.
float rnd() { return (float)HL_rand() / (float)HL_RAND_MAX; }

// Turns the sun's elevation into two neighbouring table indices and their blend ratios, which add
// up to 1. The tables run through the day: -10 to 6 degrees rising fills the first half, 6 to -10
// setting the second. Since the same elevation occurs twice a day, the local clock picks the half.
// Above about 6 degrees both halves are held at midday, so the switch at 12:00 makes no jump.
void time_index(int* ind1, int* ind2, float* rat1, float* rat2, float the, float factor,
                float morning_max, float noon_base, float after_max, float midday) {
  const float morning = lim((the + 10.0f) * factor, 0.0f, morning_max);
  const float afternoon = lim(noon_base + (6.0f - the) * factor, noon_base, after_max);
  const float indf =
      (mnw.locl_time / 3600.0f < 12.0f) ? fltmin2(morning, midday) : fltmax2(afternoon, midday);
  *ind1 = (int)indf;
  *ind2 = *ind1 + 1;
  *rat2 = indf - (float)*ind1;
  *rat1 = (float)*ind2 - indf;
}

}  // namespace

void get_time_pixels(int* ind1, int* ind2, float* rat1, float* rat2, float the) {
  // The factor spreads 16 degrees over 255.99 entries. A morning sun at -2 gives 8 * 15.999375 =
  // 127.995: entries 127 and 128 with ratios 0.005 and 0.995. The ceiling of 510.99 keeps the
  // second index at 511, the last of 512.
  time_index(ind1, ind2, rat1, rat2, the, 15.999375f, 255.99f, 255.0f, 510.99f, 255.5f);
}

void get_time_frames(int* ind1, int* ind2, float* rat1, float* rat2, float the) {
  // The same walk over 16 sky frames: the ceiling of 14.99 gives frames 14 and 15 at the latest.
  time_index(ind1, ind2, rat1, rat2, the, 0.499375f, 7.99f, 7.0f, 14.99f, 7.5f);
}

void sky_compute_positions(float view_sig_earth_rat) {
  sky_positions& s = sky_pos;
  const float date = (float)mnw.locl_date_jan1;
  // Solar time at the aircraft's own longitude, 15 degrees to the hour; unlike the clock time used
  // in time_index it knows no time zones.
  s.hours = fltwrap(mnw.zulu_time / 3600.0f + (float)flt[0].dob_lon / 360.0f * 24.0f, 0.0f, 24.0f);
  const float into_cycle = fltwrap(date - day_center_fall, 0.0f, 360.0f);
  // Positive here means south: the sine starts rising at day 262, and a positive value lowers the
  // noon sun at northern latitudes in the formula for y below.
  s.declination_deg = 23.5f * std::sin(2.0f * (float)M_PI * into_cycle / 360.0f);
  const float since_spring = fltwrap(date - day_center_spring, 0.0f, 360.0f);
  // The stars gain 24/365 of an hour on the sun each day. The sum may pass 24, which does no harm
  // as it is only used as a rotation angle.
  s.side_time_hrs = since_spring * 24.0f / 365.0f + s.hours;
  // The phase runs 0..1 through each lunation: new at 0, full at 0.5, so the
  // full moon stands opposite the sun and the phase never jumps overnight.
  const float phase = date / 29.5306f;
  s.phase_fraction = phase - std::floor(phase);
  // Rounds the phase to one of 23 pictures, 228 to 250: full moon, 0.5, gives (int)11.5 = 11 and
  // so texture 239.
  s.moon_tex = 228 + intlim((int)(22.0f * s.phase_fraction + 0.5f), 0, 22);
  // 1 at full moon, falling to 0.5 at new moon, never to 0.
  s.moon_brt = 1.0f - std::fabs(s.phase_fraction - 0.5f);
  const float hours_from_full = (s.phase_fraction - 0.5f) * 24.0f;

  // Hour angles, 0 when the body is highest. The sun's is 0 at 12 hours; the full moon's is 0 at 0
  // hours, and the new moon's equals the sun's.
  const float A[2] = {wrap180((s.hours - 12.0f) / 24.0f * 360.0f),
                      wrap180((s.hours + hours_from_full) / 24.0f * 360.0f)};
  for (int i = 0; i < 2; i++) {
    // The moon is given the sun's declination, so the two differ only in hour angle.
    const float L = (float)flt[0].dob_lat * DEG, D = s.declination_deg * DEG, a = A[i] * DEG;
    // Unit vector to the body, x east, y up, z south. At latitude 45, declination 0 and hour angle
    // 0 it is (0, 0.707, 0.707), which gives heading 180 and elevation 45.
    const float x = -std::cos(D) * std::sin(a);
    const float y = std::cos(D) * std::cos(a) * std::cos(L) - std::sin(D) * std::sin(L);
    const float z = std::sin(D) * std::cos(L) + std::cos(D) * std::cos(a) * std::sin(L);
    s.lat[i] = (float)flt[0].dob_lat;
    s.azi[i] = A[i];
    s.dec[i] = s.declination_deg;
    s.psi[i] = wrap360(std::atan2(x, -z) / DEG);
    s.the[i] = std::atan2(y, std::sqrt(x * x + z * z)) / DEG;
  }
  // The sun supplies the light down to 10 degrees below the horizon and the moon takes over fully
  // at 15 below.
  s.sun_use_rat = interp(-10.0f, 1.0f, -15.0f, 0.0f, s.the[0], 0);
  // As view_sig_earth_rat falls to 0 the sun's share rises to 1, whatever its elevation here.
  s.sun_use_rat = interp(1.0f, s.sun_use_rat, 0.0f, 1.0f, view_sig_earth_rat, 0);
  s.moon_use_rat = 1.0f - s.sun_use_rat;
  float* arrs[5] = {s.lat, s.azi, s.dec, s.psi, s.the};
  // Entry 2 of each array is the blended light source. It needs the shares, so it comes after
  // them, and the sines and cosines below are taken from it.
  for (float* a : arrs) a[2] = a[0] * s.sun_use_rat + a[1] * s.moon_use_rat;
  ren.sin_azi_any = std::sin(s.azi[2] * DEG);
  ren.cos_azi_any = std::cos(s.azi[2] * DEG);
  ren.sin_dec_any = std::sin(s.dec[2] * DEG);
  ren.cos_dec_any = std::cos(s.dec[2] * DEG);
  // East and south parts of the unit vector to the sun itself, index 0, not to the blend.
  ren.lgt_dx_by_dy = std::sin(s.psi[0] * DEG) * std::cos(s.the[0] * DEG);
  ren.lgt_dz_by_dy = -std::cos(s.psi[0] * DEG) * std::cos(s.the[0] * DEG);
}

// Needs this pass's sky_pos. First come the weights of the five conditions, then the single
// colours, then the sky's texels, which use the finished fog colour.
void sky_compute_colors(float view_sig_earth_rat, float view_sig_planet_rat, float vis_nm) {
  const float E = ren.view_ele;
  const float h = interp(0.25f, 1.0f, 0.5f, 0.0f, view_sig_earth_rat, 0);
  const float f = interp(5.0f, 1.0f, 10.0f, 0.0f, vis_nm, 0);
  float m = 0.0f, o = 0.0f;
  // Each cloud share fades with the eye's height through the layer's top. When both layers are of
  // the same type, the second one's value replaces the first's.
  for (int l = 0; l < 2; l++) {
    if (atm.cld_type[l] == 2)
      m = interp(atm.tops_h_MSL[l] + 100.0f, 0.0f, atm.base_h_MSL[l] - 100.0f, 1.0f, E, 0);
    if (atm.cld_type[l] == 5)
      o = interp(atm.tops_h_MSL[l] + 182.88f, 0.0f, atm.tops_h_MSL[l], 1.0f, E, 0);
  }
  float* w = sky_cond_weight;
  // Each condition takes its share from what the stronger ones leave, in the order type 5 cloud,
  // visibility, type 2 cloud, height, so the five add up to 1. With m = 0.5, f = 0.2 and h = o = 0
  // they are 0.4, 0.4, 0.2, 0 and 0.
  w[0] = (1 - h) * (1 - m) * (1 - o) * (1 - f);
  w[1] = m * (1 - o) * (1 - f);
  w[2] = f * (1 - o);
  w[3] = h * (1 - m) * (1 - o) * (1 - f);
  w[4] = o;

  const float the_sun = sky_pos.the[0];
  int p1, p2, f1, f2;
  float pr1, pr2, fr1, fr2;
  get_time_pixels(&p1, &p2, &pr1, &pr2, the_sun);
  get_time_frames(&f1, &f2, &fr1, &fr2, the_sun);
  const float del_psi = wrap180(ren.final_psi - sky_pos.psi[0]);
  // The 64 columns go round the horizon relative to the sun, which lies at column 32.
  float pix = (del_psi / 360.0f + 0.5f) * 64.0f;
  pix = lim(pix - 64.0f * std::floor(pix / 64.0f), 0.0f, 63.999f);
  // The second column wraps round: pix = 63.7 blends column 63 at 0.3 with column 0 at 0.7.
  // Holding pix below 64 keeps the first index inside the table.
  const int c1 = (int)pix, c2 = ((int)(pix + 1.0f)) % 64;
  const float cr2 = pix - (float)c1, cr1 = 1.0f - cr2;

  // One channel of a colour table, blended between the two times of day and summed over the five
  // weighted conditions.
  auto T = [&](float (*X)[512][3], int c) {
    float sum = 0.0f;
    for (int k = 0; k < 5; k++) sum += w[k] * (pr1 * X[k][p1][c] + pr2 * X[k][p2][c]);
    return sum;
  };
  // The moon's light is scaled by its phase here, so the dimming further down leaves lgt_amb and
  // lgt_dir out.
  const float sun = sky_pos.sun_use_rat, moon = sky_pos.moon_use_rat * sky_pos.moon_brt;
  for (int c = 0; c < 3; c++) {
    ren.lgt_amb[c] = lim(T(ren.raw_sun_amb, c) * sun + T(ren.raw_mon_amb, c) * moon, 0, 1);
    ren.lgt_dir[c] = lim(T(ren.raw_sun_dir, c) * sun + T(ren.raw_mon_dir, c) * moon, 0, 1);
    ren.sun_rgb[c] = lim(T(ren.raw_sun_rgb, c), 0, 1);
    ren.mon_rgb[c] = lim(T(ren.raw_mon_rgb, c), 0, 1);
    ren.wat_rgb[c] = lim(T(ren.raw_wat_rgb, c), 0, 1);
    ren.cld_drk[c] = lim(T(ren.raw_cld_drk, c), 0, 1);
    ren.cld_lgt[c] = lim(T(ren.raw_cld_lgt, c), 0, 1);
    float fog = 0.0f;
    for (int k = 0; k < 5; k++) {
      // Row 0 is the sky at the horizon, so the fog takes the colour of the horizon in the
      // direction of view and far scenery fades into it.
      const auto H = [&](int n) {
        return cr1 * ren.raw_sky_256[k][n][c1][0][c] + cr2 * ren.raw_sky_256[k][n][c2][0][c];
      };
      fog += w[k] * (fr1 * H(f1) + fr2 * H(f2));
    }
    ren.fog_rgb[c] = lim(fog / 255.0f, 0, 1);
  }
  // Dims the water, clouds and fog for a moonlit sky: no change while the sun has the full share,
  // down to moon_brt when the moon has it.
  const float s = interp(0.0f, 1.0f, 1.0f, sky_pos.moon_brt, sky_pos.moon_use_rat, 0);
  for (int c = 0; c < 3; c++) {
    ren.wat_rgb[c] *= s;
    ren.cld_drk[c] *= s;
    ren.cld_lgt[c] *= s;
    ren.fog_rgb[c] *= s;
  }
  const float socked = interp(1.0f, 1.0f, 5.0f, 0.0f, vis_nm, 0);
  // Both fade the sky to black as view_sig_planet_rat falls to 0. The top starts at 0.35 and the
  // horizon only at 0.15, so the zenith darkens first.
  const float top = interp(0.0f, 0.0f, 0.35f, 1.0f, view_sig_planet_rat, 0);
  const float bot = interp(0.0f, 0.0f, 0.15f, 1.0f, view_sig_planet_rat, 0);
  // Each texel's sum over the conditions, added up in the conditions' order
  // as always; the texels are walked all together for each condition, in
  // the order the tables hold them (column, row, channel), so that the work
  // runs along memory and on vector registers.
  // A condition of weight 0 adds nothing to any sum while the frames' ratios
  // are finite (no term is negative), so it is left out: most skies have
  // two or three conditions.
  constexpr int kTexels = 64 * 16 * 3;
  float sums[kTexels];
  const bool finite_ratios = std::isfinite(fr1) && std::isfinite(fr2);
  bool started = false;
  for (int k = 0; k < 5; k++) {
    const float wk = w[k];
    if (wk == 0.0f && finite_ratios) continue;
    const unsigned char* a = &ren.raw_sky_256[k][f1][0][0][0];
    const unsigned char* b = &ren.raw_sky_256[k][f2][0][0][0];
    if (!started)
      for (int e = 0; e < kTexels; e++) sums[e] = 0.0f + wk * (fr1 * (float)a[e] + fr2 * (float)b[e]);
    else
      for (int e = 0; e < kTexels; e++) sums[e] += wk * (fr1 * (float)a[e] + fr2 * (float)b[e]);
    started = true;
  }
  // With no condition added the array was never written, so it must be cleared before it is read.
  if (!started)
    for (float& sum : sums) sum = 0.0f;
  const float clear = 1.0f - socked;
  float fog[3];
  for (int c = 0; c < 3; c++) fog[c] = 255.0f * socked * ren.fog_rgb[c];
  for (int j = 0; j < 16; j++) {
    const float r = interp(15.0f, top, 0.0f, bot, (float)j, 0);
    for (int i = 0; i < 64; i++)
      for (int c = 0; c < 3; c++) {
        // The tables run column by column, while the texture wants rows, so the index is turned
        // round here. Thick weather pulls the texel towards the fog colour.
        const float v = r * (fog[c] + clear * sums[(i * 16 + j) * 3 + c]);
        // Held to 0..255, a non-finite value taken as 0, without branches.
        const float above = v > 0.0f ? v : 0.0f;
        ren.sky_256[j][i][c] = (unsigned char)(above < 255.0f ? above : 255.0f);
      }
  }
}

void inc_colors(float r, float g, float b, int is_nite_vis) {
  const float opacity = interp(0.0f, 1.0f, 7.0f * con.nmtomtrs, 0.0f, atm.vis_sky, 0);
  const float d[3] = {r, g, b};
  for (int c = 0; c < 3; c++) {
    float* all[] = {ren.lgt_amb, ren.lgt_dir, ren.wat_rgb, ren.sun_rgb, ren.mon_rgb, ren.cld_drk, ren.cld_lgt};
    // The order of the list matters: without night vision only its first three, the two lights and
    // the water, are tinted.
    for (int n = 0; n < (is_nite_vis ? 7 : 3); n++) all[n][c] = lim(all[n][c] + d[c], 0, 1);
    ren.fog_rgb[c] = lim(ren.fog_rgb[c] + d[c] * opacity, 0, 1);
  }
  for (int j = 0; j < 16; j++)
    for (int i = 0; i < 64; i++)
      for (int c = 0; c < 3; c++)
        ren.sky_256[j][i][c] =
            (unsigned char)(lim(ren.sky_256[j][i][c] / 255.0f + d[c] * opacity, 0, 1) * 255.0f);
}

namespace {

// A vertex of the dome or band at elevation the_ref (degrees) on the left
// (side +1) or right (side -1) edge of the view.
void arch_vertex(float rad, float lat_rat, float the_ref, float the_os, int side) {
  // Built for a view to the north, then turned about the vertical to the view's heading. With
  // heading, elevation and offset all 0, side +1 gives (rad * lat_rat, 0, -rad).
  const float dx = rad * lat_rat * side;
  const float dy = rad * std::sin((the_ref - the_os) * DEG);
  const float dz = -rad * std::cos((the_ref - the_os) * DEG);
  const float c = ren.cos_final_psi, s = ren.sin_final_psi;
  glVertex3f(dx * c - dz * s, dy, dz * c + dx * s);
}

// A quad of half-size w, h about the origin in the kit's 2-D quad form, at
// colour entry `col` (above 40: a light, not dimmed by the manual lighting;
// green under night vision).
void textured_quad(int tex, int col, float alpha, float w, float h, float s1, float t1, float s2,
                   float t2) {
  OGL_2dquad_state(tex, col, alpha, 1, 5);
  glBegin(GL_QUADS);
  glTexCoord2f(s1, t1);
  glVertex3f(-w, -h, 0);
  glTexCoord2f(s1, t2);
  glVertex3f(-w, h, 0);
  glTexCoord2f(s2, t2);
  glVertex3f(w, h, 0);
  glTexCoord2f(s2, t1);
  glVertex3f(w, -h, 0);
  glEnd();
}

// Turns the view-turned, eye-centred frame into the celestial frame at the
// aircraft: the view's attitude undone, then redone in the aircraft's own
// level frame (the region frame's axes lean by the aircraft's distance from
// the region's centre), then tilted by the latitude.
void celestial_rotations() {
  float q_view[4], shift[4];
  init_quaternion(ren.basic_psi, ren.basic_the, ren.basic_phi, q_view);
  axis_shift_to_quat((float)(hl_ref_lat() - flt[0].dob_lat), (float)(hl_ref_lon() - flt[0].dob_lon), shift);
  // Negating the vector part of a unit quaternion inverts it, so the product below takes the
  // region's lean out of the view's attitude.
  shift[1] = -shift[1];
  shift[2] = -shift[2];
  shift[3] = -shift[3];
  float q[4], psi_loc, the_loc, phi_loc;
  mul_quat(shift, q_view, q);
  quat_to_euler(q, &psi_loc, &the_loc, &phi_loc);
  // GL multiplies on the right, so the three view angles are undone in the reverse of the order in
  // which the local ones are then applied.
  glRotatef(-ren.basic_psi, 0, 1, 0);
  glRotatef(-ren.basic_the, -1, 0, 0);
  glRotatef(-ren.basic_phi, 0, 0, 1);
  glRotatef(phi_loc, 0, 0, 1);
  glRotatef(the_loc, -1, 0, 0);
  glRotatef(psi_loc, 0, 1, 0);
  // Leaves the -z axis on the celestial pole: at latitude 40 it points 40 degrees above north.
  // Turns about z then carry the sky round.
  glRotatef((float)flt[0].dob_lat, 1, 0, 0);
}

// The meteor's streak, given in window pixels: drawn over the window's
// pixel rectangle so that it lies where its pixels say, whatever the view.
void draw_meteor() {
  const sky_meteor_state& m = sky_meteor;
  // An empty rectangle would also make glOrtho fail with an error and leave the identity
  // projection.
  if (!(mnw.x2_pix > mnw.x1_pix && mnw.y2_pix > mnw.y1_pix)) return;  // no window yet
  OGL_setstate(1, 0, 3, 4, 9, 0);
  // A shooting star shines by its own light, like the stars around it: the
  // scene's dim night lighting would leave it all but black.
  OGL_setcolorRGBA(1, 1, 1, 1, 1);
  // Both matrices are saved and restored, and model-view is made current again, since the caller
  // goes on drawing in its own frame.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(mnw.x1_pix, mnw.x2_pix, mnw.y1_pix, mnw.y2_pix, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glBegin(GL_LINES);
  glVertex2f(m.sx, m.sy);
  glVertex2f(m.sx + m.dx, m.sy + m.dy);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

// The four ribbons of the aurora, 0.7 dis_to_sun to the north and 0.4 up,
// each moving on by one frame period of springs and random pushes.
void draw_aurora(float brat_ab) {
  constexpr float D = dis_to_sun;
  constexpr float max_accel_x = 0.008f * D, max_accel_y = 0.004f * D;
  constexpr float ave_dx = D, ave_dy = 0.5f * D;
  if (!sky_aurora_started) {
    sky_aurora_started = true;
    for (aurora_ribbon& a : sky_aurora) {
      a.dx = D;
      a.dy = 0.5f * D;
    }
  }
  const float p = mnw.prd_FM;
  glPushMatrix();
  glTranslatef(0, 0.4f * D, -0.7f * D);
  for (int k = 0; k < 4; k++) {
    aurora_ribbon& a = sky_aurora[k];
    // A new push is drawn with chance p per frame, which keeps the rate independent of the frame
    // rate: at p = 0.02 about one frame in 50.
    if (rnd() < p) a.adx = (2.0f * rnd() - 1.0f) * max_accel_x;
    if (rnd() < p) a.ady = (2.0f * rnd() - 1.0f) * max_accel_y;
    if (rnd() < p) a.acx = (2.0f * rnd() - 1.0f) * 0.015f;
    if (rnd() < p) a.aal = (2.0f * rnd() - 1.0f) * 0.015f;
    // Springs pull size, split and strength back towards their middle values, so the random pushes
    // cannot carry them off for good.
    a.vdx -= (a.dx - ave_dx) * 0.01f;
    a.vdy -= (a.dy - ave_dy) * 0.01f;
    a.vcx -= (a.cx - 0.5f) * 0.01f;
    a.val -= (a.al - 0.5f) * 0.01f;
    a.vdx += p * a.adx;
    a.dx += p * a.vdx;
    a.vdy += p * a.ady;
    a.dy += p * a.vdy;
    a.vcx += p * a.acx;
    // The split and the strength are held to 0..1, as they serve as a fraction of the width and as
    // an alpha.
    a.cx = lim(a.cx + p * a.vcx, 0, 1);
    a.val += p * a.aal;
    a.al = lim(a.al + p * a.val, 0, 1);
    // a ribbon fades out as it grows too squat, too tall or too lopsided
    float ar_mult = interp(1.5f, 1, 3, 0, a.dy / a.dx, 0) * interp(2.5f, 1, 5, 0, a.dx / a.dy, 0) *
                    interp(1.5f, 1, 2, 0, a.dy / ave_dy, 0) * interp(0, 0, 0.2f, 1, a.cx, 0) *
                    interp(0.8f, 1, 1, 0, a.cx, 0);
    // A width or height of 0 makes the ratios above infinite or undefined; such a ribbon is left
    // invisible for the frame.
    if (!std::isfinite(ar_mult)) ar_mult = 0.0f;
    const float alpha = ar_mult * a.al * brat_ab * 0.4f;
    // The x of the split: cx = 0.5 gives 0, the middle, and cx = 0.75 gives half of dx. The
    // texture's middle stays pinned to it, so one half stretches while the other shrinks.
    const float sdx = -a.dx + 2.0f * a.dx * a.cx;
    need_texture(212 + k);
    OGL_2dquad_state(212 + k, 45, alpha, 1, 5);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-a.dx, -ave_dy);
    glTexCoord2f(0, 1);
    glVertex2f(-a.dx, a.dy);
    glTexCoord2f(0.5f, 1);
    glVertex2f(sdx, a.dy);
    glTexCoord2f(0.5f, 0);
    glVertex2f(sdx, -ave_dy);
    glTexCoord2f(0.5f, 0);
    glVertex2f(sdx, -ave_dy);
    glTexCoord2f(0.5f, 1);
    glVertex2f(sdx, a.dy);
    glTexCoord2f(1, 1);
    glVertex2f(a.dx, a.dy);
    glTexCoord2f(1, 0);
    glVertex2f(a.dx, -ave_dy);
    glEnd();
  }
  glPopMatrix();
}

}  // namespace

void sky_reset_state() {
  sky_meteor = kNoMeteor;
  for (int k = 0; k < 4; k++) sky_aurora[k] = start_ribbon(k);
  // Makes the next draw_aurora set the sizes again, which start_ribbon leaves at 0.
  sky_aurora_started = false;
}

// Tries for a new meteor when mnw.puff01 is set, and returns 1 if one starts; it takes the place
// of one still burning. The chance per try is 10 / time_between_shots: 1 in 60 for code 1, 1 in 15
// for code 3, 1 in 3 for code 4, otherwise 1 in 30.
int sky_meteor_step() {
  sky_meteor_state& m = sky_meteor;
  int started = 0;
  if (mnw.puff01) {
    const int code = atm.meteorite_code;
    const float time_between_shots = code == 1 ? 600.0f : code == 3 ? 150.0f : code == 4 ? 30.0f : 300.0f;
    if (rnd() * time_between_shots < 10.0f) {
      const float r1 = rnd(), r2 = rnd(), r3 = rnd(), r4 = rnd();
      m.sx = mnw.x1_pix + (mnw.x2_pix - mnw.x1_pix) * r1;
      m.dx = 32.0f * r2 - 16.0f;
      m.sy = mnw.y1_pix + (mnw.y2_pix - mnw.y1_pix) * r3;
      // Between -16 and -4 pixels, so a meteor always moves down the window, while dx may go
      // either way.
      m.dy = 12.0f * r4 - 16.0f;
      m.burn_time = 0.0f;
      started = 1;
    }
  }
  return started;
}

void sky_draw(float dome_rad, float view_sig_earth_rat, float view_sig_planet_rat, float vis_nm) {
  const float del_psi = wrap180(ren.final_psi - sky_pos.psi[0]);
  // Texture position 0.5 is the sun's heading. The strip spans a whole FOV to each side, to go
  // with lat_rat, which makes it twice as wide as the view, so its edges stay out of sight.
  const float s_lft = (del_psi + ren.FOV) / 360.0f + 0.5f, s_rgt = (del_psi - ren.FOV) / 360.0f + 0.5f;
  const float lat_rat = 2.0f * std::tan(ren.FOV * 0.5f * DEG);
  const float R = con.planet_rad > 0 ? con.planet_rad : 6378145.0f;
  // How far the horizon dips below level, from the planet's radius and the eye's height: 10000 m
  // up over a radius of 6378145 m gives about 3.2 degrees. Heights below 0 count as 0, which keeps
  // the arcsine's argument at 1 or less.
  const float the_os =
      lim(90.0f - std::asin(R / (R + fltmax2(ren.view_ele, 0.0f))) / DEG, 0.0f, 45.0f);

  // Depth is ignored for the whole sky, so what is drawn later covers what came before: dome,
  // stars, bodies, aurora, then the band. The usual test is put back at the end.
  glDepthFunc(GL_ALWAYS);
  OGL_setstate(1, 1, 3, 4, 8, 10);
  OGL_bind(481, 0);
  // Rewrites the texels of the texture just bound. Rows of 64 * 3 = 192 bytes are a multiple of 4,
  // as GL's default row alignment requires.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, 16, GL_RGB, GL_UNSIGNED_BYTE, ren.sky_256);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUAD_STRIP);
  for (int k = 0; k <= 6; k++) {
    const float the_ref = 30.0f * k;
    // The colours change only over the first 30 degrees; from there across the zenith and down
    // behind, the top rows' colour holds. The limits of 1/16 and 15/16 keep sampling off the
    // texture's edges.
    const float t = lim(the_ref / 30.0f, 0.0625f, 0.9375f);
    glTexCoord2f(s_lft, t);
    arch_vertex(dome_rad, lat_rat, the_ref, the_os, 1);
    glTexCoord2f(s_rgt, t);
    arch_vertex(dome_rad, lat_rat, the_ref, the_os, -1);
  }
  glEnd();

  if (ren.stars_are_vis) {
    const float brat_base = lim(ren.lgt_amb[0] + ren.lgt_amb[1] + ren.lgt_amb[2], 0, 1);
    const float vis7 = lim(vis_nm / 7.0f, 0, 1);
    // Stars fade out as the ambient light grows and are gone once its three channels add up to
    // 0.5.
    float brat_star = vis7 * (1.0f - 2.0f * brat_base);
    float brat_sm[2] = {lim(vis_nm / 5.0f, 0, 1), 0};
    brat_sm[1] = (env.planet == 1) ? 0.0f : brat_sm[0] * (1.0f - 0.4f * brat_base);
    if (ren.night_vision_on) brat_star = brat_sm[1] = 1.0f;

    if (ren.lgt_amb[0] < brat_star || ren.lgt_amb[1] < brat_star || ren.lgt_amb[2] < brat_star) {
      const float boost = 0.6f * std::sqrt(fltmax2(0.0f, 1.0f - view_sig_earth_rat));
      // Brightness of the six star groups before the boost. The last one, at -0.2, shows only once
      // the boost passes 0.2, which is when view_sig_earth_rat falls below about 0.89.
      static const float a_of[6] = {1, 1, 0.7f, 0.4f, 0.1f, -0.2f};
      OGL_setstate(1, 0, 3, 5, 9, 0);
      glPushMatrix();
      celestial_rotations();
      glRotatef(sky_pos.side_time_hrs * 15.0f, 0, 0, 1);
      for (int g = 0; g < 6; g++) {
        const float a = brat_star * lim(boost + a_of[g], 0, 1);
        if (a <= 0.0f || ren.DL_stars[g] == 0) continue;
        glPointSize(g == 0 ? 2.0f : 1.0f);
        if (ren.night_vision_on)
          glColor4f(0, 1, 0, a * ren.current_alpha);
        else
          glColor4f(1, 1, 1, a * ren.current_alpha);
        glBegin(GL_POINTS);
        // Called between glBegin and glEnd, so the list may hold only vertex data such as
        // positions and colours.
        glCallList((GLuint)ren.DL_stars[g]);
        glEnd();
      }
      glPointSize(1.0f);
      glPopMatrix();

      // Stepped only here, so meteors start and move only while the sky is dark enough for stars.
      sky_meteor_step();
      sky_meteor_state& m = sky_meteor;
      if (m.burn_time < 2.0f) {
        // dx and dy are both the movement per frame and the streak's length, so each streak begins
        // where the previous one ended.
        m.sx += m.dx;
        m.sy += m.dy;
        m.burn_time += mnw.prd_FM;
        draw_meteor();
      }
    }

    for (int i = 0; i < 2; i++) {
      if (brat_sm[i] <= 0.01f) continue;
      glPushMatrix();
      celestial_rotations();
      // Goes out to the body along its hour angle and declination, then undoes those turns and the
      // latitude in reverse order and turns to the view, so that the quad faces the eye.
      glRotatef(sky_pos.azi[i], 0, 0, 1);
      glRotatef(sky_pos.dec[i], 1, 0, 0);
      glTranslatef(0, dis_to_sun, 0);
      glRotatef(-sky_pos.dec[i], 1, 0, 0);
      glRotatef(-sky_pos.azi[i], 0, 0, 1);
      glRotatef(-(float)flt[0].dob_lat, 1, 0, 0);
      glRotatef(-ren.final_psi, 0, 1, 0);
      glRotatef(ren.final_the, 1, 0, 0);
      // The discs look larger near the horizon: 1.5 times at elevation 0, back to normal from 5
      // degrees up.
      const float magnify = interp(0.0f, 1.5f, 5.0f, 1.0f, sky_pos.the[i], 0);
      const float wq = sm_dx[i] * magnify;
      const float* rgb = (i == 0) ? ren.sun_rgb : ren.mon_rgb;
      // Entry 92 is shared by both bodies, so it must be set anew before each disc is drawn.
      OGL_assigncolor(92, rgb[0], rgb[1], rgb[2]);
      if (i == 0)
        textured_quad(225, 92, brat_sm[0], wq, wq, 0, 0.5f, 0.25f, 1);
      else {
        need_texture(sky_pos.moon_tex);
        textured_quad(sky_pos.moon_tex, 92, brat_sm[1], wq, wq, 0, 0, 1, 1);
      }
      if (i == 0) {
        // no night glare fade-out yet: the halo shows from 4 degrees of sun,
        // fading in from 2
        const float fade = interp(2.0f, 0.0f, 4.0f, 1.0f, sky_pos.the[0], 0);
        const float max_vis_nm = max_vis_ter_nm[env.planet == 1 ? 1 : 0];
        // The halo is strongest at a visibility of 5 nm: it is at half strength at 2.5 and thins
        // out again to nothing at the planet's maximum.
        const float sundisc = fade * (vis_nm < 5.0f ? lim(vis_nm / 5.0f, 0, 1)
                                                    : interp(5.0f, 1.0f, max_vis_nm, 0.0f, vis_nm, 0));
        if (sundisc > 0.0f)
          textured_quad(226, 45, sundisc, 7 * sm_dx[0], 7 * sm_dx[0], 0, 0, 1, 1);
      }
      if (ren.glare_rat > 0.01f)
        textured_quad(225, 45, ren.glare_rat, 5 * sm_dx[i], 5 * sm_dx[i], 0.5f, 0, 1, 1);
      glPopMatrix();
    }

    // The aurora needs a darker sky than the stars: it is gone once the ambient channels add up to
    // 1/6.
    const float brat_ab = vis7 * (1.0f - 6.0f * brat_base);
    if (atm.plot_aurora &&
        (ren.lgt_amb[0] < brat_ab || ren.lgt_amb[1] < brat_ab || ren.lgt_amb[2] < brat_ab))
      draw_aurora(brat_ab);
  }

  // the band below the horizon, in the fog colour
  const float bot = interp(0.0f, 0.0f, 0.15f, 1.0f, view_sig_planet_rat, 0);
  OGL_setstate(1, 0, 3, 5, 8, 10);
  glBegin(GL_QUAD_STRIP);
  for (int k = 0; k <= 7; k++) {
    float the_act = -180.0f + 30.0f * k;
    // Steps run from -180 to 0 degrees, and the last, at 30, is moved to 1 degree with alpha 0, so
    // the band fades out just above the horizon. Drawn last, it covers stars and bodies that have
    // set.
    if (the_act > 0.0f) the_act = 1.0f;
    const float a = (the_act > 0.0f ? 0.0f : 1.0f) * ren.current_alpha;
    if (ren.night_vision_on) {
      const float g = lim((ren.fog_rgb[0] + ren.fog_rgb[1] + ren.fog_rgb[2]) * bot, 0, 1);
      glColor4f(0, g, 0, a);
    } else {
      glColor4f(ren.fog_rgb[0] * bot, ren.fog_rgb[1] * bot, ren.fog_rgb[2] * bot, a);
    }
    arch_vertex(0.99f * dome_rad, lat_rat, the_act, the_os, 1);
    arch_vertex(0.99f * dome_rad, lat_rat, the_act, the_os, -1);
  }
  glEnd();
  // The scene drawn after the sky needs the normal depth test.
  glDepthFunc(GL_LEQUAL);
}
