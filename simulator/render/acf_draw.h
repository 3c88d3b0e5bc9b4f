// Drawing aircraft: one whole aircraft into the 3-D frame (shadow, cockpit
// object, parts with their paint and night paint, gear doors, lights,
// propeller discs, flames and the flight model's vectors), one part of it,
// and the aircraft alone in a rectangle of a window. Main thread, OpenGL
// context current, inside a frame's drawing passes or a window's screen.
#pragma once

// What plot_plane_3D draws and which frame the caller has set:
//   0 the lights only, world frame (distant aircraft);
//   1 everything, world frame;
//   2 everything, the aircraft's own frame already set (the cockpit view);
//   3 the parts as a wire frame of colour 42, world frame.
// The user's aircraft (p 0) also gets the flight model's vectors whatever
// the type. The model-view matrix is as it was on return.
void plot_plane_3D(int p, int ren_type);

// Part en (0..72) of aircraft p in the aircraft's frame: blades, wings and
// tails with their surfaces turned about their hinges, pylons, bodies and
// nacelles, gear legs with strut, fairing and wheels. The caller has set the
// state, colour and paint and tested that the aircraft has the part. Front
// faces are clockwise on entry and on return; the matrix is balanced.
void plot_plane_part(int p, int en);

// Multiplies onto the current matrix the hub frame of aircraft p's
// propeller en: the nacelle tilted about the vectoring pivot, the disc
// further by its cyclic tilts, turned by the propeller's angle. Blades and
// the propeller disc share it.
void hub_frame(int p, int en);

// A hinged panel (spoiler, speed brake, yaw brake, slat) on the element of
// wing-type part en whose inboard station is s: hinged at section point
// fr_1 (fraction toward the next point), running dir (+1, -1) around the
// section, opened by ang degrees. Inside the element's frame.
void draw_sbrk(int p, int en, int s, float fr_1, int dir, float ang);

// One exhaust flame with texture tex: nozzle at (x, y, z) of the aircraft
// frame, tilted by vert and side degrees, pointing aft, len metres long
// from a nozzle of radius rad, brightness brt (0..1). en is the engine, or
// -1 for the take-off rocket; an engine of type 7 burns at its blade tip at
// blade angle proprot.
void draw_flame(int tex, int p, int en, float x, float y, float z, float vert, float side, float proprot,
                float len, float rad, float brt);

// One arrow of the flight model at (x, y, z) of the current frame: thrust
// and blade velocities (en < 8) as one line, element forces of wings
// (en >= 8) as their three components in the element's frame.
void draw_force(float x, float y, float z, float fx, float fy, float fz, int en, int el, char is_velocity);

// The aircraft editor's drawing switches, which it sets before it draws:
// the controls and flaps swinging with time, a wire frame, and the reduced
// light level (unless wire frame). Only the aircraft editor's build reads them.
struct acf_draw_switches {
  int move_cons, draw_wire, lite_tex;
};
extern acf_draw_switches acf_draw_sw;

// Aircraft p alone in the rectangle (x1, y1)..(x2, y2) of the window
// (virtual-screen units): lit and textured, gear down and tyres
// uncompressed, its centre of gravity on the pan point (dob_x, dob_y), its
// attached weapons hung, scaled to its size over ren.zoom_act. The
// projection, viewport and model-view of the window's 2-D drawing are set
// back on return. Writes dob_z and clamps dob_x, dob_y.
void plot_plane_2D(float x1, float y1, float x2, float y2, int p);

// The exhaust radius of a nozzle of area A (m^2): the radius of a disc of
// that area; 0 for an area of 0 or below.
float nozzle_radius(float area);
