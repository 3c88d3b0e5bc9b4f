// Starting flights: the user's aircraft and the aircraft around it.
//
// Every flight of the user's aircraft begins through init_flt_0; the
// program-flown traffic gets its design from get_random_plane and its place
// from init_flt_p_other_ai, and any slot is made program-flown by init_flt_p.
#pragma once

// Start requests of init_flt_0.
inline constexpr int START_AIRPORT = 608;  // with one of the four modes below
inline constexpr int START_RAMP = 600;
inline constexpr int START_TAKEOFF = 601;
inline constexpr int START_VFR = 602;  // 3 nautical miles out on the runway's line
inline constexpr int START_IFR = 603;  // 10 nautical miles out
inline constexpr int START_CUSTOM = 1200;  // set.cus_lat, cus_lon, cus_alt, cus_psi, cus_v

// Starts (or restarts) the flight of the user's aircraft: the airport start
// at msc.loc_apt_wrl with runway or ramp entry msc.lcl_rwy_ram (608 with a
// mode), the custom start (1200) or a special start (4200 to 4810; one that
// cannot be made here says why and takes off instead). Resets the flight
// record (keeping fuel and payload), places the aircraft, decides whether it
// stands on the ground and sets engines, systems, radios, displays and
// clocks to match, selects the starting view and tells the plug-ins.
void init_flt_0(int type_start1, int type_start2);

// Loads a design for traffic slot p, walking the folders under "Aircraft:"
// (the first design file of a folder; slots 2 to 4 prefer "General
// Aviation" folders, 5 to 7 "Heavy Metal", the others a random folder), and
// parks it far outside the region until it is placed.
void get_random_plane(int p);

// Makes slot p a program-flown aircraft at (x, y, z) (local frame, m) with
// pitch the, heading psi and roll phi (degrees), level speed v_msc (m/s) and
// traffic mode `mode`.
void init_flt_p(int p, float the, float psi, float phi, float x, float y, float z, float v_msc,
                int mode);

// Places traffic aircraft p at a random point 23,150 to 46,300 m from a
// point ahead of the user's aircraft, at a random height for its slot and
// kind, heading back toward the user at 1.7 times its stall speed.
void init_flt_p_other_ai(int p);

// Files the flight plan fpl describes with the controllers, as leaving the
// flight-plan window does: an unknown destination is refused aloud, a plan
// already picked up is amended.
void SHELL_file_flight_plan();
