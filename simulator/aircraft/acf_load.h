// Loading an aircraft into a slot: the design file is read (the default
// aircraft when it cannot be), turned into SI units about the centre of
// gravity, and every quantity the flight model derives from the design is
// built up afresh. For the user's aircraft (slot 0) an engineering printout
// of the whole build-up goes to the cycle dump ("Aviora.out").
#pragma once

// Loads aircraft slot p (0 the user's, 1 to 9 the others) from the file
// named by veh[p].path. Returns nonzero when that file was read, 0 when the
// default aircraft (set.def_pln_path, set.def_pln_file) was loaded instead.
// When the default cannot be loaded either, the program ends with a fatal
// alert. Loading the same file twice gives the same record.
int load_plane(int p);
