// The frame's start-up, which all five programs run once before their first
// pass: records and tables, paths and output streams, the resolution and the
// virtual screen, the window with its OpenGL context, the interface sheet,
// the language, and in the simulator the devices and plug-ins.
#pragma once

#include <string>

void MACIBM_init();

// The steps of the start-up that stand on their own.

// Points scratch_array (and the program's other image buffers) at 16-byte boundaries.
void MACIBM_init_buffers();
// Zeroes every program-wide record whole (the strings record stays).
void MACIBM_init_zero_records();
// Fills randrat; with advance_by_clock the generator then moves on by the clock.
void MACIBM_init_random(int advance_by_clock);
// Opens "Aviora.out" (cycle_dump), "Data.out" and "Error.out" in the current folder.
void MACIBM_init_streams(int cycle_dump);
// The program folder from the program file's full path, and every path under it.
void MACIBM_init_paths(const std::string& program_file);
// ins_size, the constants of con, the sine and cosine tables, the current
// alpha, the fixed colours and the gamma ramp.
void MACIBM_init_tables();
// The resolution defaults, the resolution file and the virtual screen.
void MACIBM_init_resolution();
// The virtual screen from x_res_now and y_res_now: the scale follows the
// resolution in the simulator (scale_from_res), else it is 1.
void MACIBM_virtual_screen(int scale_from_res);
// The fixed OpenGL settings all drawing assumes (the drawing kit only turns
// features on and off) and the multitexture entry points.
void MACIBM_gl_fixed_state();
// Takes colours 30 to 34 and 36 to 43 from the interface sheet's texels in
// scratch_array; colour 35 is the mean of 31 and 34.
void MACIBM_init_interface_colours();

// What the driver offers, from its version string and extension list.
struct gl_found {
  int opengl_12, clamp_SGI, clamp_ARB, mul_tex, env_add, dis_fog, comp_ARB, comp_S3;
};
gl_found MACIBM_parse_gl(const std::string& version, const std::string& extensions);
// True when `name` is one of the blank-separated names of the list.
bool gl_has_extension(const std::string& extensions, const char* name);
