// The pilot's logbook in "Output:logbooks:": one entry a flight, kept in msc
// (at most 5,000 entries) and in one text file per pilot.
#pragma once

#include <string>

// Starts the entry of the flight now starting: every flight, however short,
// keeps a line of its own.
void logbook_entry();
// A flight has started: its entry opens on its first simulated step, even
// when a window or the pause holds that step back past the start's pass.
void logbook_flight_started();
// True once after each start, on the first simulated step that takes it.
bool logbook_take_flight_start();
// Empties the logbook and starts entry 0 for the present flight.
void logbook_clear();
// Puts this program's flights into the pilot's logbook file: under a lock on
// the logbook folder the file is read afresh and this program's flights
// (those since the last read) go in where they stood or at the end, so the
// flights other copies wrote meanwhile stay. A crashed flight's line ends
// in " (crashed)".
void logbook_write();
// Reads the entries of the pilot's logbook file (msc.log_pilot) into msc. A
// missing file gives an empty logbook; a damaged one keeps what came before
// the damage and shows a message.
void logbook_read();

// The path of the pilot's logbook file.
std::string logbook_path();
// The calendar date as the logbook stores it: 20 July 2004 is 40720.
int logbook_date(int year, int month, int day);
