// Vehicle shapes and the car pass: the twelve shapes built from their side
// and top profiles, the bodies of the listed vehicles near the viewer, and
// at night the head, tail, brake and indicator lights with the police and
// fire-truck flashers.
#include <GL/gl.h>

#include <cmath>

#include "frame/hl_graph.h"
#include "frame/hl_point_lite.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"
#include "simulator/render/frame.h"
#include "simulator/render/render_services.h"
#include "simulator/render/scenery.h"
#include "simulator/render/vehicles.h"
#include "simulator/ui/set_struct.h"

namespace {

// Vehicles pass through a shared list: list_vehicle filters by distance and fills vec_any_car up
// to ren.car_size, and plot_cars reads those entries twice, once for bodies and once for lights.
// Bodies are replayed from display lists whose ids sit in ren, while init_a_car_geo issues the
// matching geometry from a profile table and vehicle_dimensions. The lights are placed in world
// coordinates by hand and take their rhythm from file-level flash flags. Those flags advance only
// in the frame's first render, and only while the lights are on.
constexpr int TEX_CARS = 194;
constexpr float ONE_NM_SQR = 3429904.0f;  // (1,852 m)²

// Ten stations from front (index 0) to rear, with a lower and an upper outline. After scaling, z
// is a fraction of length, y of height and x of full width, so one table fits any size in metres.
struct shape {
  float zlo[10], ylo[10], zhi[10], yhi[10], xlo[10], xhi[10];
};

const shape& car_shape() {
  static const shape s = [] {
    shape c{{0, 6, 8, 11.5f, 13.1f, 37.4f, 39, 42.5f, 44.5f, 50.4f},
            {2.5f, 2, 0, 0, 1.6f, 1.6f, 0, 0, 2, 2.6f},
            {0.9f, 8, 18.9f, 23.4f, 29.2f, 36, 42, 47, 48.6f, 50.1f},
            {5.2f, 8.5f, 9, 11.6f, 13.5f, 13.3f, 11.7f, 9.8f, 9.7f, 9.6f},
            {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f},
            {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f}};
    // The car's profiles are drawn in units of its drawing: to fractions.
    for (int k = 0; k < 10; k++) {
      // 50.4 is the last lower station and 13.5 the tallest upper one, so both become exactly 1.
      // The x values are already fractions and stay as they are.
      c.zlo[k] /= 50.4f, c.zhi[k] /= 50.4f;
      c.ylo[k] /= 13.5f, c.yhi[k] /= 13.5f;
    }
    return c;
  }();
  return s;
}

const shape FIRE_TRUCK{{0, 0.1f, 0.15f, 0.22f, 0.27f, 0.63f, 0.68f, 0.75f, 0.8f, 1},
                       {0.2f, 0.2f, 0, 0, 0.2f, 0.2f, 0, 0, 0.2f, 0.2f},
                       {0, 0.05f, 0.31f, 0.31f, 0.35f, 0.35f, 0.8f, 0.9f, 0.9f, 1},
                       {0.5f, 1, 1, 0.3f, 0.3f, 0.9f, 0.9f, 0.9f, 0.3f, 0.3f},
                       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
const shape TRACTOR{{0, 0.05f, 0.15f, 0.28f, 0.38f, 0.62f, 0.72f, 0.85f, 0.95f, 1},
                    {0.2f, 0.2f, 0, 0, 0.2f, 0.2f, 0, 0, 0.2f, 0.2f},
                    {0, 0.03f, 0.04f, 0.2f, 0.45f, 0.55f, 0.8f, 0.85f, 0.95f, 1},
                    {0.3f, 0.3f, 0.6f, 0.67f, 0.7f, 1, 1, 0.7f, 0.7f, 0.3f},
                    {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f},
                    {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f}};
// The first station has zero width and the same height in both outlines, so the bow closes to a
// point.
const shape BOAT{{0, 0.15f, 0.3f, 0.45f, 0.55f, 0.6f, 0.75f, 0.76f, 0.95f, 1},
                 {0.5f, 0.25f, 0.1f, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0.15f, 0.3f, 0.45f, 0.55f, 0.6f, 0.75f, 0.76f, 0.95f, 1},
                 {0.5f, 0.6f, 0.65f, 0.65f, 1, 0.6f, 0.6f, 0.7f, 0.7f, 0},
                 {0, 0.4f, 0.7f, 0.9f, 1, 1, 1, 1, 0.9f, 0.8f},
                 {0, 0.4f, 0.7f, 0.9f, 1, 1, 1, 1, 0.9f, 0.8f}};

// The flash flags of the beacons, flashers, alternating headlights and
// indicators; flash1 and flash2 are always opposite.
int flash0 = 0, flash1 = 0, flash2 = 1, flash3 = 0, blinkon = 0;

// Returns the address of the list id rather than its value, so the id is read at draw time. A type
// outside 0..11 gives null, and plot_cars then draws no body.
int* list_of(int type) {
  int* lists[12] = {&ren.DL_vett0, &ren.DL_vett1, &ren.DL_vett2, &ren.DL_vett3, &ren.DL_vett4,
                    &ren.DL_vett5, &ren.DL_vett6, &ren.DL_vett7, &ren.DL_cop,   &ren.DL_fire,
                    &ren.DL_tractor, &ren.DL_boat};
  return (type >= 0 && type < 12) ? lists[type] : nullptr;
}

}  // namespace

int vehicle_model_of(int seed) {
  const int type = seed % 10;
  // Seed 18 first gives 8; a draw above 0.4 turns it into 18 % 8 = 2, so the fallback always lands
  // on the plain models 0..7.
  if ((type == 8 || type == 9) && flt_seedrand(0.0f, 1.0f, seed) > 0.4f) return seed % 8;
  return type;
}

void list_vehicle(int type, float x, float y, float z, float psi, signed char lites, signed char brakes,
                  signed char blinker) {
  const float dx = x - ren.view_xyz[0], dz = z - ren.view_xyz[2];
  const float d2 = dx * dx + dz * dz;
  // Written as a negated <= so that a distance that is not a number is rejected too.
  if (!(d2 <= (lites ? scn.sqr_max_dis_moving : scn.sqr_max_dis_parked))) return;
  ren.car_size++;
  // One new slot is enough because the count rises by one per call. A reused slot still holds an
  // old vehicle, so every field plot_cars reads is overwritten below.
  if (ren.car_size > (int)vec_any_car.size()) vec_any_car.push_back(zero_any_car);
  vec_any_car_struct& a = vec_any_car[(size_t)ren.car_size - 1];
  a.type = type;
  a.xyzpsidissqr[0] = x;
  a.xyzpsidissqr[1] = y;
  a.xyzpsidissqr[2] = z;
  a.xyzpsidissqr[3] = psi;
  a.xyzpsidissqr[4] = d2;
  a.lites = lites;
  a.brakes = brakes;
  a.blinker = blinker;
}

vehicle_size vehicle_dimensions(int type) {
  if (type == 9) return {2.4f, 2.5f, 11.0f};
  if (type == 10) return {2.4f, 2.5f, 5.0f};
  if (type == 11) return {2.0f, 1.5f, 8.0f};
  return {1.86944f, 1.21158f, 4.56438f};
}

void init_a_car_geo(int car_type) {
  if (car_type < 0 || car_type > 11) return;
  const vehicle_size d = vehicle_dimensions(car_type);
  const shape& p = car_type == 9 ? FIRE_TRUCK : car_type == 10 ? TRACTOR : car_type == 11 ? BOAT : car_shape();
  float t1 = 0.0f, t2 = 1.0f;
  if (car_type != 11) {
    // Each band is 33 texels high on a 34-texel pitch in a 256-texel image. Type 5 uses band 1, t
    // from 34/256 to 67/256; type 8 uses band 4. The boat keeps the full 0..1.
    const int band = car_type >= 4 ? car_type - 4 : car_type;  // 4..7 share the cars' bands
    t1 = 34.0f * (float)band / 256.0f;
    t2 = (34.0f * (float)band + 33.0f) / 256.0f;
  }
  float polys[40][5];
  for (int i = 0; i < 20; i++) {
    // The ring runs rearward along +x for i 0..9 and back along -x for 10..19, so i = 12 is
    // station 7. Lower points fill rows 0..19 and upper points 20..39.
    const int j = i < 10 ? i : 19 - i;
    const float side = i < 10 ? 0.5f : -0.5f;
    for (int ring = 0; ring < 2; ring++) {
      float* q = polys[i + 20 * ring];
      q[0] = side * d.width * (ring ? p.xhi[j] : p.xlo[j]);
      q[1] = d.height * (ring ? p.yhi[j] : p.ylo[j]);
      // Centres the body on its origin with the front at -z, the end where plot_cars puts the
      // headlights.
      q[2] = ((ring ? p.zhi[j] : p.zlo[j]) - 0.5f) * d.length;
      q[3] = q[2] / d.length + 0.5f;
      q[4] = t1 + (q[1] / d.height) * (t2 - t1);
    }
  }
  auto put = [&](int k) {
    glTexCoord2f(polys[k][3], polys[k][4]);
    glVertex3f(polys[k][0], polys[k][1], polys[k][2]);
  };
  glBegin(GL_QUAD_STRIP);
  glNormal3f(1, 0, 0);
  for (int i = 0; i < 20; i++) {
    if (i == 9) glNormal3f(0, 0, 1);
    if (i == 10) glNormal3f(-1, 0, 0);
    if (i == 18) glNormal3f(0, 0, -1);
    put(20 + i);
    put(i);
  }
  // Repeating the first pair joins point 19 back to point 0 and closes the front.
  glNormal3f(1, 0, 0);
  put(20);
  put(0);
  glEnd();
  glBegin(GL_QUAD_STRIP);
  for (int j = 0; j < 10; j++) {
    if (j == 0 || j == 5 || j == 8) glNormal3f(0, 1, 0);
    if (j == 3) glNormal3f(0, 0.7f, -0.7f);
    if (j == 6) glNormal3f(0, 0.7f, 0.7f);
    // Rows 39 - j and 20 + j are the same station on opposite sides, so this strip spans the top
    // from front to rear. No strip covers the underside.
    put(39 - j);
    put(20 + j);
  }
  glEnd();
}

void car_flash_tick() {
  if (mnw.puff5) flash0 = !flash0;
  if (mnw.puff20) {
    // Both flip on the same tick, which keeps them opposite.
    flash1 = !flash1;
    flash2 = !flash2;
  }
  if (mnw.puff10) flash3 = !flash3;
  if (mnw.puff2) blinkon = !blinkon;
}

void car_flash_set(int f0, int f1, int f3, int blink) {
  flash0 = f0, flash1 = f1, flash2 = !f1, flash3 = f3, blinkon = blink;
}

void plot_cars() {
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_bind(TEX_CARS, 0);
  const int n = intmin2(ren.car_size, (int)vec_any_car.size());
  for (int c = 0; c < n; c++) {
    const vec_any_car_struct& v = vec_any_car[(size_t)c];
    // This limit applies to bodies only; the light loop has no such test, so a listed vehicle
    // farther off still shows its lights.
    if (!(v.xyzpsidissqr[4] < ONE_NM_SQR)) continue;
    const int* dl = list_of(v.type);
    glPushMatrix();
    glTranslatef(v.xyzpsidissqr[0], v.xyzpsidissqr[1], v.xyzpsidissqr[2]);
    glRotatef(v.xyzpsidissqr[3], 0.0f, -1.0f, 0.0f);
    if (dl) glCallList((GLuint)*dl);
    glPopMatrix();
  }
  if (!(ren.lite_rat_on > 0.3f)) return;
  // The flashers keep time with the frame, however many renders draw it.
  if (frame_render_index == 0) car_flash_tick();
  util_point_lite_init(set.drawtexlites);
  util_point_lite_setref(0, 0, 0, 0, 0, 0);
  for (int c = 0; c < n; c++) {
    const vec_any_car_struct& v = vec_any_car[(size_t)c];
    if (!v.lites) continue;
    const float x = v.xyzpsidissqr[0], y = v.xyzpsidissqr[1], z = v.xyzpsidissqr[2];
    const float psi = v.xyzpsidissqr[3];
    const float sp = std::sin(psi * con.degtorad), cp = std::cos(psi * con.degtorad);
    // Repeats by hand the turn that glRotatef gives the body, because the matrix is already
    // popped. At psi 90 a light at mz = -3 lands at x + 3. Change both together.
    auto light = [&](float mx, float my, float mz, float r, float g, float b, float size, float a) {
      util_point_lite_draw(x + mx * cp - mz * sp, y + my, z + mx * sp + mz * cp, r, g, b, a, size, -1, c,
                           LITE_PLAIN);
    };
    const bool fire = v.type == 9, police = v.type == 8;
    // These offsets are fixed metres, not derived from vehicle_dimensions, so resizing a body does
    // not move its lights.
    const float lonHL = fire ? -6.0f : -3.0f, lonTL = fire ? 6.0f : 4.0f;
    if (fire) {
      // flash0 picks a diagonal pair, front right with rear left or the reverse. Within the pair
      // flash1 and flash2 make one light large and the other small.
      if (!flash0) light(0.8f, 3, -3, 1, 0.2f, 0.2f, flash1 ? 3.0f : 1.0f, 1);
      if (flash0) light(-0.8f, 3, -3, 1, 0.2f, 0.2f, flash2 ? 3.0f : 1.0f, 1);
      if (!flash0) light(-0.8f, 3, 4.5f, 1, 0.2f, 0.2f, flash2 ? 3.0f : 1.0f, 1);
      if (flash0) light(0.8f, 3, 4.5f, 1, 0.2f, 0.2f, flash1 ? 3.0f : 1.0f, 1);
    }
    if (police) {
      if (!flash0) light(0.8f, 2, 1, 0.5f, 0.5f, 1, flash1 ? 3.0f : 1.0f, 1);
      if (flash0) light(-0.8f, 2, 1, 0.5f, 0.5f, 1, flash1 ? 3.0f : 1.0f, 1);
    }
    // Compares heading with view direction, wrapped so that 350 against 10 gives 20, not 340.
    // Above 90 the vehicle faces the viewer and shows headlights, otherwise tail lights.
    const float d = std::fabs(fltwrap(psi - ren.final_psi, -180.0f, 180.0f));
    if (d > 90.0f) {
      // Types below 8 show both headlights steadily; from 8 up, flash3 lights one side at a time.
      if (v.type < 8 || flash3) light(0.8f, 1, lonHL, 1, 1, 1, 1, 1);
      if (v.type < 8 || !flash3) light(-0.8f, 1, lonHL, 1, 1, 1, 1, 1);
    } else {
      float aL = v.brakes ? 1.0f : 0.5f, aR = aL;
      // An indicator blanks its own tail light, 0 for left and 2 for right; other values leave
      // both steady. Braking with blinker 2 gives left 1 and right 0 while blinkon is set.
      if (blinkon && v.blinker == 0) aL = 0.0f;
      if (blinkon && v.blinker == 2) aR = 0.0f;
      light(-0.8f, 1, lonTL, 1, 0, 0, 1, aL);
      light(0.8f, 1, lonTL, 1, 0, 0, 1, aR);
    }
  }
  util_point_lite_close();
}
