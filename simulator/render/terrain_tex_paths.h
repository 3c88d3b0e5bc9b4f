// Where a land texture's images are for a place on the planet.
#pragma once

#include <string>

// For the land texture slot `tex` (its stem in stl.tex_path), picks among the
// texture folders in "terrain:" under bmp_path the one whose latitude and
// longitude box holds (lat, lon), the smallest such box, and writes the
// texture image (".bmp") and its four transition masks ("_C1.bmp" to
// "_C4.bmp") as names relative to bmp_path. The five strings keep what they
// held when no folder fits. Leaves wrk_path at the terrain folder it listed.
void border_get_tex_paths(int tex, std::string* tex_path, std::string* border_path_1,
                          std::string* border_path_2, std::string* border_path_3,
                          std::string* border_path_4, float lat, float lon);
