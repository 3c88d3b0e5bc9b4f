// The shared routine of the airport, date and time, and quick-flight
// windows, and the pieces of it other windows and tests use.
#pragma once

// The sections of the airport window (wind 2), the weather panel alone (4),
// the date and time window (5) and the quick-flight window (9).
void util_atm_apt_tim(int wind);
// Airport apt_wrl's runways fitted into the box (aptx1, apty1)..(aptx2,
// apty2) of the open window; nothing for an airport without runways.
void util_any_apt_plot(int apt_wrl, float aptx1, float apty1, float aptx2, float apty2);

// A day of 2004 (0 = 1 January, held to 0 .. 365): month 0 .. 11 and day 1 .. 31.
struct CalendarDay {
  int month, day;
};
CalendarDay calendar_day(int day_of_year);
// The Zulu time of day for a local time, the clock offset and the longitude
// (its zone the nearest whole 15 degrees, halves away from zero), within
// 0 .. 86400; 0 when it is not a number.
float zulu_from_local(float local, float offset_hours, double lon);
