// Metbook, the weather briefing tool: the pilot picks a departure and a
// destination airport, an aircraft and a cruise altitude, and the window
// shows a briefing spoken the way a briefer on the telephone gives it: the
// pilot's request, then the weather at the departure, at the midpoint of
// the route and at the destination, from the nearest reports of the weather
// file or, without one, from the simulator's last weather settings.
#pragma once

#include <string>

// Menu commands.
inline constexpr int MB_ABOUT = 0, MB_WRITE_FILE = 300, MB_QUIT = 302;

// The start after the frame's: the route's defaults, the airport database,
// the aircraft and the weather source. Without a weather file and without
// the simulator's preferences the program ends with a fatal alert.
void MB_start();

// Reads the aircraft file named in veh[0] and sets the cruise speed from it
// (set.Vcruise); a file that does not read leaves the speed as it was.
void prep_plane();

// ---- the briefing ------------------------------------------------------------------

// The last briefing: the request and the three weather paragraphs.
extern std::string req, dep, enr, arr;

// Weather values kept between paragraphs and briefings: the report's
// observation time (seconds after midnight UTC), the time last shown
// (hours x 100 + minutes), the weather kind and intensity and the altimeter
// setting (inches of mercury).
extern float wxr_ztime;
extern int wxr_zulu;
extern int wxr_obsvis, wxr_obsden;
extern float wxr_baro;

// The weather comes from the weather file "metar.lwf" beside the program
// (set at start when the file is there); a place without a report in it is
// then said to have none, never given weather the file does not hold.
extern bool mb_weather_file;

// Rebuilds the four strings for the route in `set`. Does nothing while the
// airport database is empty.
void make_the_report();
// Appends the weather paragraph of the report nearest to (lat, lon) to
// *report; which: 0 departure, 1 en route, 2 destination.
void spit_a_field(float lat, float lon, std::string* report, int which);
// Whole hours and the minutes past them of a time in seconds.
void sec_to_hrs_min(const float sec, int* hrs, int* min);

// Composes a new briefing and writes it to `path` ("Metbook.txt" in the
// working folder), each part followed by two line ends, through a temporary
// file. 1 when written; 0 after a notice when the file could not be written.
int write_briefing_file(const std::string& path = "Metbook.txt");
