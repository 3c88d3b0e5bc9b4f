// The instrument drawers the panel walk calls, one per instrument family.
// Each draws its slot (the current ins_index), hit-tests the mouse against
// its controls and changes the simulation records in the same call.
#pragma once

#include "simulator/flight/electric_bus.h"
#include "simulator/panel/panel_services.h"

// Switches, knobs, levers, flaps and trims.
void update_otto();
void update_econs(int en);
// The centre line of the grab-all band of lever type t (the mean x of the
// family's slots, panel units); 0 for a type outside the families or a
// family without slots. Both panels' levers share it.
float band_centre(int t);
void update_engine_sync();
void update_rocket(int p, int panel_call, float dt);
void update_flaps();
// Engine read-outs and gauges.
void update_num_eng(int en);
void update_sqr_eng(int en);
void update_fuel(int* min_fuel);
void update_eng_asi(int en, int side);
// Clocks and flight-condition and systems gauges.
void update_clock();
void update_HM_chrono();
void update_timer();
void update_compass();
void update_Gmeter();
void update_AOA();
void update_stall();
void update_totenergy();
void update_radalt();
void update_baro_pressdig();
void update_thermo();
void update_suction();
void update_cabin_press();
void update_water_quan();
void update_dme_dig_disp();
void update_lightning_detector();
void update_annunciator(int en);
// Flight instruments.
void update_art_horiz();
void update_altitude();
void update_slip();
void update_needle();
void update_turn();
void update_DG();
void update_HSI();
void update_VVI();
void update_VOR(int w);
void update_RMI_ADF();
// Radio heads.
void update_NAV_COM_ADF(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff);
void update_FMS();
void update_audiopanel();
void update_markers();
// Glass displays.
void update_EFIS_element();
void update_EFIS_map();
void update_EFIS_mode();
void update_ECAM_mode();
void update_ECAM_display();
void update_HITS();
void update_orb_prim();
void update_orb_horz();
void update_orb_vert();
// The panel of aircraft that bring legacy panel art.
void OLD_ins_loop();
