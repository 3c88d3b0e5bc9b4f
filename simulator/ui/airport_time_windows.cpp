// The airport window (2), the date and time window (5) and the quick-flight
// window (9) share one routine; the weather window runs its weather panel
// part (4). Every control writes the program's records in the pass of the
// edit; the windows keep nothing of their own.
#include "simulator/ui/airport_time_windows.h"

#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_app.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "platform/io_utils.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"
#include "simulator/ui/text_format.h"
#include "simulator/ui/weather_panel.h"
#include "simulator/ui/windows.h"

namespace {

// The calendar of 2004, a leap year: the day of the year runs 0 .. 365.
constexpr int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Splits seconds of the day into whole hours and minutes by cutting off, not rounding: 45296 gives
// 12 and 754 - 720 = 34. A full day of 86400 gives 24 and 0, and a value that is not a number
// counts as midnight.
void hours_minutes(float t, int* hrs, int* min) {
  if (!std::isfinite(t)) t = 0.0f;
  *hrs = intlim((int)std::trunc(t / 3600.0f), 0, 24);
  *min = intlim((int)std::trunc(std::trunc(t / 60.0f) - (float)*hrs * 60.0f), 0, 60);
}

std::string clock_text(int text, int hrs, int min) {
  return format_floats(stl.text[text], "%02.0f:%02.0f", 2, (double)hrs, (double)min);
}

// The date controls belong to window 5 alone; any other caller gets only the clock part, moved 370
// right and 120 down.
void time_section(int wind) {
  const bool dated = wind == 5;
  const float xos = dated ? 0.0f : 370.0f, yos = dated ? 0.0f : -120.0f;
  if (!std::isfinite(mnw.locl_time)) mnw.locl_time = 0.0f;
  int hrs_locl, min_locl, hrs_zulu, min_zulu;
  hours_minutes(mnw.locl_time, &hrs_locl, &min_locl);
  hours_minutes(mnw.zulu_time, &hrs_zulu, &min_zulu);
  // Both texts are made before the sliders run, so an edit made in this pass shows in them from
  // the next one.
  const std::string locl_str = clock_text(215, hrs_locl, min_locl);
  const std::string zulu_str = clock_text(216, hrs_zulu, min_zulu);

  // The recorder file and peers write the day too; the month search needs it in range.
  mnw.locl_date_jan1 = intlim(mnw.locl_date_jan1, 0, 365);
  // The slider needs a float, so it edits this copy, which is cut back to a whole day further
  // down. Without the date slider the copy returns unchanged.
  float fdate = (float)mnw.locl_date_jan1;
  const CalendarDay cd = calendar_day(mnw.locl_date_jan1);

  BTN_slide_scale(36.0f + xos, 200.0f + yos, 500.0f, 15, 0.0f, 86400.0f, &mnw.locl_time, 1, "", "");
  if (dated) BTN_slide_scale(36.0f, 80.0f, 500.0f, 15, 0.0f, 365.0f, &fdate, 1, "", "");
  for (int hr = 0; hr <= 24; hr += 2)
    OGL_number(39, 30.0f + (float)hr * 500.0f / 24.0f + xos, 188.0f + yos, (float)hr, 2, 0, 101);
  if (dated)
    for (int mo = 0; mo <= 12; mo++) OGL_string(39, 24.0f + (float)mo * 500.0f / 12.0f, 68.0f, stl.text[710 + mo], 9999.0f, 101);
  BTN_frame1(9, 105.0f + xos, 158.0f + yos, 150.0f, 0);
  if (dated) BTN_frame1(9, 105.0f, 38.0f, 150.0f, 0);
  BTN_flt_range(330.0f + xos, 155.0f + yos, &mnw.sys_offset_hours, 2, 0, -24.0f, 24.0f, stl.text[629]);
  BTN_bool(430.0f + xos, 155.0f + yos, &mnw.use_sys_time, stl.text[95], 0);
  if (dated) BTN_bool(430.0f, 35.0f, &mnw.use_sys_time, stl.text[169], 0);
  OGL_string(40, 40.0f + xos, 155.0f + yos, locl_str, 9999.0f, 100);
  OGL_string(40, 120.0f + xos, 155.0f + yos, zulu_str, 9999.0f, 100);
  if (dated) {
    OGL_string(40, 40.0f, 35.0f, stl.text[710 + cd.month], 9999.0f, 100);
    OGL_number(40, 60.0f, 35.0f, (float)cd.day, 2, 0, 101);
  }
  mnw.locl_date_jan1 = intlim((int)std::trunc(fdate), 0, 365);
  if (!std::isfinite(mnw.locl_time)) mnw.locl_time = 0.0f;
  // Worked out last, so that an edit of the local time, the offset or the date in this pass
  // already counts. The zulu time is always derived here, never edited itself.
  mnw.zulu_time = zulu_from_local(mnw.locl_time, mnw.sys_offset_hours, flt[0].dob_lon);
}

// Returns true when one of its buttons closed the window.
bool airport_section(int wind) {
  const float xos = wind == 2 ? 0.0f : 336.0f, yos = wind == 2 ? 0.0f : 428.0f;
  const float aptx1 = xos + 331.0f, apty1 = yos + 10.0f, aptx2 = xos + 621.0f, apty2 = yos + 300.0f;
  const int n = (int)vec_apt.size();
  // Clamped before the list reads the index and again after it, since the list can write through
  // the pointer. With no airports the index is left as it is, because the range 0 .. -1 is empty.
  if (n > 0) msc.loc_apt_wrl = intlim(msc.loc_apt_wrl, 0, n - 1);
  BTN_big_name_list(994, 20.0f + xos, 180.0f + yos, &msc.loc_apt_wrl, 0, n - 1, (char*)g_cs_input);
  if (n > 0) msc.loc_apt_wrl = intlim(msc.loc_apt_wrl, 0, n - 1);
  // With no airport there is nothing to keep or to start at; an airport
  // without runways has no place to start.
  const bool have = n > 0;
  // The test of the count comes first and guards the table access: an empty table is never
  // indexed.
  const bool startable = have && !vec_apt[(size_t)msc.loc_apt_wrl].rwy.empty();
  // The button call stands to the left of the condition so that it runs in every pass; without an
  // airport a press is just ignored.
  if (BTN_action(43.0f + xos, 28.0f + yos, 0, 1, stl.text[582]) && have) {
    MACIBM_startwind(0, "cancel airport");
    return true;
  }
  if (BTN_action(247.0f + xos, 28.0f + yos, 0, 1, stl.text[246]) && startable) {
    MACIBM_startwind(0, "select airport");
    return true;
  }
  BTN_frame2(15, aptx1, apty1, 290.0f, 290.0f, "");
  const std::string name = have ? vec_apt[(size_t)msc.loc_apt_wrl].apt_name : std::string("No airports are loaded.");
  OGL_string(42, aptx1 + 10.0f, apty2 - 15.0f, name, 275.0f, 100);
  if (have) util_any_apt_plot(msc.loc_apt_wrl, aptx1, apty1, aptx2, apty2);
  return false;
}

// Borrows the user's own flight record for the picture: place and attitude are saved, overwritten
// for the drawing and put back. A return added between those steps would leave the real aircraft
// at the origin, turning.
void aircraft_preview() {
  constexpr float x1 = 667.0f, y1 = 166.0f, x2 = 957.0f, y2 = 428.0f;
  flt_struct& f = flt[0];
  const double sx = f.dob_x, sy = f.dob_y, sz = f.dob_z;
  const float sthe = f.the, spsi = f.psi, sphi = f.phi;
  f.dob_x = f.dob_y = f.dob_z = 0.0;
  f.the = 0.0f;
  ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
  ren.basic_the = ren.basic_psi = ren.basic_phi = 0.0f;
  // 30 degrees a second of heading and of roll, kept within 0 .. 360.
  float turn = std::isfinite(mnw.real_time) ? mnw.real_time * 30.0f : 0.0f;
  // At 15 s the turn is 450 and becomes 90; at 24 s it is 720, whose remainder of 0 is shown as
  // 360.
  if (turn > 360.0f) {
    const float r = std::fmod(turn, 360.0f);
    turn = r == 0.0f ? 360.0f : r;
  }
  f.psi = f.phi = turn;

  BTN_frame2(15, x1, y1, x2 - x1, y2 - y1, "");
  SIM_plane_preview(x1 + 5.0f, y1 + 5.0f, x2 - 5.0f, y2 - 5.0f, 0);
  // Swaps the two texts every 4 seconds: the quarter of the time is rounded, and odd results show
  // the author. The description stands until 2 s, the author from 2 to 6 s, then the description
  // again.
  const bool author = std::lround(std::isfinite(mnw.real_time) ? mnw.real_time * 0.25f : 0.0f) % 2 != 0;
  OGL_string(42, x1 + 10.0f, y2 - 15.0f, stl.text[author ? 247 : 248], 275.0f, 100);
  OGL_string(42, x1 + 10.0f, y2 - 25.0f,
             author ? field_text(veh[0].author, sizeof veh[0].author) : field_text(veh[0].descrip, sizeof veh[0].descrip),
             275.0f, 100);
  // The design's file on one line above the type code: its real path, the
  // front dropped for "..." when the whole does not fit the frame.
  OGL_string(42, x1 + 10.0f, y1 + 25.0f,
             tail_that_fits(shown_path(field_text(veh[0].path, sizeof veh[0].path)), x2 - x1 - 20.0f), 9999.0f, 100);
  OGL_string(42, x1 + 10.0f, y1 + 15.0f, field_text(veh[0].ICAO, sizeof veh[0].ICAO), 275.0f, 100);
  // Put back before the button below, so that its menu command finds the flight's real place and
  // attitude.
  f.dob_x = sx;
  f.dob_y = sy;
  f.dob_z = sz;
  f.the = sthe;
  f.psi = spsi;
  f.phi = sphi;
  if (BTN_action((x1 + x2) / 2.0f, y1 - 17.0f, 0, 1, stl.text[249])) APPLICATION_handlemenu(300);
}

}  // namespace

// Takes off whole months while they fit. Day 59 passes January (31) but not February (60 in all),
// giving month 1, day 29; day 60 gives month 2, day 1. The month counts from 0, the day from 1,
// and December is the last stop.
CalendarDay calendar_day(int day_of_year) {
  const int d = intlim(day_of_year, 0, 365);
  int so_far = 0, month = 0;
  while (month < 11 && so_far + kDaysInMonth[month] <= d) so_far += kDaysInMonth[month++];
  return {month, d - so_far + 1};
}

// The zone is the longitude in steps of 15 degrees, rounded: -117.2 gives -8, so 10:00 local
// (36000) with no offset becomes 64800, which is 18:00. An input that is not finite gives 0.
float zulu_from_local(float local, float offset_hours, double lon) {
  const float zone = std::round((float)(lon / 15.0));
  const double z = (double)local + (double)offset_hours * 3600.0 - (double)zone * 3600.0;
  if (!std::isfinite(z)) return 0.0f;
  // As repeated steps of a day would leave it: 0 .. 86400, a whole day above stays 86400.
  if (z > 86400.0) {
    // 90000 leaves 3600, while 172800 leaves no remainder and so becomes 86400.
    const double r = std::fmod(z, 86400.0);
    return (float)(r == 0.0 ? 86400.0 : r);
  }
  if (z < 0.0) {
    // The remainder keeps the minus sign, so a day is added: -3600 becomes 82800. An exact -86400
    // becomes 0.
    const double r = std::fmod(z, 86400.0);
    return r < 0.0 ? (float)(r + 86400.0) : 0.0f;
  }
  return (float)z;
}

// Fits an airport's runways into the given box through the shared map settings. Both early returns
// come before anything shared is changed.
void util_any_apt_plot(int apt_wrl, float aptx1, float apty1, float aptx2, float apty2) {
  if (vec_apt.empty()) return;
  apt_wrl = intlim(apt_wrl, 0, (int)vec_apt.size() - 1);
  const vec_apt_struct& a = vec_apt[(size_t)apt_wrl];
  if (a.rwy.empty()) return;
  // The region's corner is moved to the whole degrees nearest the first runway for the conversion
  // and the drawing, then restored at the end; the rest of the program relies on it.
  const float lat_sou = env.lat_sou, lon_wes = env.lon_wes;
  env.lat_sou = std::round(a.rwy[0].lat);
  env.lon_wes = std::round(a.rwy[0].lon);
  // The limits start inside out, so the first corner replaces all four.
  double xmin = 9.9e9, zmin = 9.9e9, xmax = -9.9e9, zmax = -9.9e9;
  for (int r = 0; r < (int)a.rwy.size(); r++) {
    float lat[4], lon[4], ele[4];
    SIM_runway_corners(apt_wrl, r, lat, lon, ele);
    for (int k = 0; k < 4; k++) {
      double x, y, z;
      xdob_xyz_with_latlonel(&x, &y, &z, lat[k], lon[k], a.h);
      xmin = std::fmin(xmin, x);
      xmax = std::fmax(xmax, x);
      zmin = std::fmin(zmin, z);
      zmax = std::fmax(zmax, z);
    }
  }
  mnw.map_zoom = 100.0f;
  mnw.map_x1_pix = (aptx1 + aptx2) / 2.0f;
  mnw.map_y1_pix = (apty1 + apty2) / 2.0f;
  mnw.map_os_x = (float)((xmin + xmax) / 2.0);
  mnw.map_os_z = (float)((zmin + zmax) / 2.0);
  // A single point or a line of corners has no size across: 2 km then fill the box.
  const double dx = xmax - xmin > 0.0 ? xmax - xmin : 2000.0;
  const double dz = zmax - zmin > 0.0 ? zmax - zmin : 2000.0;
  // The tighter direction sets the scale, and 0.9 leaves a margin. Runways spanning 3000 by 1000 m
  // in a 290 pixel box get 0.9 * 290 / 3000 = 0.087 pixels a metre, 261 pixels across.
  mnw.map_pix_per_meter = (float)(0.9 * std::fmin((aptx2 - aptx1) / dx, (apty2 - apty1) / dz));
  SIM_airport_runways(42, apt_wrl);
  // The zoom ends at 1, whatever it was before; the other map settings keep this drawing's values.
  mnw.map_zoom = 1.0f;
  env.lat_sou = lat_sou;
  env.lon_wes = lon_wes;
}

void util_atm_apt_tim(int wind) {
  const bool weather = wind == 4 || wind == 9;
  if (weather) util_weather_frames(wind);
  if (wind == 9) {
    float x2 = 0.0f, y2 = 0.0f;
    BTN_subwin(0.0f, 13, 345.0f, -1.0f, -1.0f, 110.0f, "", &x2, &y2);
    BTN_subwin(0.0f, 13, 345.0f, 130.0f, -1.0f, -1.0f, "", &x2, &y2);
    BTN_bool(447.0f, 270.0f, &mnw.start_qfl, stl.text[94], 0);
  }
  if (wind == 5 || wind == 9) time_section(wind);
  if (weather) util_weather_controls(wind);
  // A press that closed the window ends the pass here, so the preview is not drawn for a window
  // already left.
  if ((wind == 2 || wind == 9) && airport_section(wind)) return;
  if (wind == 9) aircraft_preview();
}

void manage_apt() {
  BTN_fillwin(1, 19);
  util_atm_apt_tim(2);
}

void manage_tim() {
  BTN_fillwin(1, 19);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 13, -1.0f, -1.0f, -1.0f, 110.0f, stl.text[405], &x2, &y2);
  // Uses the y2 that the call above filled in, so the two frames must stay in this order.
  BTN_subwin(0.0f, 13, -1.0f, y2, -1.0f, -1.0f, stl.text[404], &x2, &y2);
  util_atm_apt_tim(5);
}

void manage_qfl() {
  BTN_fillwin(1, 19);
  util_atm_apt_tim(9);
}
