// The land-use table: which terrain texture each land-use code is drawn
// with, and which textures are water.
#pragma once

#include <string>

// Reads the table "terrain:land_use.txt" of the bitmaps folder and checks
// that every land texture's transition images can be opened; every failure
// is a fatal alert.
void MACIBM_read_land_use();

// The two steps on their own. The read fills ren.tex_of_use,
// ren.num_land_texes, ren.tex_is_water and stl.tex_path afresh from the
// table at `path`; 1 when the whole table was read.
int LAND_read_use_table(const std::string& path);
// Opens the four transition images of every land texture of the table.
void LAND_check_textures();
