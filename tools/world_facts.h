// The places of the generated world: airports with their runways, radio
// navaids, fixes and airway segments of Earth and Mars. The navigation data
// generator writes the databases from this table and the scenery generator
// shapes the ground under the same airports, so both see one world.
//
// Real places carry only facts known reliably; every other place is
// invented and has an invented identifier holding a digit. Units are those
// of the database files: feet, nautical miles, degrees true, frequencies in
// hundredths of a megahertz (kHz for NDBs). A runway's true heading that is
// not known better is its designator plus the local variation (about 12
// degrees east in the default region).
//
// Of the two real airports only the places, elevations, designators and
// runway sizes are facts; their lighting codes, blast pads, displaced
// threshold, taxiways, windsocks, beacons and towers are invented.
#pragma once

#include <vector>

namespace world_facts {

// Surface codes of the airport file.
enum surface {
  ASPHALT = 1,
  CONCRETE = 2,
  GRASS = 3,
  DIRT = 4,
  GRAVEL = 5,
  ASPHALT_HELIPAD = 6,
  CONCRETE_HELIPAD = 7,
  GRASS_HELIPAD = 8,
  DIRT_HELIPAD = 9,
  LAKEBED = 12,
  WATER = 13,
};

struct runway {
  double lat, lon;      // centre of the pavement
  const char* num;      // three designator characters: "06x", "04R", "H1x", "xA1" (taxiway)
  float psi_true;       // true heading from the designator's own end
  float len_ft, width_ft;
  float disp = 0, blast = 0;  // packed feet: own end whole, other end in the four decimals
  int code = 0;               // lighting: three digits per end, the own end first
  int surface = ASPHALT;
  int shoulder = 0, markings = 0;
  float roughness = 0.25f;
  int dis_left = 0;
};

struct ramp {
  double lat, lon;
  float psi;
  const char* name;
};

struct sock {
  double lat, lon;
  int lit;
};

struct frequency {
  int row;  // 50 weather, 51 unicom, 52 clearance, 53 ground, 54 tower, 55 approach, 56 departure
  int frq;
  const char* name;
};

struct airport {
  int type;  // 1 airport, 16 seaplane base, 17 heliport
  float elev_ft;
  int atc_twr, def_bld;
  const char* id;
  const char* name;
  std::vector<runway> rwys;
  std::vector<ramp> ramps = {};
  std::vector<sock> socks = {};
  bool tower = false;
  double twr_lat = 0, twr_lon = 0;
  float twr_hgt_ft = 0;
  int twr_vis = 0;
  bool beacon = false;
  double bcn_lat = 0, bcn_lon = 0;
  int bcn_typ = 0;
  std::vector<frequency> freqs = {};
};

// An instrument landing system on one runway end: the generator places the
// localizer beyond the far end, the glide slope beside the touchdown zone,
// the DME with the glide slope and the markers on the approach course.
struct ils {
  const char* apt_id;
  int rwy;          // runway index in the airport's list
  bool other_end;   // the approach to the runway's reciprocal end
  int frq;          // localizer frequency (odd tenths, 108.10..111.95 MHz)
  float glide_deg;  // glide angle
  const char* id;
  const char* name;
};

struct navaid {
  int type;  // 2 NDB, 3 VOR, 12 DME
  double lat, lon;
  float elev_ft;
  int frq;
  float range_nm;
  float heading;  // VOR: the station's orientation; DME: its offset
  const char* id;
  const char* name;
};

struct fix {
  double lat, lon;
  const char* name;
};

// A segment between two named points (fixes or navaids of the table).
struct airway_segment {
  const char* from;
  const char* to;
  int lohi;  // 1 low, 2 high
  int base, top;  // flight levels of the segment
  const char* name;
};

// ---- Earth -----------------------------------------------------------------------

// The default start and the region around it: 33..35 N, 119..116 W.
inline const std::vector<airport> earth_airports = {
    // The default start airport.
    {.type = 1, .elev_ft = 1159, .atc_twr = 1, .def_bld = 1, .id = "KSBD",
     .name = "San Bernardino Intl",
     .rwys = {{.lat = 34.0953, .lon = -117.2350, .num = "06x", .psi_true = 72.0f,
               .len_ft = 10000, .width_ft = 200, .blast = 200.0200f, .code = 344332,
               .surface = CONCRETE, .shoulder = 1, .markings = 3, .roughness = 0.25f,
               .dis_left = 1},
              // Taxiway A, 400 ft left of the centre line, and its connectors
              // at both ends.
              {.lat = 34.096343, .lon = -117.235409, .num = "xA0", .psi_true = 72.0f,
               .len_ft = 10000, .width_ft = 75, .surface = CONCRETE},
              {.lat = 34.091626, .lon = -117.250798, .num = "xA1", .psi_true = 342.0f,
               .len_ft = 400, .width_ft = 75, .surface = CONCRETE},
              {.lat = 34.100018, .lon = -117.219611, .num = "xA2", .psi_true = 342.0f,
               .len_ft = 400, .width_ft = 75, .surface = CONCRETE}},
     .socks = {{34.091257, -117.247345, 1}, {34.098038, -117.222143, 1}},
     .tower = true, .twr_lat = 34.097387, .twr_lon = -117.235819, .twr_hgt_ft = 100, .twr_vis = 1,
     .beacon = true, .bcn_lat = 34.097902, .bcn_lon = -117.234976, .bcn_typ = 1},
    // The shuttle's landing site: the concrete main runway and the unlit
    // lakebed runways of Rogers Dry Lake (the shuttle starts use entry 6).
    {.type = 1, .elev_ft = 2302, .atc_twr = 1, .def_bld = 1, .id = "KEDW",
     .name = "Edwards AFB",
     .rwys = {{.lat = 34.9056, .lon = -117.8836, .num = "04R", .psi_true = 52.0f,
               .len_ft = 15024, .width_ft = 300, .disp = 0.1000f, .blast = 500.0500f,
               .code = 355332, .surface = CONCRETE, .shoulder = 1, .markings = 3,
               .roughness = 0.25f, .dis_left = 1},
              {.lat = 34.9330, .lon = -117.8330, .num = "05x", .psi_true = 62.0f,
               .len_ft = 15000, .width_ft = 300, .code = 111111, .surface = LAKEBED,
               .roughness = 0.4f},
              {.lat = 34.9250, .lon = -117.8200, .num = "06x", .psi_true = 72.0f,
               .len_ft = 15000, .width_ft = 300, .code = 111111, .surface = LAKEBED,
               .roughness = 0.4f},
              {.lat = 34.9150, .lon = -117.8100, .num = "07x", .psi_true = 82.0f,
               .len_ft = 12000, .width_ft = 300, .code = 111111, .surface = LAKEBED,
               .roughness = 0.4f},
              {.lat = 34.9400, .lon = -117.8150, .num = "15x", .psi_true = 162.0f,
               .len_ft = 15000, .width_ft = 300, .code = 111111, .surface = LAKEBED,
               .roughness = 0.4f},
              {.lat = 34.9350, .lon = -117.8250, .num = "17x", .psi_true = 182.0f,
               .len_ft = 35000, .width_ft = 300, .code = 111111, .surface = LAKEBED,
               .roughness = 0.4f},
              {.lat = 34.9300, .lon = -117.8050, .num = "18x", .psi_true = 192.0f,
               .len_ft = 24000, .width_ft = 300, .code = 111111, .surface = LAKEBED,
               .roughness = 0.4f},
              // The parallel taxiway, 600 ft left of the main runway.
              {.lat = 34.906897, .lon = -117.884836, .num = "xA0", .psi_true = 52.0f,
               .len_ft = 15024, .width_ft = 75, .surface = CONCRETE}},
     .socks = {{34.894819, -117.898796, 1}, {34.913395, -117.869804, 1}},
     .tower = true, .twr_lat = 34.908194, .twr_lon = -117.886071, .twr_hgt_ft = 120, .twr_vis = 1,
     .beacon = true, .bcn_lat = 34.909085, .bcn_lon = -117.885223, .bcn_typ = 4},
    // Invented airports of the default region.
    {.type = 1, .elev_ft = 2650, .atc_twr = 1, .def_bld = 1, .id = "AV04",
     .name = "Tamarisk Regional",
     .rwys = {{.lat = 34.2500, .lon = -116.4000, .num = "08x", .psi_true = 92.0f,
               .len_ft = 8000, .width_ft = 150, .disp = 300.0500f, .blast = 200.0200f,
               .code = 124126, .surface = ASPHALT, .shoulder = 1, .markings = 3,
               .roughness = 0.2f, .dis_left = 1},
              {.lat = 34.2540, .lon = -116.4040, .num = "xA1", .psi_true = 92.0f,
               .len_ft = 6000, .width_ft = 50, .surface = ASPHALT, .markings = 0}},
     .ramps = {{34.2525, -116.4090, 180.0f, "Terminal"}, {34.2530, -116.3950, 180.0f, "East Ramp"}},
     .socks = {{34.2490, -116.4150, 1}},
     .tower = true, .twr_lat = 34.2535, .twr_lon = -116.4020, .twr_hgt_ft = 80, .twr_vis = 1,
     .beacon = true, .bcn_lat = 34.2545, .bcn_lon = -116.4060, .bcn_typ = 1,
     .freqs = {{50, 12785, "TAMARISK ATIS"}, {51, 12270, "TAMARISK UNICOM"},
               {52, 12165, "TAMARISK CLNC"}, {53, 12190, "TAMARISK GND"},
               {54, 11930, "TAMARISK TWR"}, {55, 12645, "DESERT APP"},
               {56, 12460, "DESERT DEP"}}},
    {.type = 1, .elev_ft = 2900, .atc_twr = 0, .def_bld = 1, .id = "AV01",
     .name = "Sagebrush Mesa",
     .rwys = {{.lat = 34.4600, .lon = -116.6200, .num = "09x", .psi_true = 102.0f,
               .len_ft = 4800, .width_ft = 75, .code = 111111, .surface = ASPHALT,
               .markings = 2, .roughness = 0.3f}},
     .ramps = {{34.4612, -116.6240, 90.0f, "Tie-downs"}},
     .socks = {{34.4595, -116.6150, 0}},
     .beacon = true, .bcn_lat = 34.4620, .bcn_lon = -116.6225, .bcn_typ = 1,
     .freqs = {{51, 12280, "SAGEBRUSH CTAF"}}},
    {.type = 1, .elev_ft = 4100, .atc_twr = 0, .def_bld = 0, .id = "AV02",
     .name = "Juniper Flat",
     .rwys = {{.lat = 34.3600, .lon = -117.7000, .num = "03x", .psi_true = 42.0f,
               .len_ft = 2600, .width_ft = 120, .surface = GRASS, .roughness = 0.6f},
              {.lat = 34.3590, .lon = -117.6980, .num = "12x", .psi_true = 132.0f,
               .len_ft = 2100, .width_ft = 60, .surface = DIRT, .roughness = 0.7f}},
     .socks = {{34.3605, -117.6990, 0}}},
    {.type = 1, .elev_ft = 1200, .atc_twr = 0, .def_bld = 0, .id = "AV03",
     .name = "Coyote Wash",
     .rwys = {{.lat = 33.4000, .lon = -116.4500, .num = "16x", .psi_true = 172.0f,
               .len_ft = 3200, .width_ft = 60, .surface = GRAVEL, .roughness = 0.5f}},
     .ramps = {{33.4030, -116.4510, 270.0f, "Hangar"}},
     .socks = {{33.4010, -116.4495, 0}}},
    {.type = 17, .elev_ft = 1600, .atc_twr = 0, .def_bld = 0, .id = "AV1H",
     .name = "Redrock Ridge Heliport",
     .rwys = {{.lat = 34.1400, .lon = -117.0500, .num = "H1x", .psi_true = 0.0f,
               .len_ft = 60, .width_ft = 60, .surface = CONCRETE_HELIPAD}},
     .socks = {{34.1402, -117.0496, 1}},
     .beacon = true, .bcn_lat = 34.1401, .bcn_lon = -117.0502, .bcn_typ = 4},
    {.type = 16, .elev_ft = 6750, .atc_twr = 0, .def_bld = 0, .id = "AV2S",
     .name = "Pine Lake Seaplane Base",
     .rwys = {{.lat = 34.2450, .lon = -116.9300, .num = "09x", .psi_true = 102.0f,
               .len_ft = 5000, .width_ft = 300, .surface = WATER, .roughness = 0.0f}},
     .socks = {{34.2470, -116.9310, 0}},
     .freqs = {{51, 12290, "PINE LAKE CTAF"}}},
    // Invented airports elsewhere on Earth.
    {.type = 1, .elev_ft = 40, .atc_twr = 0, .def_bld = 0, .id = "AV51",
     .name = "North Fjord Strip",
     .rwys = {{.lat = 68.4500, .lon = 15.1500, .num = "07x", .psi_true = 72.0f,
               .len_ft = 2800, .width_ft = 80, .surface = GRASS, .roughness = 0.5f}}},
    {.type = 1, .elev_ft = 110, .atc_twr = 0, .def_bld = 0, .id = "AV52",
     .name = "Pampas Estancia",
     .rwys = {{.lat = -35.3000, .lon = -60.5000, .num = "18x", .psi_true = 176.0f,
               .len_ft = 3500, .width_ft = 80, .surface = DIRT, .roughness = 0.6f}},
     .freqs = {{51, 12300, "ESTANCIA"}}},
    {.type = 1, .elev_ft = 1850, .atc_twr = 0, .def_bld = 0, .id = "AV53",
     .name = "Red Centre Station",
     .rwys = {{.lat = -23.5000, .lon = 133.2000, .num = "12x", .psi_true = 125.0f,
               .len_ft = 4500, .width_ft = 100, .surface = GRAVEL, .roughness = 0.6f}}},
    {.type = 16, .elev_ft = 0, .atc_twr = 0, .def_bld = 0, .id = "AV54",
     .name = "Lagoon Seaplane Base",
     .rwys = {{.lat = 4.2000, .lon = 73.4000, .num = "04x", .psi_true = 40.0f,
               .len_ft = 6000, .width_ft = 500, .surface = WATER, .roughness = 0.0f}}},
    {.type = 1, .elev_ft = 5600, .atc_twr = 1, .def_bld = 1, .id = "AV55",
     .name = "Highland Field",
     .rwys = {{.lat = -1.5000, .lon = 36.5000, .num = "06x", .psi_true = 60.0f,
               .len_ft = 7500, .width_ft = 150, .code = 112112, .surface = ASPHALT,
               .shoulder = 1, .markings = 3, .roughness = 0.3f, .dis_left = 1}},
     .freqs = {{54, 11810, "HIGHLAND TWR"}}},
};

inline const std::vector<ils> earth_ils = {
    {"AV04", 0, true, 10990, 3.0f, "IAV4", "Tamarisk Regional ILS 26"},
    {"KSBD", 0, false, 11170, 3.0f, "IAV6", "San Bernardino Intl ILS 06"},
};

inline const std::vector<navaid> earth_navaids = {
    {3, 34.4700, -116.6000, 2950, 11345, 130, 12.0f, "AV1", "Sagebrush VORTAC"},
    {3, 34.3000, -117.4000, 4300, 11515, 130, 12.0f, "AV2", "Granite Pass VOR"},
    {3, 34.8500, -117.5500, 2300, 11065, 40, 12.0f, "AV3", "Desert Lake VOR"},
    {12, 34.4700, -116.6000, 2950, 11345, 130, 0.0f, "AV1", "Sagebrush VORTAC"},
    {2, 34.6200, -116.8000, 2800, 338, 50, 0.0f, "AV4", "Joshua NDB"},
    {2, 33.4500, -116.5000, 1300, 263, 25, 0.0f, "AV5", "Mesquite NDB"},
    {2, 34.2400, -116.3300, 2600, 412, 25, 0.0f, "AV6", "Tamarisk NDB"},
};

inline const std::vector<fix> earth_fixes = {
    {34.6000, -117.9000, "AVX01"}, {34.5000, -117.6000, "AVX02"}, {34.4000, -117.2000, "AVX03"},
    {34.3500, -116.9000, "AVX04"}, {34.3000, -116.5500, "AVX05"}, {33.9000, -116.9000, "AVX06"},
    {33.6000, -116.7000, "AVX07"}, {34.7500, -116.9500, "AVX08"}, {34.9000, -116.4000, "AVX09"},
    {33.3000, -117.5000, "AVX10"},
};

inline const std::vector<airway_segment> earth_airways = {
    {"AVX01", "AVX02", 1, 40, 180, "AV7"},
    {"AVX02", "AV2", 1, 40, 180, "AV7"},
    {"AV2", "AVX04", 1, 60, 180, "AV7-AV9"},
    {"AVX04", "AV1", 1, 60, 180, "AV9"},
    {"AVX08", "AVX09", 2, 180, 450, "AV80"},
};

// ---- Mars ------------------------------------------------------------------------

inline const std::vector<airport> mars_airports = {
    {.type = 1, .elev_ft = -12000, .atc_twr = 0, .def_bld = 1, .id = "MAR1",
     .name = "Amazonis Base One",
     .rwys = {{.lat = 24.0000, .lon = -160.0000, .num = "18x", .psi_true = 180.0f,
               .len_ft = 30000, .width_ft = 500, .surface = LAKEBED, .roughness = 0.5f}}},
    {.type = 1, .elev_ft = -9500, .atc_twr = 0, .def_bld = 0, .id = "MAR2",
     .name = "Chryse Landing Field",
     .rwys = {{.lat = 21.0000, .lon = -46.0000, .num = "09x", .psi_true = 90.0f,
               .len_ft = 25000, .width_ft = 500, .surface = DIRT, .roughness = 0.6f}}},
    {.type = 1, .elev_ft = -7000, .atc_twr = 0, .def_bld = 0, .id = "MAR3",
     .name = "Elysium Flats",
     .rwys = {{.lat = 5.0000, .lon = 150.0000, .num = "04x", .psi_true = 40.0f,
               .len_ft = 28000, .width_ft = 500, .surface = LAKEBED, .roughness = 0.5f}}},
};

}  // namespace world_facts
