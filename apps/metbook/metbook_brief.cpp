// The briefing text: the request, then one weather paragraph for each of
// the departure, the midpoint of the route and the destination, with the
// briefer's phrases drawn at random.
#include <cmath>
#include <cstring>
#include <string>

#include "apps/metbook/metbook.h"
#include "apps/metbook/set_struct.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_string.h"
#include "platform/hl_types.h"
#include "platform/linux/os_files.h"
#include "simulator/world/metar.h"

// Composes the briefing as four strings and saves them on request. make_the_report builds the
// request, then has spit_a_field append a paragraph for the departure, the midpoint and the
// destination, in that order. Each paragraph hands the shared weather values in atm, con and the
// wxr_ variables to get_METAR and words what they then hold. The wxr_ values outlive a briefing,
// so the next request takes its departure time from the last report shown.
std::string req, dep, enr, arr;
float wxr_ztime = 0.0f;
int wxr_zulu = 0;
int wxr_obsvis = 0, wxr_obsden = 0;
float wxr_baro = 0.0f;

namespace {

// The openers are picked with int_rand(1, 6) - 1, so the size of each opener table and that range
// must change together.
const char* const kDepOpener[6] = {
    "OK then, for your departure, ",        "All right, for your departure, ",
    "OK, for your departure airport, ",     "Let's see, for your departure area, ",
    "Stand by, for your departure, ",       "Well, for your departure region, "};
const char* const kEnrOpener[6] = {"Enroute, ",
                                   "On the way, ",
                                   "Enroute lets look look at this one, ",
                                   "On the way there we have, ",
                                   "Enroute let's look at this one... ",
                                   "Lemme also give you this one... "};
const char* const kArrOpener[6] = {"For your destination, ah, ",
                                   "For your destination, hmmm, ",
                                   "For your destination, let's see what I can find here, ",
                                   "For your destination, let's see what we've got here, ",
                                   "For your destination, hold on, ",
                                   "For your destination, well, "};
// One draw indexes both this table and kWindOpener, so the two must keep the same length.
const char* const kTempOpener[5] = {"Ah, ", "Let's see, ", "Let's see here, ", "OK... ",
                                    "Lemme see here... "};
const char* const kWindOpener[5] = {"Now for the winds... ", "Let's check the winds... ", "OK, ",
                                    "For the winds... ", "Let's see what the wind is doing... "};

std::string num(int v, int min_len = 0) {
  std::string s;
  int_to_str(v, s, min_len);
  return s;
}

// The airport's reference position: its first runway.
void apt_pos(int i, float* lat, float* lon) {
  // An airport without runways gives 0, 0 instead of reading an empty vector.
  const vec_apt_struct& a = vec_apt[(size_t)i];
  *lat = a.rwy.empty() ? 0.0f : a.rwy[0].lat;
  *lon = a.rwy.empty() ? 0.0f : a.rwy[0].lon;
}

// strnlen stops at n, so a name that fills its whole array without a terminator is not read past
// the end.
std::string fixed_text(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

}  // namespace

// The fraction of a second is dropped first. 64380 seconds give 17 hours, and 1073 minutes less
// 1020 leave 53.
void sec_to_hrs_min(const float sec, int* hrs, int* min) {
  const int s = (int)sec;
  *hrs = s / 3600;
  *min = s / 60 - 60 * *hrs;
}

bool mb_weather_file = false;

void spit_a_field(float lat, float lon, std::string* report, int which) {
  metar_notes notes;
  // The result is used below as an index into vec_apt, and a negative one means that no report was
  // found.
  const int station = get_METAR(lat, lon, &wxr_ztime, atm.cld_type, atm.base_h_MSL,
                                atm.tops_h_MSL, &atm.vis_rep, &wxr_obsvis, &wxr_obsden,
                                &con.sl_T_cel, &atm.dewp_sea_C, &atm.set_wind_dir_mag[0],
                                &atm.set_wind_spd_kts[0], &atm.set_shear_spd_kts[0], &wxr_baro,
                                &notes);
  if (station < 0 && mb_weather_file) {
    // The settings hold no weather of this place: saying so is the briefing.
    if (which == 1)
      *report += "No weather report was found in metar.lwf near the middle of the route.";
    else
      *report += "No weather report was found in metar.lwf for " +
                 vec_apt[(size_t)(which == 0 ? set.dep : set.arr)].apt_name + ".";
    return;
  }
  // The bases this paragraph speaks of.
  float base[2] = {atm.base_h_MSL[0], atm.base_h_MSL[1]};
  int apt = station;
  if (station >= 0) {
    // The setting is kept in pascals, so the closing pressure phrase converts it back the same way
    // for a report and for the settings.
    con.sl_P_pas = wxr_baro * con.hg_topas;
    int h = 0, m = 0;
    sec_to_hrs_min(wxr_ztime, &h, &m);
    // 17 hours and 53 minutes become 1753. The value stays for later paragraphs and for the next
    // request.
    wxr_zulu = h * 100 + m;
  } else {
    apt = which == 0 ? set.dep : set.arr;
    // The dewpoint is estimated as two degrees below the temperature for each nautical mile of
    // visibility: 20 C and 5 miles give 10 C.
    atm.dewp_sea_C = con.sl_T_cel - atm.vis_rep * con.mtrstonm * 2.0f;
    // The settings' bases lie above sea level; the paragraph gives them above
    // the departure field. Only this paragraph's copy is lowered, so the
    // settings stay as they are for the next one.
    const float field = vec_apt[(size_t)set.dep].h * con.fttomtrs;
    base[0] -= field;
    base[1] -= field;
  }

  std::string& r = *report;
  if (wxr_ztime > 0.0f) r += "at " + num(wxr_zulu, 4) + " zulu, ";
  r += vec_apt[(size_t)apt].apt_name;

  if (atm.cld_type[0] == 0 && atm.cld_type[1] == 0) {
    r += " is reporting clear skies, ";
  } else {
    r += " is reporting ";
    bool skies = false;
    for (int n = 0; n < 2; n++) {
      const int kind = atm.cld_type[n];
      if (kind == 0) continue;
      // Heights are spoken in whole hundreds of feet, so 1460 becomes 1500. A base below the
      // departure field would come out negative and is raised to 0.
      const int feet = (int)fltmax2((float)intround(base[n] * con.mtrstoft / 100.0f) * 100.0f, 0.0f);
      // A vertical visibility is no cloud: the sky is hidden, and the
      // height is how far up the observer sees into it.
      if (n == notes.vv_layer) {
        r += "sky obscured, vertical visibility " + num(feet) + ", ";
        continue;
      }
      // The word is said once, before the first cloud layer; an obscured sky does not count as
      // one.
      if (!skies) r += "skies ";
      skies = true;
      r += num(feet);
      r += (kind == 1 || kind == 3) ? " scattered, "
           : kind == 4              ? " broken, "
           : kind == 5              ? " overcast, "
                                    : " , ";
    }
  }

  // Reports give statute miles, and so does the briefer.
  const float v = atm.vis_rep * con.mtrstonm * con.nm_to_sm;
  // This must come before the distance steps, or a missing visibility would be read out as
  // one-quarter mile.
  if (atm.vis_rep <= 0.0f) {
    r += "visibility not reported. ";
  } else {
    // The limits lie between the spoken fractions, so 0.5 falls under 0.6 and reads as a
    // half-mile. From 1.1 up the value is rounded to whole miles.
    if (v < 0.3f)
      r += "visibility only one-quarter mile";
    else if (v < 0.6f)
      r += "visibility about a half-mile";
    else if (v < 0.8f)
      r += "visibility three-quarters";
    else if (v < 1.1f)
      r += "visibility one mile";
    else
      r += "visibility " + num(intround(v)) + " miles";

    // Light, moderate or heavy as the report's intensity says; fog
    // observed is named, alone or after the precipitation.
    const char* const end = notes.fog ? " and fog. " : ". ";
    if (wxr_obsvis == 2 || wxr_obsvis == 1) {
      static const char* const light[3] = {" in light ", " in ", " in severe "};
      static const char* const rain[3] = {" in light ", " in moderate ", " in heavy "};
      // Intensities 1 to 3 index the tables from 0: a 2 gives " in " for thunderstorms and " in
      // moderate " for rain or snow.
      if (wxr_obsden >= 1 && wxr_obsden <= 3)
        r += (wxr_obsvis == 2 ? light : rain)[wxr_obsden - 1];
      if (wxr_obsvis == 2)
        r += std::string("thunderstorms") + end;
      else
        r += std::string(con.sl_T_cel <= 0.0f ? " snow" : " rain") + end;
    } else if (notes.fog) {
      r += " in fog. ";
    } else {
      r += v < 7.0f ? " in haze. " : ". ";
    }
  }

  const int k = int_rand(1, 5) - 1;
  r += kTempOpener[k];
  // The casts cut towards zero, so 24.6 is read as 24 and -2.7 as -2.
  r += "Temperature " + num((int)con.sl_T_cel) + " C, dewpoint " + num((int)atm.dewp_sea_C) +
       " C. ";
  r += kWindOpener[k];

  const float dir = atm.set_wind_dir_mag[0], spd = atm.set_wind_spd_kts[0];
  const float gust = atm.set_shear_spd_kts[0];
  // A direction or speed of -1 or less leaves the wind phrase out.
  if (dir > -1.0f && spd > -1.0f) {
    if (spd < 2.0f) {
      r += "Wind calm, ";
    } else if (spd < 5.0f) {
      r += "Wind light and variable, ";
    } else {
      r += "Wind " + num(intround(dir / 10.0f) * 10) + " at " + num((int)spd);
      // The gust is held as the excess over the steady wind: 15 knots with 10 more reads "gust
      // 25".
      if (gust > 0.0f) r += " gust " + num((int)(gust + spd));
      r += ", ";
    }
  }

  // The pressure is spoken in hundredths of an inch without a point, so 29.90 reads 2990.
  if (con.sl_P_pas <= 0.0f)
    r += "barometric pressure not reported.";
  else
    r += "barometric pressure " + num(intround(con.sl_P_pas * con.pasto_hg * 100.0f)) + ". ";
}

void make_the_report() {
  const int n = (int)vec_apt.size();
  if (n == 0) return;
  // The limited indices are written back to the route, because spit_a_field also looks up airport
  // names through set.dep and set.arr.
  set.dep = intlim(set.dep, 0, n - 1);
  set.arr = intlim(set.arr, 0, n - 1);
  float dep_lat, dep_lon, arr_lat, arr_lon;
  apt_pos(set.dep, &dep_lat, &dep_lon);
  apt_pos(set.arr, &arr_lat, &arr_lon);

  // The departure is estimated half an hour after the time last shown.
  int h = wxr_zulu / 100, m = wxr_zulu % 100 + 30;
  // The minutes carry into the hour before the hour wraps: 1755 gives 1825, and 2345 gives 0015.
  h += m / 60;
  m %= 60;
  h %= 24;

  std::string name = fixed_text(veh[0].name, sizeof veh[0].name);
  // The last four characters are the file extension, so "Trainer Four.acf" is read as "Trainer
  // Four". Names of four characters or fewer stay whole.
  if (name.size() > 4) name.resize(name.size() - 4);
  req = "Hello, this is " + fixed_text(veh[0].tailnum, sizeof veh[0].tailnum) + ", a " + name +
        ", planning a flight from " + vec_apt[(size_t)set.dep].apt_name + " to " +
        vec_apt[(size_t)set.arr].apt_name + ". Estimated time of departure will be " +
        num(h * 100 + m, 4) + " zulu, ";
  // Without a usable cruise speed the time enroute is left out, which also keeps zero out of the
  // division.
  if (set.Vcruise > 1.0f) {
    // A flat estimate with 60 nautical miles to a degree of latitude and 45 to one of longitude:
    // one degree of each gives 75.
    const float dist = std::sqrt((60.0f * (dep_lat - arr_lat)) * (60.0f * (dep_lat - arr_lat)) +
                                 (45.0f * (dep_lon - arr_lon)) * (45.0f * (dep_lon - arr_lon)));
    // A fixed 0.6 hour is added to the cruise time, so 75 miles at 150 knots read as 1.1 hours.
    const float hours = dist / set.Vcruise + 0.6f;
    int whole = (int)hours;
    int tenths = intround((hours - (float)whole) * 10.0f);
    // 1.96 hours would round to ten tenths and read "1.10"; the carry makes it 2.0.
    if (tenths == 10) {
      whole++;
      tenths = 0;
    }
    req += "estimating " + num(whole) + "." + num(tenths) + " hours enroute at ";
  } else {
    req += "at ";
  }
  req += num((int)set.alt) + " feet, and requesting a standard.";

  const int r1 = int_rand(1, 6), r2 = int_rand(1, 6), r3 = int_rand(1, 6);
  // Assigning the opener drops the previous briefing's text, which matters because spit_a_field
  // only appends.
  dep = kDepOpener[r1 - 1];
  spit_a_field(dep_lat, dep_lon, &dep, 0);
  // The midpoint of the shorter way round, also across the 180th meridian.
  const float mid_lon = fltwrap(dep_lon + fltwrap(arr_lon - dep_lon, -180.0f, 180.0f) * 0.5f,
                                -180.0f, 180.0f);
  enr = kEnrOpener[r2 - 1];
  // From longitude 170 to -160 the difference wraps to 30, and half of it leads to 185, which
  // wraps to -175.
  spit_a_field((dep_lat + arr_lat) * 0.5f, mid_lon, &enr, 1);
  arr = kArrOpener[r3 - 1];
  spit_a_field(arr_lat, arr_lon, &arr, 2);
}

int write_briefing_file(const std::string& path) {
  // The briefing is composed anew, so its phrases and departure time can differ from those shown
  // before, and the window's strings change with it.
  make_the_report();
  const std::string text = req + "\n\n" + dep + "\n\n" + enr + "\n\n" + arr + "\n\n";
  OS_save_file f;
  // The chain stops at the first failure, so a partly written file is never committed.
  const bool ok = OS_save_begin(path, f) && OS_save_write(f, text.data(), text.size()) &&
                  OS_save_commit(f);
  if (!ok) {
    OS_save_abort(f);
    APP_alert("I could not write the file 'Metbook.txt' with this briefing.",
              "Is the folder Metbook was started from write-protected, or is the disk full?", "",
              "", ALERT_MESSAGE);
    return 0;
  }
  return 1;
}
