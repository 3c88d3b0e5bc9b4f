// Real weather: the report of the nearest airport in the program folder's
// "metar.lwf", read at an interval the user sets and at once whenever the
// user's aircraft crosses a whole degree of latitude or longitude. With
// downloading on and a weather server named in the preferences the file is
// first fetched from it over HTTP; without a server the file on disk is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The real-weather step of the world update; the world update runs it on the
// passes with atm.use_lwf set, before the weather step.
void real_weather_step();
// Drops any transfer; its part file goes with it (at quit).
void real_weather_stop();
// The same, and forgets the pass-to-pass state (for tests).
void real_weather_reset();

// What a download may take: the most bytes of a report file (8 MB, far
// beyond any real one) and the seconds the whole transfer may last (120).
// Tests shorten them.
extern size_t real_weather_max_bytes;
extern double real_weather_deadline_sec;

// The weather server preference "host" or "host:port" (port 80 when none is
// given) split into its parts. False for an empty preference, a host with
// characters a host name cannot hold, or a port outside 1..65535.
bool real_weather_server(const char* pref, std::string* host, uint16_t* port);

// The file's name in the program folder, where the reader looks for it and
// the download puts it.
inline constexpr const char* kMetarFile = "metar.lwf";
// The path asked of the weather server.
inline constexpr const char* kMetarRequest = "/wx/METAR.lwf";
