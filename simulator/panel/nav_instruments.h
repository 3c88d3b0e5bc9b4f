// What the navigation instruments' drawers share: the working values of a
// horizontal situation indicator, worked out once per drawing, and the
// guards that keep a stray indication from moving a needle off its scale.
#pragma once

#include <cmath>

// An angle brought into 0..360 (360 stays 360); a non-finite one rests at 0.
float nav_wrap360(float deg);

// The blend of two directions by k (0..1) along the shorter way round.
float blend_angle(float from, float to, float k);
// The track mark's direction: from heading psi toward the magnetic track as
// the aircraft gathers speed (0..1 m/s), the shorter way round.
float blended_track(float psi);

// The working values of one HSI drawing; angles clockwise from the top of
// the instrument, positions in slot units.
struct hsi_state {
  int w = 0;           // radio shown: 0 NAV 1, 1 NAV 2, 4 GPS
  int sel = 0;         // the source selection it came from: 0, 1 or 2
  int sn = 10;         // frames of the moving-element strip
  int multi_mode = 0;  // arc and rose pages
  bool powered = false;
  float os_x = 0, os_y = 0;
  float psi = 0;  // heading shown
  float h_path = 0, wnd_ang = 180, hdg_ang = 0, crs_ang = 0, obs_ang = 0;
  float hdef_x = 0, hdef_y = 0, vdef_x = 0, vdef_y = 0;
};

// The sequence of a glass HSI: needle groups, bearing pointers, wind arrow,
// read-outs and source legends.
void hsi_glass_elements(const hsi_state& h);
