// Navigation and flight-plan callbacks of the plug-in hook table.
#include "simulator/io/plugins/nav_callbacks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hl_types.h"
#include "simulator/io/plugins/av_plugin.h"
#include "simulator/io/plugins/host_callbacks.h"

// Indexed by the simulator's type number, 0 to 16; the values are single bits, so a search can
// combine several types in one mask. 0 marks a number with no public type, such as 10.
const int kAVToPublicType[17] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 0, 512, 1024, 2048, 0, 0, 0};
// First and last index of each simulator type, -1 where there is none. Slots 1 and 11 count within
// vec_apt and vec_fix, the others within vec_nav.
int gNavStarts[14], gNavEnds[14];
// Set once the tables are filled. They describe vec_nav as it was at that scan, so a changed list
// needs another AVCalcNavaidLocations.
bool gNavigationSearched = false;

// Expects exactly one type bit: a mix such as 2 + 4 = 6 equals no table value and gives 0.
int PublicToAVType(int public_type) {
  for (int t = 1; t <= 13; t++)
    if (kAVToPublicType[t] != 0 && kAVToPublicType[t] == public_type) return t;
  return 0;
}

namespace {

// A reference carries its database in the top 8 bits and the index in the low 24: (2 << 24) + 5 is
// the sixth entry of vec_fix.
constexpr int32_t kIndexMask = (1 << 24) - 1;

int public_of(int sim_type) { return (sim_type >= 0 && sim_type <= 16) ? kAVToPublicType[sim_type] : 0; }

// The length of a database's list.
int32_t list_size(int db) {
  if (db == 0) return (int32_t)vec_nav.size();
  if (db == 1) return (int32_t)vec_apt.size();
  if (db == 2) return (int32_t)vec_fix.size();
  return 0;
}

// A reference that names an entry: database 0..2 and an index inside its list.
bool resolves(int32_t ref, const char* callback) {
  // The unsigned cast keeps the shift from dragging the sign along: -1 gives database 255 and is
  // refused. Callers for which -1 has a meaning must therefore handle it before calling this.
  const int db = (int)((uint32_t)ref >> 24);
  const int32_t i = ref & kIndexMask;
  if (db <= 2 && i < list_size(db)) return true;
  AV_refuse(callback, db > 2 ? "reference of no database" : "reference past its list");
  return false;
}

bool fms_index_ok(int i, const char* callback) {
  if (i >= 0 && i < 100) return true;
  AV_refuse(callback, "flight-plan entry outside 0..99");
  return false;
}

// The record's character arrays may be filled to the last byte without a terminator, so the read
// stops at the array's size.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// A null fragment sets no condition, and an empty one is found in every text. The comparison is
// case-sensitive.
bool fragment_in(const char* fragment, const std::string& text) {
  return !fragment || text.find(fragment) != std::string::npos;
}

// Writes a text into a caller's buffer of AV_TEXT_BUFFER_SIZE bytes.
void put_text(char* out, const std::string& text) {
  if (!out) return;
  // Longer texts are cut to leave room for the terminator.
  const size_t n = text.size() < (size_t)AV_TEXT_BUFFER_SIZE - 1 ? text.size() : AV_TEXT_BUFFER_SIZE - 1;
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

void set_altitude(int i, int altitude) {
  // The altitude text holds five characters: -9999 to 99999.
  if (altitude < -9999) altitude = -9999;
  if (altitude > 99999) altitude = 99999;
  std::snprintf(nav.fms_altstr[i], sizeof nav.fms_altstr[i], "%d", altitude);
}

}  // namespace

// Finds the runs of equal type in vec_nav, which must be grouped by type: for a type split over
// several runs only the last one is kept. Types 2, 2, 3, 3, 3 give starts 0 and 2 and ends 1 and
// 4.
void AVCalcNavaidLocations() {
  for (int t = 0; t < 14; t++) gNavStarts[t] = gNavEnds[t] = -1;
  int prev = -1;
  const int n = (int)vec_nav.size();
  for (int i = 0; i < n; i++) {
    const int type = vec_nav[i].type;
    // The i > 0 test makes the first entry always open a run, even if its type happens to equal
    // the initial prev of -1.
    if (i > 0 && type == prev) continue;
    if (type >= 0 && type <= 13) gNavStarts[type] = i;
    if (i > 0 && prev >= 0 && prev <= 13) gNavEnds[prev] = i - 1;
    prev = type;
  }
  // No change of type follows the last run, so it is closed here.
  if (n > 0 && prev >= 0 && prev <= 13) gNavEnds[prev] = n - 1;
  const int apts = (int)vec_apt.size(), fixes = (int)vec_fix.size();
  // Airports and fixes have lists of their own, so these slots replace whatever the scan found.
  // With an empty list, the count minus one gives the -1 that means none.
  gNavStarts[1] = apts > 0 ? 0 : -1;
  gNavEnds[1] = apts - 1;
  gNavStarts[11] = fixes > 0 ? 0 : -1;
  gNavEnds[11] = fixes - 1;
  gNavigationSearched = true;
}

// Reference 0 is database 0, index 0, where a walk with AVGetNextNavAid begins.
int32_t AVGetFirstNavAid() { return 0; }

// Walks vec_nav, then vec_apt, then vec_fix, and answers -1 after the last entry. With three
// entries in vec_nav, reference 2 leads to index 0 of the airports, or of the fixes if there are
// no airports.
int32_t AVGetNextNavAid(int32_t inNavAidRef) {
  if (inNavAidRef == -1) return -1;
  int db = (int)((uint32_t)inNavAidRef >> 24);
  if (db > 2) {
    AV_refuse("AVGetNextNavAid", "reference of no database");
    return -1;
  }
  int32_t i = (inNavAidRef & kIndexMask) + 1;
  // Past the end of a list the walk goes on at the start of the next one
  // that has entries.
  while (db <= 2 && i >= list_size(db)) {
    db++;
    i = 0;
  }
  return db > 2 ? -1 : (db << 24) + i;
}

namespace {
// Fixes and airports are answered from their list sizes and need no scan. For the rest the table
// index is already a full reference, since database 0 adds nothing to it.
int32_t type_end(int inType, bool first) {
  if (inType == AV_NAV_FIX || inType == AV_NAV_AIRPORT) {
    const int db = inType == AV_NAV_FIX ? 2 : 1;
    const int32_t n = list_size(db);
    if (n == 0) return -1;
    return (db << 24) + (first ? 0 : n - 1);
  }
  if (!gNavigationSearched) AVCalcNavaidLocations();
  const int t = PublicToAVType(inType);
  if (t == 0) return -1;
  return first ? gNavStarts[t] : gNavEnds[t];
}
}  // namespace

int32_t AVFindFirstNavAidOfType(int inType) { return type_end(inType, true); }
int32_t AVFindLastNavAidOfType(int inType) { return type_end(inType, false); }

// With a usable position the nearest match wins; without one the last match does, in the order
// fixes, vec_nav, airports. inType may combine several type bits.
int32_t AVFindNavAid(const char* inNameFragment, const char* inIDFragment, float* inLat, float* inLon,
                     int* inFrequency, int inType) {
  for (const char* t : {inNameFragment, inIDFragment})
    if (t && strnlen(t, AV_TEXT_BUFFER_SIZE) >= (size_t)AV_TEXT_BUFFER_SIZE) {
      AV_refuse("AVFindNavAid", "text of 500 bytes or more");
      return -1;
    }
  // A missing or non-finite coordinate turns the distance comparison off rather than refusing the
  // call.
  const bool at = inLat && inLon && std::isfinite(*inLat) && std::isfinite(*inLon);
  float best = -1.0f;
  int32_t result = -1;
  // Offers one match. best is -1 until the first measured distance, and the strict comparison
  // keeps the earlier of two equally distant entries.
  auto take = [&](float lat, float lon, int32_t ref) {
    if (!at) {
      result = ref;
      return;
    }
    // Flat-earth distance in nautical miles, 60 to a degree of latitude. A degree of longitude
    // shrinks with the cosine of the mean latitude: at 60 degrees it counts as 30.
    const float dN = (lat - *inLat) * 60.0f;
    const float dE = (lon - *inLon) * (float)(std::cos(0.5 * (lat + *inLat) * 3.141592 / 180.0) * 60.0);
    const float d = std::sqrt(dN * dN + dE * dE);
    if (best == -1.0f || d < best) {
      best = d;
      result = ref;
    }
  };
  if (inType & AV_NAV_FIX) {
    for (size_t i = 0; i < vec_fix.size(); i++) {
      const vec_fix_struct& f = vec_fix[i];
      const std::string name = field(f.fix_name, sizeof f.fix_name);
      // A fix has a single name that serves as its ID too, so both fragments must occur in it.
      if (fragment_in(inNameFragment, name) && fragment_in(inIDFragment, name))
        take(f.lat, f.lon, kAVFixBase + (int32_t)i);
    }
  }
  if (inType & ~(AV_NAV_AIRPORT | AV_NAV_FIX)) {
    for (size_t i = 0; i < vec_nav.size(); i++) {
      const vec_nav_struct& n = vec_nav[i];
      // Entries without a public type give 0 here and never match.
      if (!(public_of(n.type) & inType)) continue;
      if (!fragment_in(inNameFragment, n.nav_name)) continue;
      if (!fragment_in(inIDFragment, field(n.nav_id, sizeof n.nav_id))) continue;
      // The frequency must match exactly, and it narrows only this list: fixes and airports are
      // not filtered by it.
      if (inFrequency && *inFrequency != n.frq) continue;
      take(n.lat, n.lon, (int32_t)i);
    }
  }
  if (inType & AV_NAV_AIRPORT) {
    for (size_t i = 0; i < vec_apt.size(); i++) {
      const vec_apt_struct& a = vec_apt[i];
      if (!fragment_in(inNameFragment, a.apt_name)) continue;
      if (!fragment_in(inIDFragment, field(a.apt_id, sizeof a.apt_id))) continue;
      // An airport's position is its first runway's: without one it has no
      // distance to measure.
      if (a.rwy.empty()) {
        if (!at) result = kAVAirportBase + (int32_t)i;
        continue;
      }
      take(a.rwy[0].lat, a.rwy[0].lon, kAVAirportBase + (int32_t)i);
    }
  }
  return result;
}

// Any output pointer may be null. Values a database does not hold are left as the caller had them:
// airports set no frequency or heading, and fixes set no height either. A refused reference writes
// nothing at all.
void AVGetNavAidInfo(int32_t inRef, int* outType, float* outLatitude, float* outLongitude,
                     float* outHeight, int* outFrequency, float* outHeading, char* outID, char* outName,
                     char* outReg) {
  // -1 is a legitimate "nothing found" answer of the searches, so it gets placeholder texts
  // instead of an error line.
  if (inRef == -1) {
    if (outType) *outType = 0;
    put_text(outID, "NTFND");
    put_text(outName, "NOT FOUND");
    return;
  }
  if (!resolves(inRef, "AVGetNavAidInfo")) return;
  const int db = (int)((uint32_t)inRef >> 24);
  const size_t i = (size_t)(inRef & kIndexMask);
  if (db == 0) {
    const vec_nav_struct& n = vec_nav[i];
    if (outType) *outType = public_of(n.type);
    if (outLatitude) *outLatitude = n.lat;
    if (outLongitude) *outLongitude = n.lon;
    if (outHeight) *outHeight = n.h;
    if (outFrequency) *outFrequency = n.frq;
    if (outHeading) *outHeading = n.psi_true;
    put_text(outID, field(n.nav_id, sizeof n.nav_id));
    put_text(outName, n.nav_name);
    // A single byte holding the flag, not a text: no terminator is written.
    if (outReg) *outReg = (char)n.inreg;
  } else if (db == 1) {
    const vec_apt_struct& a = vec_apt[i];
    if (outType) *outType = AV_NAV_AIRPORT;
    if (!a.rwy.empty()) {
      if (outLatitude) *outLatitude = a.rwy[0].lat;
      if (outLongitude) *outLongitude = a.rwy[0].lon;
    }
    if (outHeight) *outHeight = a.h;
    put_text(outID, field(a.apt_id, sizeof a.apt_id));
    put_text(outName, a.apt_name);
    if (outReg) *outReg = (char)a.inreg;
  } else {
    const vec_fix_struct& f = vec_fix[i];
    if (outType) *outType = AV_NAV_FIX;
    if (outLatitude) *outLatitude = f.lat;
    if (outLongitude) *outLongitude = f.lon;
    const std::string name = field(f.fix_name, sizeof f.fix_name);
    put_text(outID, name);
    put_text(outName, name);
    if (outReg) *outReg = (char)f.inreg;
  }
}

// The plan ends at the first entry whose ID is empty or all spaces, the state AVClearFMSEntry
// leaves. Entries beyond such a gap are not counted.
int AVCountFMSEntries() {
  for (int i = 0; i < 100; i++) {
    const std::string id = field(nav.fms_idstr[i], sizeof nav.fms_idstr[i]);
    if (id.find_first_not_of(' ') == std::string::npos) return i;
  }
  return 100;
}

int AVGetDisplayedFMSEntry() { return nav.fms_disp_index; }
int AVGetDestinationFMSEntry() { return nav.fms_next_index; }

void AVSetDisplayedFMSEntry(int inIndex) {
  if (fms_index_ok(inIndex, "AVSetDisplayedFMSEntry")) nav.fms_disp_index = inIndex;
}

// Copies the entry's type and index to the GPS, so a later edit of that entry does not reach the
// GPS until the destination is set again.
void AVSetDestinationFMSEntry(int inIndex) {
  if (!fms_index_ok(inIndex, "AVSetDestinationFMSEntry")) return;
  nav.fms_next_index = inIndex;
  nav.gps_type = nav.fms_type[inIndex];
  nav.gps_use_index = nav.fms_index[inIndex];
}

void AVGetFMSEntryInfo(int inIndex, int* outType, char* outID, int32_t* outRef, int* outAltitude,
                       float* outLat, float* outLon) {
  if (!fms_index_ok(inIndex, "AVGetFMSEntryInfo")) return;
  const int pub = public_of(nav.fms_type[inIndex]);
  if (outType) *outType = pub;
  if (outID) put_text(outID, field(nav.fms_idstr[inIndex], sizeof nav.fms_idstr[inIndex]));
  // Rebuilds the reference from the bare index stored in the plan by adding the base of its
  // database. A latitude/longitude entry names no database record and gives -1.
  if (outRef) {
    const int32_t idx = nav.fms_index[inIndex];
    *outRef = pub == AV_NAV_LATLON ? -1
              : pub == AV_NAV_AIRPORT ? kAVAirportBase + idx
              : pub == AV_NAV_FIX     ? kAVFixBase + idx
                                      : idx;
  }
  // The altitude is kept as text; the blanks of a cleared entry read as 0.
  if (outAltitude)
    *outAltitude = std::atoi(field(nav.fms_altstr[inIndex], sizeof nav.fms_altstr[inIndex]).c_str());
  if (outLat) *outLat = nav.fms_lat[inIndex];
  if (outLon) *outLon = nav.fms_lon[inIndex];
}

void AVSetFMSEntryInfo(int inIndex, int32_t inRef, int inAltitude) {
  if (!fms_index_ok(inIndex, "AVSetFMSEntryInfo")) return;
  // Checked before anything is written, so a bad reference leaves the entry as it was.
  if (inRef != -1 && !resolves(inRef, "AVSetFMSEntryInfo")) return;
  int type = 0;
  // put_text may write up to AV_TEXT_BUFFER_SIZE bytes, so the ID goes through a buffer of that
  // size and is then cut to fit the entry.
  char id[AV_TEXT_BUFFER_SIZE] = {};
  AVGetNavAidInfo(inRef, &type, &nav.fms_lat[inIndex], &nav.fms_lon[inIndex], nullptr, nullptr, nullptr, id,
                  nullptr, nullptr);
  // Clearing first and copying at most size - 1 bytes leaves the ID terminated, with no remains of
  // a longer one.
  std::memset(nav.fms_idstr[inIndex], 0, sizeof nav.fms_idstr[inIndex]);
  std::memcpy(nav.fms_idstr[inIndex], id, strnlen(id, sizeof nav.fms_idstr[inIndex] - 1));
  const int sim_type = type == AV_NAV_AIRPORT ? 1 : type == AV_NAV_NDB ? 2 : type == AV_NAV_VOR ? 3
                       : type == AV_NAV_FIX   ? 11 : 0;
  if (sim_type != 0) {
    nav.fms_type[inIndex] = sim_type;
    nav.fms_index[inIndex] = inRef & kIndexMask;
  }
  set_altitude(inIndex, inAltitude);
}

void AVSetFMSEntryLatLon(int inIndex, float inLat, float inLon, int inAltitude) {
  if (!fms_index_ok(inIndex, "AVSetFMSEntryLatLon")) return;
  if (!std::isfinite(inLat) || !std::isfinite(inLon)) {
    AV_refuse("AVSetFMSEntryLatLon", "position not finite");
    return;
  }
  nav.fms_type[inIndex] = 13;
  set_altitude(inIndex, inAltitude);
  nav.fms_lat[inIndex] = inLat;
  nav.fms_lon[inIndex] = inLon;
  nav.fms_index[inIndex] = 0;
  // Sign and leading zeros are always printed, which keeps the columns aligned: 47.5 and 8.5
  // become "+47.50 +008.50".
  std::snprintf(nav.fms_idstr[inIndex], sizeof nav.fms_idstr[inIndex], "%+06.2f %+07.2f", (double)inLat,
                (double)inLon);
}

// Blanks the entry in place; later entries do not move up, and the stored latitude and longitude
// stay.
void AVClearFMSEntry(int inIndex) {
  if (!fms_index_ok(inIndex, "AVClearFMSEntry")) return;
  nav.fms_type[inIndex] = 0;
  std::snprintf(nav.fms_altstr[inIndex], sizeof nav.fms_altstr[inIndex], "     ");
  nav.fms_index[inIndex] = 0;
  std::memset(nav.fms_idstr[inIndex], 0, sizeof nav.fms_idstr[inIndex]);
  std::memset(nav.fms_idstr[inIndex], ' ', 13);
}

int AVGetGPSDestinationType() { return public_of(nav.gps_type); }

// The GPS keeps a bare index, so the type decides which base turns it into a reference; types held
// in vec_nav need none.
int32_t AVGetGPSDestination() {
  const int pub = public_of(nav.gps_type);
  return nav.gps_use_index + (pub == AV_NAV_FIX ? kAVFixBase : pub == AV_NAV_AIRPORT ? kAVAirportBase : 0);
}
