// The five edit modes of the editor, each drawn and run once a pass after
// the map: land use and elevation (0), objects (1), linear features (2),
// airports (3) and navaids (4); and the land-use pick of mode 0.
#pragma once

void handle_env();
void handle_obs();
void handle_vec();
void handle_apt();
void handle_nav();
void pick_landuse();

// The patch size of the land-use tools, 1..10 quads a side.
extern int tex_app_size;
// The name of standard land-use code 0..96 as the texture list shows it.
const char* ENV_landuse_name(int code);
// The node nearest the mouse by |dlon| + |dlat| in degrees, the earlier on a
// tie, into the selected node; `inner` leaves out the edge nodes.
void ENV_pick_node(bool inner);
// The airport mode's add (1) and delete (0) commands for the selected
// airport, runway and start position.
void adddel_apt(int add);
void adddel_rwy(int add);
void adddel_sta(int add);
