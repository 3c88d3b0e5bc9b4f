// The air's velocity at a point: the mean wind of the weather, a drifting
// and wandering turbulence field of sinusoids, ridge lift on sloping terrain
// and the rising air of thermals.
#pragma once

// Wind at a world point (m; x east, y up, z south), m/s in world axes. With
// init_cycle set it first advances the field's state by one flight-model
// step (mnw.prd_FM); calls without it never change the state.
void ret_wind_spds_wrl(float x_wrl, float y_wrl, float z_wrl, float* rx, float* ry, float* rz, int init_cycle);

// The air's velocity relative to the user's aircraft at a point given in its
// axes (m, right, up, aft from the centre of gravity), in its axes, without
// the part its rotation adds. init_cycle is passed on.
void ret_wind_spds_acf(float x_acf, float y_acf, float z_acf, float* wind_x_acf, float* wind_y_acf,
                       float* wind_z_acf, int init_cycle);

// Whether the field is the same at every point now: without turbulence the
// mean wind, ridge lift and thermal are one value over the whole aircraft,
// so ret_wind_spds_acf gives every point the same air and a pass over many
// points may ask for it once.
bool wind_same_everywhere();

// The turbulence over the user's aircraft, for the points of one sub-step
// (the ends of its wing parts, points across its propeller discs). The field is a sum
// of waves each along one world axis, so about the centre of gravity each
// wave is its series to the fourth power of the point's offset along that
// axis: within kPhaseReach of the wave's phase it differs from the wave by
// at most kPhaseReach^5/5! (under 1 %) of the turbulence's amplitude. That
// reach is some 6.8 m along world x, 7.3 m along y and 11.9 m along z; a
// point farther out along any axis gets the field itself.
struct wind_over_acf {
  static constexpr float kPhaseReach = 1.0f;  // rad

  // The air on the aircraft at its centre of gravity, in its axes, as
  // ret_wind_spds_acf(0, 0, 0) gives it.
  float cg[3];
  // Per aircraft axis, the offset along each world axis of a metre along
  // it; how far along each world axis the series holds, m.
  float axes[3][4];
  float reach[3];
  // Per world axis, the change in the air (aircraft axes) for the first to
  // fourth power of the offset along it. Rows of four floats, the fourth 0,
  // here and in axes: each row is one vector operation.
  float coef[3][4][4];

  // What the turbulence adds to the air at a point (aircraft axes, m from
  // the centre of gravity) over its value at the centre of gravity, in
  // aircraft axes (m/s).
  void change_at(float x, float y, float z, float* dx, float* dy, float* dz) const {
    float d[4];
    offsets(x, y, z, d);
    if (!within(d)) return change_far(x, y, z, dx, dy, dz);
    float o[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 3; i++) {
      const float(*c)[4] = coef[i];
      const float di = d[i];
      for (int j = 0; j < 4; j++) o[j] += (((c[3][j] * di + c[2][j]) * di + c[1][j]) * di + c[0][j]) * di;
    }
    *dx = o[0], *dy = o[1], *dz = o[2];
  }

  // The air on the aircraft at a point in its axes: cg plus change_at.
  void air_at(float x, float y, float z, float* wx, float* wy, float* wz) const {
    change_at(x, y, z, wx, wy, wz);
    *wx += cg[0], *wy += cg[1], *wz += cg[2];
  }

  // The offsets along the world axes of a point in aircraft axes; whether
  // the series holds there (not at an offset that is not finite).
  void offsets(float x, float y, float z, float* d) const {
    for (int i = 0; i < 4; i++) d[i] = axes[0][i] * x + axes[1][i] * y + axes[2][i] * z;
  }
  bool within(const float* d) const {
    return d[0] <= reach[0] && d[0] >= -reach[0] && d[1] <= reach[1] && d[1] >= -reach[1] && d[2] <= reach[2] &&
           d[2] >= -reach[2];
  }

 private:
  void change_far(float x, float y, float z, float* dx, float* dy, float* dz) const;
};

// The air on the user's aircraft along one direction of its axes (a
// propeller's axis), from the series of wind_over_acf: the three world axes'
// series of a point side by side.
struct wind_along_acf {
  const wind_over_acf* over;
  float dir[3];
  float cg;          // along dir at the centre of gravity
  float coef[4][4];  // per power, per world axis (the fourth 0), along dir

  wind_along_acf(const wind_over_acf& o, const float d[3]) : over(&o), dir{d[0], d[1], d[2]} {
    cg = d[0] * o.cg[0] + d[1] * o.cg[1] + d[2] * o.cg[2];
    for (int m = 0; m < 4; m++) {
      for (int i = 0; i < 3; i++)
        coef[m][i] = d[0] * o.coef[i][m][0] + d[1] * o.coef[i][m][1] + d[2] * o.coef[i][m][2];
      coef[m][3] = 0.0f;
    }
  }

  // The air along dir at a point in aircraft axes.
  float at(float x, float y, float z) const;
};

// The series for the field and the user's aircraft as they are now: worked
// out again only when the field's state, the mean wind or the aircraft's
// position, attitude or velocity changed since the last call. Meant for a
// field that is not the same everywhere (wind_same_everywhere() false).
const wind_over_acf& wind_over_aircraft();

// The field's state, for the data output and the tests.
struct wind_state {
  float wind_os_x, wind_os_y, wind_os_z;  // drift with the mean wind, m, within +-1000
  float term_os_x, term_os_y, term_os_z;  // wandering target, m
  float crnt_os_x, crnt_os_y, crnt_os_z;  // wandering offset, m
  float totl_os_x, totl_os_y, totl_os_z;  // total offset, m
  float totl_os_t;                        // phase time, s
  float trb_rat, therm_vy, slope_vy;
};
const wind_state& wind_state_now();

// The state back to zero, with the waves and the field about the aircraft
// forgotten, as at program start.
void wind_reset();
