// The weather report file "metar.lwf" in the program folder: one METAR or
// SPECI report a line. get_METAR finds the report of the airport nearest to
// a position (less than one degree away in latitude and in longitude) and
// decodes its groups into the caller's weather values.
//
// The simulator and the briefing tool read the file alike and differ in
// what they do with the station's elevation: the simulator gives cloud bases
// above sea level and the temperature reduced to sea level; the briefing
// tool gives bases above the station and the temperature as reported, with
// thinner cloud. The program kind (hl_program) chooses.
//
// The file comes from outside: lines of 500 characters or more are skipped,
// a station must be an airport of the database with at least one runway,
// and a group that looks like a time, wind, altimeter or visibility group
// but does not hold its digits is skipped and noted once per report in the
// error log. Main thread only (it moves the shared cursor apt_wrl).
#pragma once

// What a report says that the weather values cannot carry, for the words of
// a briefing: the cloud layer that is a vertical visibility (the sky hidden
// by fog, snow or haze rather than covered by cloud; -1 none), and whether
// fog is among the weather observed at the station.
struct metar_notes {
  int vv_layer = -1;
  int fog = 0;
};

// Only the observation is read: the groups before the remarks (RMK) and
// before a trend (TEMPO, BECMG, NOSIG, FM/TL/AT with a time).
//
// The airport index of the report used, or -1 when the file is missing or
// holds no report near enough; with -1 no output is touched. Outputs the
// report lacks keep the caller's values, except that a chosen report always
// sets both cloud layers, the precipitation class and intensity and *notes.
//   z_time       seconds after midnight UTC of the observation
//   cld_type[2]  0 none, 3 few or scattered, 4 broken, 5 overcast and vertical
//                visibility (1: a scattered layer above 5,000 m), from the
//                first two cloud groups, those with a cloud form (CB, TCU) alike;
//                NSC, SKC, CLR, NCD and CAVOK clear both
//   cld_base[2], cld_tops[2]  metres (absent layers 3,048 m)
//   vis          metres (10 km or more, CAVOK and "9999": 27,780 m)
//   obs_vis      0 none, 1 precipitation, 2 convective weather
//   obs_den      0 none, 1 light ('-'), 2 moderate, 3 heavy ('+'); weather in
//                the vicinity (VC) counts as none
//   temp_SL, dewp_SL  degrees Celsius
//   wnd_dir_mag  degrees, wnd_spd_kts and wnd_gus (gust above the steady speed) knots,
//                winds in MPS and KMH converted to whole knots
//   baro_inhg    inches of mercury
int get_METAR(float lat_des, float lon_des, float* z_time, int* cld_type, float* cld_base,
              float* cld_tops, float* vis, int* obs_vis, int* obs_den, float* temp_SL,
              float* dewp_SL, float* wnd_dir_mag, float* wnd_spd_kts, float* wnd_gus,
              float* baro_inhg, metar_notes* notes = nullptr);

// 1 when look_for occurs in source_str, else 0 (also when look_for is the
// longer one).
int find_str(const char* look_for, const char* source_str);

// 1 for a blank and for byte 0xCA (a non-breaking space of older text
// files), else 0.
int is_space(char test);
