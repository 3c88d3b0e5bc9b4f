// The land-use table: texture per land-use code.
#pragma once

// Reads the land-use table and checks the land textures' transition images.
void MACIBM_read_land_use();
