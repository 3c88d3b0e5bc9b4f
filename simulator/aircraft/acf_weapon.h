// Weapon files: found, read into a weapon slot of an aircraft (with the
// weapon's body into the design's body arrays at the slot's index) and
// written; and the placement of a carried weapon on its station.
#pragma once

#include <string>

// The weapon file `name` for aircraft p: the "weapons" folder beside the
// design file when it holds a good weapon file of that name, else the
// program's weapons folder.
void get_wpn_path(int p, std::string name, std::string* path);

// IO_type 0 reads weapon slot en of aircraft p, 1 writes it. use_path 0
// finds the file by its name, 1 takes `path` as it is. The simulator turns
// the file's units into SI, measures the body and, for aircraft 0, writes
// the weapon's report to the cycle dump. A file that cannot be read, is cut
// short or holds a number that is not finite leaves the slot empty (the
// whole record cleared) and one line in the error log.
void IO_wpn(int IO_type, int p, int en, std::string name, std::string path, int use_path);

// Called after every completed IO_wpn, read or write; a program that keeps
// a "weapon modified" mark sets it to clear the mark. Null by default.
extern void (*wpn_io_done_hook)();

// Weapon placement on the aircraft. Angles in degrees.
void attach_weapon(int p, int w);
float wpn_att_the(int p, int w);
float wpn_att_psi(int p, int w);
float wpn_att_phi(int p, int w);
void get_euler_from_eulers(float psi1, float psi2, float psi3, float* psi, float the1, float the2,
                           float the3, float* the, float phi1, float phi2, float phi3, float* phi);
void att_to_veh(float x_att, float y_att, float z_att, float* x_veh, float* y_veh, float* z_veh, int p,
                int en);
