// The instrument calibration files: each tape, drum-counter and per-type
// file by its name relative to the program's bitmaps (':' separators) and
// the rows or lines it holds. The panel reads them; the data tool writes
// the program's copies from the same list.
#pragma once

// Ties calibration files to the slots their numbers are loaded into. init_tapes_specs walks the
// three tables: for tapes and counters the place in the table is itself the index into the
// calibration arrays, while a per-type file carries its index in its own row. The row and line
// counts decide how far each file is read, so they must match both the files' layout and the array
// sizes in calibration.cpp. The tables are constant and hold only literals, so every source that
// includes them shares one list with no set-up order to respect.
inline constexpr int TAPE_COUNT = 21;
// Sizes both COUNTER_FILES and the first dimension of the scroll arrays. Raising it without adding
// a table row leaves a null file name, from which the loader would build a std::string.
inline constexpr int SCROLL_COUNT = 15;
// The second dimension of the scroll arrays, equal to the longest rows count in COUNTER_FILES. The
// loader does not check rows against it, so a counter with 14 rows would write past its slot.
inline constexpr int SCROLL_ROWS = 13;

// Each row of a tape file gives four numbers, stored in the order t_bot_tape, t_top_tape,
// v_bot_tape, v_top_tape.
struct tape_file {
  const char* file;
  // At most 2, the second dimension of the tape arrays; the loader has no check of its own.
  int rows;
};
// Each row of a counter file gives four numbers, stored in the order s_lft_scroll, s_rgt_scroll,
// t_bot_scroll, t_top_scroll.
struct counter_file {
  const char* file;
  int rows, ticks;  // ticks: the four tick lines follow the rows
};
struct cus_file {
  // Index into the cus_dat arrays, which have 611 places: init_cus_specs ignores a type outside
  // 0..610.
  int type;
  const char* file;
  int lines;
};

// Macros, because only adjacent string literals join at compile time. Every path built here must
// begin with "cockpit:", since an aircraft's own copies are looked for only when its folder holds
// a "cockpit" entry.
#define SIX "cockpit:standard six:"
#define HORIZ SIX "artificial horizons:"
// The order is fixed: a row's position is its tape number. Row 6, alt_GA.txt, is the one for which
// the loader also reads a fifth number into misc1_tape, so inserting a row before it would move
// that read to another file.
inline constexpr tape_file TAPE_FILES[TAPE_COUNT] = {
    {SIX "airspeed:AOA_linear.txt", 1},
    {SIX "airspeed:ASI_linear.txt", 1},
    {"cockpit:supplement:gmeter_linear.txt", 1},
    {SIX "airspeed:Mach_linear.txt", 1},
    {SIX "altimeters:radioalt_linear.txt", 1},
    {SIX "vertical speed:VVI_linear.txt", 1},
    {SIX "altimeters:alt_GA.txt", 2},
    {HORIZ "horizon_GA_vac.txt", 1},
    {HORIZ "horizon_GA_vac_adjust.txt", 1},
    {HORIZ "horizon_GA_flag.txt", 1},
    {HORIZ "horizon_GA_flag_adjust.txt", 1},
    {HORIZ "horizon_GA_elec.txt", 1},
    {HORIZ "horizon_GA_elec_adjust.txt", 1},
    {HORIZ "horizon_glass_GA.txt", 1},
    {HORIZ "horizon_glass_BC.txt", 1},
    {HORIZ "horizon_glass_HM.txt", 1},
    {HORIZ "horizon_small.txt", 1},
    {HORIZ "horizon_small_adjust.txt", 1},
    {"cockpit:EFIS:EFIS elements primary:el_horizon.txt", 1},
    {"cockpit:EFIS:EFIS elements primary:el_horizon_CDI.txt", 1},
    {HORIZ "all_attitude.txt", 1},
};

// Order matters here too, as the position is the counter number in the scroll arrays.
inline constexpr counter_file COUNTER_FILES[SCROLL_COUNT] = {
    {SIX "altimeters:alt_linear.txt", 13, 0},
    {SIX "altimeters:alt_GA_dig.txt", 13, 0},
    {SIX "altimeters:alt_BC_dig.txt", 13, 0},
    {SIX "altimeters:alt_HM_dig.txt", 13, 0},
    {SIX "altimeters:alt_HM_small_dig.txt", 13, 0},
    {SIX "altimeters:alt_ias_combo.txt", 13, 0},
    {"cockpit:autopilot:autopilot select:ott_disp_SPD.txt", 4, 0},
    {"cockpit:autopilot:autopilot select:ott_disp_HDG.txt", 3, 0},
    {"cockpit:autopilot:autopilot select:ott_disp_VVI.txt", 4, 0},
    {"cockpit:autopilot:autopilot select:ott_disp_ALT.txt", 3, 0},
    {"cockpit:EFIS:EFIS elements primary:el_altitude.txt", 4, 1},
    {"cockpit:EFIS:EFIS elements primary:el_airspeed.txt", 3, 1},
    {"cockpit:HUD:HUD_altitude.txt", 4, 1},
    {"cockpit:HUD:HUD_airspeed.txt", 3, 1},
    {"cockpit:pressurization:set_alt.txt", 3, 0},
};

#define EFIS_PRIM "cockpit:EFIS:EFIS elements primary:"
#define ENG_RND "cockpit:engine:engine round:"
#define ENG_DIG "cockpit:engine:engine round dig:"
#define ECAM_RND "cockpit:ECAM:mode ENG:engine round:"
#define ENG_SUP "cockpit:engine:engine supplement:"
// Order is free here, since each row names its type; a second row for the same type would
// overwrite the first. For example {172, ..., 2} puts four numbers at index 172 of cus_dat_1 to
// cus_dat_4.
inline constexpr cus_file CUS_FILES[] = {
    {347, "cockpit:fuel:fuel_linear_GA.txt", 1},
    {349, "cockpit:fuel:fuel_round_twin_GA.txt", 1},
    {352, "cockpit:supplement:thermo_linear_C.txt", 1},
    {353, "cockpit:supplement:thermo_linear_F.txt", 1},
    {101, SIX "turn slip:turn.txt", 1},
    {102, SIX "turn slip:needle.txt", 1},
    {554, "cockpit:HUD:HUD_horizon.txt", 1},
    {557, "cockpit:HUD:HUD_HSI_round.txt", 4},
    {172, EFIS_PRIM "el_vvi_vert.txt", 2},
    {169, EFIS_PRIM "el_HSI_full_circle.txt", 4},
    {168, EFIS_PRIM "el_HSI_semi_circle.txt", 4},
    {584, EFIS_PRIM "el_vvi_adaptive.txt", 2},
    {47, "cockpit:handles:han_thro_vernier.txt", 1},
    {48, "cockpit:handles:han_thro_linear.txt", 1},
    {49, "cockpit:handles:han_prop_vernier.txt", 1},
    {50, "cockpit:handles:han_prop_linear.txt", 1},
    {51, "cockpit:handles:han_mixture_vernier.txt", 1},
    {52, "cockpit:handles:han_mixture_linear.txt", 1},
    {53, "cockpit:handles:han_cheat_vernier.txt", 1},
    {54, "cockpit:handles:han_cheat_linear.txt", 1},
    {55, "cockpit:handles:han_cowlflaps.txt", 1},
    {56, "cockpit:handles:han_sbrake1.txt", 1},
    {57, "cockpit:handles:han_sbrake2.txt", 1},
    {58, "cockpit:handles:han_sweep.txt", 2},
    {59, "cockpit:handles:han_vect.txt", 2},
    {458, "cockpit:handles:han_incidence.txt", 2},
    {60, "cockpit:handles:han_collective.txt", 1},
    {61, "cockpit:handles:han_displacement.txt", 1},
    {62, "cockpit:flaps:han_flap_GA.txt", 1},
    {63, "cockpit:flaps:han_flap_BC.txt", 1},
    {64, "cockpit:flaps:han_flap_HM.txt", 1},
    {65, "cockpit:flaps:indicate_flap_linear.txt", 1},
    {453, "cockpit:flaps:indicate_flap_round.txt", 1},
    {110, SIX "HSIs:HSI_1_GA.txt", 4},
    {111, SIX "HSIs:HSI_1_BC.txt", 4},
    {112, SIX "HSIs:HSI_1_HM.txt", 4},
    {113, SIX "HSIs:HSI_2_GA.txt", 4},
    {114, SIX "HSIs:HSI_2_BC.txt", 4},
    {115, SIX "HSIs:HSI_2_HM.txt", 4},
    {116, SIX "HSIs:HSI_12GPS_GA.txt", 4},
    {117, SIX "HSIs:HSI_12GPS_BC.txt", 4},
    {118, SIX "HSIs:HSI_12GPS_HM.txt", 4},
    {119, SIX "HSIs:HSI_glass_GA.txt", 4},
    {120, SIX "HSIs:HSI_glass_BC.txt", 4},
    {121, SIX "HSIs:HSI_glass_HM.txt", 4},
    {583, SIX "HSIs:HSI_glass_alt.txt", 4},
    {185, "cockpit:EFIS:EFIS maps:map_t_GA.txt", 2},
    {186, "cockpit:EFIS:EFIS maps:map_t_BC.txt", 2},
    {187, "cockpit:EFIS:EFIS maps:map_t_HM.txt", 2},
    {371, "cockpit:EFIS:EFIS maps:map_s_GA.txt", 2},
    {372, "cockpit:EFIS:EFIS maps:map_s_BC.txt", 2},
    {373, "cockpit:EFIS:EFIS maps:map_s_HM.txt", 2},
    {482, "cockpit:nav displays:VORs:VOR_1_OBS_wiper.txt", 2},
    {483, "cockpit:nav displays:VORs:VOR_2_OBS_wiper.txt", 2},
    {544, "cockpit:nav displays:VORs:VOR_1_OBS_wiper_LOC.txt", 1},
    {545, "cockpit:nav displays:VORs:VOR_2_OBS_wiper_LOC.txt", 1},
    {80, SIX "airspeed:asi_adap_GA.txt", 2},
    {81, SIX "airspeed:asi_adap_GA_dig.txt", 2},
    {82, SIX "airspeed:asi_adap_BC.txt", 2},
    {83, SIX "airspeed:asi_adap_BC_dig.txt", 2},
    {84, SIX "airspeed:asi_adap_HM.txt", 2},
    {85, SIX "airspeed:asi_adap_HM_dig.txt", 2},
    {86, SIX "airspeed:Mach_round.txt", 2},
    {440, SIX "vertical speed:VVI_adap.txt", 2},
    {608, ENG_RND "engine_CHT_EGT.txt", 2},
    {310, ENG_RND "engine_CHT.txt", 2},
    {538, ENG_RND "engine_EGT.txt", 2},
    {297, ENG_RND "engine_epr.txt", 2},
    {299, ENG_RND "engine_ff.txt", 2},
    {300, ENG_RND "engine_itt.txt", 2},
    {296, ENG_RND "engine_mp.txt", 2},
    {295, ENG_RND "engine_n1.txt", 2},
    {539, ENG_RND "engine_n2.txt", 2},
    {598, ENG_RND "engine_OILP.txt", 2},
    {607, ENG_RND "engine_oilT_oilP.txt", 2},
    {599, ENG_RND "engine_OILT.txt", 2},
    {461, ENG_RND "engine_RPM_engine.txt", 2},
    {294, ENG_RND "engine_RPM_prop.txt", 2},
    {298, ENG_RND "engine_trq.txt", 2},
    {542, ENG_DIG "engine_dig_CHT.txt", 2},
    {540, ENG_DIG "engine_dig_EGT.txt", 2},
    {304, ENG_DIG "engine_dig_epr.txt", 2},
    {306, ENG_DIG "engine_dig_ff.txt", 2},
    {307, ENG_DIG "engine_dig_itt.txt", 2},
    {303, ENG_DIG "engine_dig_mp.txt", 2},
    {302, ENG_DIG "engine_dig_n1.txt", 2},
    {541, ENG_DIG "engine_dig_n2.txt", 2},
    {462, ENG_DIG "engine_dig_RPM_engine.txt", 2},
    {301, ENG_DIG "engine_dig_RPM_prop.txt", 2},
    {305, ENG_DIG "engine_dig_trq.txt", 2},
    {205, ECAM_RND "ECAM_rnd_EGT.txt", 2},
    {201, ECAM_RND "ECAM_rnd_epr.txt", 2},
    {203, ECAM_RND "ECAM_rnd_ff.txt", 2},
    {204, ECAM_RND "ECAM_rnd_itt.txt", 2},
    {200, ECAM_RND "ECAM_rnd_mp.txt", 2},
    {198, ECAM_RND "ECAM_rnd_n1.txt", 2},
    {199, ECAM_RND "ECAM_rnd_n2.txt", 2},
    {197, ECAM_RND "ECAM_rnd_RPM_engine.txt", 2},
    {196, ECAM_RND "ECAM_rnd_RPM_prop.txt", 2},
    {202, ECAM_RND "ECAM_rnd_trq.txt", 2},
    {322, "cockpit:engine:round_helo.txt", 2},
    {323, "cockpit:engine:round_gyro.txt", 2},
    {585, ENG_SUP "sqr_gen_amps.txt", 1},
    {328, ENG_SUP "sqr_batt_amps.txt", 1},
    {412, ENG_SUP "sqr_batt_volt.txt", 1},
    {325, ENG_SUP "sqr_oil_quan.txt", 1},
    {326, ENG_SUP "sqr_oil_press.txt", 1},
    {327, ENG_SUP "sqr_oil_temp.txt", 1},
    {324, ENG_SUP "sqr_EGT.txt", 1},
    {606, ENG_SUP "sqr_CHT.txt", 1},
};
// Taken from the table itself, so a new row is loaded without a count to update.
inline constexpr int CUS_FILE_COUNT = (int)(sizeof CUS_FILES / sizeof CUS_FILES[0]);

#undef SIX
#undef HORIZ
#undef EFIS_PRIM
#undef ENG_RND
#undef ENG_DIG
#undef ECAM_RND
#undef ENG_SUP
