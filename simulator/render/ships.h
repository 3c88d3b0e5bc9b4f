// The vessels of the ship pass (manage_ships, declared with the other
// scenery drawers): the carrier (slot 0) and the frigate (slot 1) sail and
// rock, the oil rig (slot 3) and the oil platform (slot 4) stand still. Each
// model is one display list made at start-up (build_a_*, declared with the
// other start-up services) and a per-pass draw that first tells the flight
// model whether the user's aircraft is over its deck, then calls the list
// and draws its lights. Model frames: metres, x starboard (east for the
// fixed structures), y up, z aft (south), origin on the sea surface.
// Main thread, inside a frame's 3-D pass.
#pragma once

// The ships' corner and light tables, filled by their build_a_* calls:
// entry p holds a lower point [p][0] and an upper point [p][1].
extern float carr_pxyz[52][2][3];
extern float carr_lxyz[70][3];  // 0-62 the landing area, 63-69 the landing aid's datum row
extern float frig_pxyz[41][2][3];
extern float opla_pxyz[16][2][3];
extern float orig_pxyz[100][2][3];  // post 4b + k: corner k of block b
// The oil rig's three crane tips, rig frame; set once before its list is made.
extern float crane_tip[3][3];

// Whether (x, z), a point relative to a ship's origin in world axes, lies
// on the inner side of the edge (x1, z1) -> (x2, z2) of a clockwise polygon
// in the ship's model frame, the ship turned to the heading whose sine and
// cosine are given. 1 or 0.
int inside_cw_reg_rotated(float x1, float z1, float x2, float z2, float x, float z, float sin_psi,
                          float cos_psi);

// The per-pass draws; the model-view matrix is already the model's frame.
// (xcg, ycg, zcg): the vessel's position in the region frame.
void draw_a_carr(float xcg, float zcg);
void draw_a_frig(float xcg, float zcg);
void draw_a_opla(float xcg, float ycg, float zcg);
void draw_a_orig(float xcg, float ycg, float zcg);

// What the four vessels' draws share. The solid model: list `list` called
// in the state it was made in; the kit then forgets what it knew, since the
// list switches texturing and binds its own textures behind it.
void call_vessel_list(int list);
// A helideck whose top outline is the upper points of posts[0..3],
// clockwise, at `top` metres above the structure at (xcg, ycg, zcg): the
// user's aircraft over it and no more than 2 m below its top stands on it.
void helideck_test(const float (*posts)[2][3], float xcg, float ycg, float zcg, float top);
// Opens the light batch of the vessel in slot `slot`, its frame the vessel's.
void open_vessel_lights(int slot);
// Lights on a circle of radius r around (0, y, zc) at every `step` degrees
// from `first`, the alpha seed each light's angle.
void vessel_light_ring(float r, float y, float zc, int first, int step, float red, float green, float blue,
                       float size, int lit_type);

// The elevation (degrees) of the viewpoint seen from the landing aid's
// reference, (dx, dy, dz) the viewpoint relative to it: defined everywhere,
// +-90 straight above or below it.
float carrier_view_elevation(float dx, float dy, float dz);
// The landing aid's ball at viewpoint elevation e: its offset, metres
// within -4..4, and whether it shows red (more than a degree low).
float carrier_ball_offset(float e, int* red);

// Test access: the ships' remembered grid cells back to none.
void ships_reset_for_tests();
