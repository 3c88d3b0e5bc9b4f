// Older design files (versions 600, 626 and 700) written from a current
// design: what a designer's file from an older version of the programs
// looks like, for the reader's tests and its fuzzing seeds.
#pragma once

#include <string>

#include "platform/records/veh.h"

namespace old_designs {

// Whether the design fits the old record: nothing on the parts it lacks
// (20-27, 47-52, 66, 72), as many thrust points as engines, no fans.
bool fits_old_record(const veh_struct& v);

// The whole file, header and body, of the design in v as a machine of
// either byte order saved it in version 600, 626 or 700.
std::string old_design_file(const veh_struct& v, int version, bool big_endian);

}  // namespace old_designs
