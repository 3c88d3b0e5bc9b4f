// The moving map: the EFIS map displays (185-187, 371-373), the plan map
// (331) and the weather radar display (333), their symbols and labels, and
// the row of layer buttons (192) that chooses what the maps show.
#pragma once

// The map frame of the current slot, worked out afresh every call from the
// records: what mode it shows, where the aircraft stands, the scale and
// which heading points up, and which layers and pointers are drawn.
struct map_frame {
  int lcl_mode = 0;
  float sitx1 = 0, sitx2 = 0, sity1 = 0, sity2 = 0;  // display box, slot units
  float range = 10;                                  // nm to the box's top edge
  int is_HSI = 0;
  float x_rose_ctr = 0, y_rose_ctr = 0;  // the aircraft on the display
  int slot_back = -1, slot_rose = -1;    // mask and rose frames, -1 none
  // The display box from the rose centre, virtual-screen units.
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  float pix_per_meter = 0;
  bool track_up = false, north_up = false;
  float psi_map = 0, psi_acf = 0, psi_map_mag = 0;
  bool plot_wxr = false, plot_tcas = false, plot_apt = false, plot_fix = false, plot_vor = false,
       plot_ndb = false, plot_psi = false, plot_CDI = false, plot_brg = false, plot_FMS = false;
};
map_frame efis_map_frame();

// nm for a range knob setting 0..6; anything else 10.
float map_range_nm(int sel);
// The heading that becomes the path heading as the speed goes from 1 to 2
// m/s, along the shorter way round, in 0..360.
float map_blended_track(float psi, float path, float v_msc);

// A text in the symbol sheet's small font, lower-left corner at (x, y)
// (absolute units), 4 units a byte; row is the font row on the standard
// sheet. Needs the sheet bound and a quad batch open.
void HS_plot_str(float x, float y, const char* input, float row);
// One symbol of type ico_typ (1 airport, 2 NDB, 3 VOR, 11 fix, 21-24
// traffic, 25 ship) at (dx_mtr east, dz_mtr south) of the aircraft, with its
// label below it, when it falls inside the map window mapx1..mapx2 by
// mapy1..mapy2 (units from the map centre). n is the record index for the
// navigation kinds and the relative height in feet for traffic.
void HS_plot_ico(int ico_typ, int n, float dx_mtr, float dz_mtr, float mapx1, float mapy1, float mapx2,
                 float mapy2, float map_ran, float pix_per_meter, float psi_map);

// The offset (metres east, south) of a latitude and longitude from the
// aircraft by the region's flat projection.
void map_flat_offset(double lat, double lon, float* dx, float* dz);

// The traffic alert is remembered across calls and shared by every map, so
// one conflict sounds once; a new flight forgets it.
void map_forget_traffic_alert();
