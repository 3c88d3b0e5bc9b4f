// Image files into the scratch image and textures.
#pragma once

#include <string>

// Reads the PNG (else the 24-bit BMP) of that name into scratch_array, rows
// from the bottom up, and records its size in ren.tex_dx_vis/dy_vis and
// tex_dx_tot/dy_tot (the power-of-two texture size). Type -100 makes it
// texture `index` (row length the texture width); -102 only reads it, rows
// 1024 texels apart. Filter kinds -112..-109 read RGBA, the others RGB. A
// path not beginning with the program folder is taken relative to bmp_path.
// 1 when an image was read, 0 when neither file exists.
int OGL_texbmp(int type, int index, int filter_type, const std::string& hard_path);

// Uploads `array` (tex_dx_tot by tex_dy_tot texels at the index) as texture `index`.
void OGL_load_tex(const std::string& path, int index, int reduction, int filter_type,
                  int rgb_type, const unsigned char* array);
