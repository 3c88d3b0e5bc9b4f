// The quantities of the design that follow from its other fields, brought in
// line after every editing pass and menu command. The derivation itself is
// the design library's, which the data tree's designs are written with too,
// so a design opened and saved unedited keeps every byte but its path.
#include "apps/hullwright/hullwright.h"
#include "simulator/aircraft/acf_io.h"

void update_plane_specs() { ACF_derive(0); }
