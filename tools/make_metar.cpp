// Writes the weather report file "metar.lwf" of the data tree: one report
// for every airport of the default region whose identifier has four
// characters, and a few elsewhere, all observed on the 12th around 1800 UTC,
// in the file's form (line feeds, no header). Each station must be an
// airport of the world's facts table, so the programs find it in the
// airport database.
//
// Usage: make_metar <data tree folder>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/world_facts.h"

namespace {

const char* const kReports[] = {
    // The default region.
    "METAR KSBD 121753Z 25008KT 10SM FEW015 SCT250 24/12 A2990 RMK AO2 T02440122",
    "KEDW 121755Z 24015G25KT 10SM SKC 31/M02 A2985 RMK AO2",
    "METAR AV04 121756Z 28012KT 10SM CLR 29/01 A2988 RMK AO2",
    // Fog in the morning on the mesa, the sky hidden 100 ft up.
    "METAR AV01 121755Z 00000KT 1/4SM FG VV001 02/02 A3021 RMK AO2",
    // Light rain, with a shower nearby.
    "SPECI AV02 121812Z 23012G20KT 5SM -RA VCSH BKN045 OVC070 18/12 A2992 RMK AO2",
    // A thunderstorm in the trend, not yet at the field.
    "METAR AV03 121750Z 16008KT 9999 FEW050 SCT120 24/04 Q1012 TEMPO 4000 TSRA BKN030CB",
    // Wind in metres per second: 6 m/s is 12 kt.
    "METAR AV1H 121755Z 27006MPS 9999 SKC 26/05 Q1012",
    "METAR AV2S 121755Z 22008KT CAVOK 17/06 Q1013",
    // Elsewhere, in metric units.
    "METAR AV51 121750Z 24010KT 4000 BR OVC008 08/07 Q1008 NOSIG",
    "METAR AV52 121800Z 36010KT 9999 SCT030 19/09 Q1014 NOSIG",
    "METAR AV53 121800Z 13012KT CAVOK 34/M03 Q1012",
    "METAR AV54 121800Z 27008KT 9999 FEW018 30/25 Q1009 TEMPO 3000 SHRA",
    "METAR AV55 121800Z 09012KT 9999 FEW025 SCT100 24/11 Q1021 NOSIG",
};

// The station of a report line.
std::string station(const std::string& line) {
  const size_t os = (line.rfind("METAR ", 0) == 0 || line.rfind("SPECI ", 0) == 0) ? 6 : 0;
  return line.substr(os, 4);
}

bool in_default_region(const world_facts::airport& a) {
  const auto& r = a.rwys.front();
  return r.lat >= 33.0 && r.lat <= 35.0 && r.lon >= -119.0 && r.lon <= -116.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_metar <data tree folder>\n");
    return 2;
  }
  for (const char* r : kReports) {
    bool known = false;
    for (const auto& a : world_facts::earth_airports) known |= station(r) == a.id;
    if (!known) {
      std::fprintf(stderr, "make_metar: %s is no airport of the facts table\n", station(r).c_str());
      return 1;
    }
  }
  for (const auto& a : world_facts::earth_airports) {
    if (std::strlen(a.id) != 4 || a.rwys.empty() || !in_default_region(a)) continue;
    bool reported = false;
    for (const char* r : kReports) reported |= station(r) == a.id;
    if (!reported) {
      std::fprintf(stderr, "make_metar: no report for %s\n", a.id);
      return 1;
    }
  }

  const std::string path = std::string(argv[1]) + "/metar.lwf", tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    for (const char* r : kReports) out << r << '\n';
    out.flush();
    if (!out) {
      std::fprintf(stderr, "make_metar: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "make_metar: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
