// The least form of the land-use table: it is not read yet, so every
// land-use code maps to texture 0 and no texture is checked.
#include "frame/hl_land_use.h"

void MACIBM_read_land_use() {}
