// The map windows and the traffic-control menu.
#pragma once

// The map window (windows 16, 19 and 23, told apart by the window number).
void manage_map();
// The traffic-control menu; 1 carries out the option atc.sel_i, atc.sel_j.
void plot_atc_options(int is_clicked);
