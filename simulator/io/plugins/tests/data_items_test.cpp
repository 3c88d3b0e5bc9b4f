// The data items plug-ins see: the catalogue as registered, access through
// the registered accessors, the array rules, the computed items and the
// conversions between an item's type and its variable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "simulator/io/plugins/data_refs.h"
#include "simulator/ui/set_struct.h"

// Weak: the tests sharing a test program share one settings record, and a
// program that links its preferences takes theirs.
[[gnu::weak]] set_struct set;

namespace {

// Key presses in the order they arrive, as kind and code. The order matters because the autopilot
// test compares the whole list with an expected one.
std::vector<std::pair<int, int>> keys_pressed;

}  // namespace

// The key handler the autopilot item presses, recorded.
extern "C" void __wrap__Z21APPLICATION_handlekeyii(int kind, int code) {
  // The name is the linker's --wrap prefix followed by the mangled name of
  // APPLICATION_handlekey(int, int). With that option calls to the handler land here, and extern
  // "C" keeps this name from being mangled a second time. Only the arguments are kept; no key
  // action runs.
  keys_pressed.push_back({kind, code});
}

namespace {

// One call of the registration function. The members stand in the order of its parameters, because
// record() fills them by position; moving one here without the other would swap accessors, or fail
// to compile where the types differ.
struct Registration {
  std::string name;
  int type, writable;
  AVGetInt_f gi;
  AVSetInt_f si;
  AVGetFloat_f gf;
  AVSetFloat_f sf;
  AVGetDouble_f gd;
  AVSetDouble_f sd;
  AVGetIntArray_f gia;
  AVSetIntArray_f sia;
  AVGetFloatArray_f gfa;
  AVSetFloatArray_f sfa;
  AVGetData_f gb;
  AVSetData_f sb;
  void *read_ref, *write_ref;
};

// The fixture's by_name map points into this vector, so nothing may be appended once the map is
// built: growth would move the elements and leave the pointers dangling.
std::vector<Registration> registered;

// Has the signature RegisterDataAccessors expects of the manager's registration function, so the
// tests see exactly what a manager would be handed. The null it returns stands for the item
// handle.
void* record(const char* name, int type, int writable, AVGetInt_f gi, AVSetInt_f si, AVGetFloat_f gf,
             AVSetFloat_f sf, AVGetDouble_f gd, AVSetDouble_f sd, AVGetIntArray_f gia,
             AVSetIntArray_f sia, AVGetFloatArray_f gfa, AVSetFloatArray_f sfa, AVGetData_f gb,
             AVSetData_f sb, void* read_ref, void* write_ref) {
  registered.push_back(
      {name, type, writable, gi, si, gf, sf, gd, sd, gia, sia, gfa, sfa, gb, sb, read_ref, write_ref});
  return nullptr;
}

// Gives each test cleared records and a fresh registration of all items, then lets it reach an
// item by name through the accessors and contexts that were registered, not through the tables.
class DataItems : public ::testing::Test {
 protected:
  // Of the aircraft only number 0 is cleared. Values a test writes to another aircraft stay for
  // the tests that follow in the same process.
  void SetUp() override {
    // Cleared in place: some records are too large for a temporary.
    std::memset(&veh[0], 0, sizeof veh[0]);
    std::memset(&flt[0], 0, sizeof flt[0]);
    std::memset(&nav, 0, sizeof nav);
    std::memset(&set, 0, sizeof set);
    std::memset(&mnw, 0, sizeof mnw);
    std::memset(&atm, 0, sizeof atm);
    std::memset(&env, 0, sizeof env);
    std::memset(&net, 0, sizeof net);
    std::memset(&ren, 0, sizeof ren);
    std::memset(&con, 0, sizeof con);
    // Clearing con also zeroed its unit factors, and the converted items need them. One foot per
    // minute is 0.3048 / 60 = 0.00508 m/s; the inverse is derived from it so that a write followed
    // by a read comes back to the same value.
    con.fpmtomsc = 0.3048f / 60.0f;
    con.msctofpm = 1.0f / con.fpmtomsc;
    // Pascals per inch of mercury, so 29.92 inHg becomes about 101,321 Pa.
    con.hg_topas = 3386.389f;
    con.pasto_hg = 1.0f / con.hg_topas;
    keys_pressed.clear();
    registered.clear();
    RegisterDataAccessors(record);
    // The addresses are taken only after the last registration, when the vector no longer grows.
    // If a name came twice the later entry would win here; the catalogue test checks that none
    // does.
    for (const Registration& r : registered) by_name[r.name] = &r;
  }

  // An unknown name records a failure and yields an empty registration whose accessors are all
  // null. It is static so that the returned reference outlives the call.
  const Registration& item(const std::string& name) {
    auto it = by_name.find(name);
    if (it == by_name.end()) {
      ADD_FAILURE() << name << " is not registered";
      static Registration none{};
      return none;
    }
    return *it->second;
  }

  // These four helpers call the accessor with its registered context, so a wrong pairing of the
  // two shows up as well as a wrong accessor. They suit only items that fill the int or float
  // slot; elsewhere the pointer is null.
  int get_int(const std::string& n) { return item(n).gi(item(n).read_ref); }
  void set_int(const std::string& n, int v) { item(n).si(item(n).write_ref, v); }
  float get_float(const std::string& n) { return item(n).gf(item(n).read_ref); }
  void set_float(const std::string& n, float v) { item(n).sf(item(n).write_ref, v); }

  std::map<std::string, const Registration*> by_name;
};

// ---- the catalogue ------------------------------------------------------------------

struct TableShape {
  const char* table;
  int items, type;
};

// Count a table's entries up to its end entry.
template <class Entry>
int entries(const Entry* t) {
  // The end entry is the one with a null name and is not counted, so a table holding nothing else
  // gives 0, as the computed doubles do.
  int n = 0;
  while (t[n].name) n++;
  return n;
}

using DataItemCatalogue = DataItems;

TEST_F(DataItemCatalogue, EveryItemIsRegisteredOnceWritableInTableOrder) {
  ASSERT_EQ(registered.size(), 1598u);
  // A set drops repeats, so its size equals the number of registrations only when no name occurs
  // twice.
  std::set<std::string> names;
  for (const Registration& r : registered) {
    names.insert(r.name);
    // Each item is registered as writable, even those whose table entry has a write flag of 0. The
    // flags are counted from the tables in a later test.
    EXPECT_EQ(r.writable, 1) << r.name;
    EXPECT_EQ(r.read_ref, r.write_ref) << r.name;
  }
  EXPECT_EQ(names.size(), 1598u);

  // The tables, their sizes and type codes, in registration order.
  const int counts[12] = {entries(gIntItems),         entries(gFloatItems),
                          entries(gDoubleItems),      entries(gFloatArrayItems),
                          entries(gIntArrayItems),    entries(gByteArrayItems),
                          entries(gOffsetFloatItems), entries(gOffsetIntItems),
                          entries(gCustomIntItems),   entries(gCustomFloatItems),
                          entries(gCustomDoubleItems), entries(gCustomFloatArrayItems)};
  const int expected[12] = {458, 679, 60, 218, 49, 14, 81, 6, 15, 13, 0, 5};
  // The codes are bits: 1 int, 2 float, 4 double, 8 float array, 16 int array, 32 bytes. A double
  // item has 2 + 4 = 6 because it can also be read and written as a float; offset and computed
  // items carry the code of the plain kind they look like.
  const int types[12] = {1, 2, 6, 8, 16, 32, 8, 16, 1, 2, 6, 8};
  // Runs on across the tables without a reset, which is what ties each table to its place in the
  // registration order. The bound in the inner loop keeps it inside the vector if the table sizes
  // do not add up.
  size_t at = 0;
  for (int t = 0; t < 12; t++) {
    EXPECT_EQ(counts[t], expected[t]) << "table " << t;
    for (int i = 0; i < counts[t] && at < registered.size(); i++, at++) {
      const Registration& r = registered[at];
      EXPECT_EQ(r.type, types[t]) << r.name;
      // The context: the variable for the single-value tables, the entry
      // for the arrays, the item number for the computed ones.
      const void* ref = nullptr;
      const char* name = nullptr;
      // There is no case 10: the table of computed doubles is empty, so the inner loop does not
      // run for it. An entry added there needs a case here, or name stays null in the comparison
      // below.
      switch (t) {
        case 0: ref = gIntItems[i].data, name = gIntItems[i].name; break;
        case 1: ref = gFloatItems[i].data, name = gFloatItems[i].name; break;
        case 2: ref = gDoubleItems[i].data, name = gDoubleItems[i].name; break;
        case 3: ref = &gFloatArrayItems[i], name = gFloatArrayItems[i].name; break;
        case 4: ref = &gIntArrayItems[i], name = gIntArrayItems[i].name; break;
        case 5: ref = &gByteArrayItems[i], name = gByteArrayItems[i].name; break;
        case 6: ref = &gOffsetFloatItems[i], name = gOffsetFloatItems[i].name; break;
        case 7: ref = &gOffsetIntItems[i], name = gOffsetIntItems[i].name; break;
        // For computed items the context pointer is the item number itself cast to a pointer, not
        // an address, so it must not be dereferenced.
        case 8: ref = (void*)(intptr_t)gCustomIntItems[i].data, name = gCustomIntItems[i].name; break;
        case 9: ref = (void*)(intptr_t)gCustomFloatItems[i].data, name = gCustomFloatItems[i].name; break;
        case 11:
          ref = (void*)(intptr_t)gCustomFloatArrayItems[i].data, name = gCustomFloatArrayItems[i].name;
          break;
      }
      EXPECT_EQ(r.name, name);
      EXPECT_EQ(r.read_ref, ref) << r.name;
    }
  }
  EXPECT_EQ(at, 1598u);
}

TEST_F(DataItemCatalogue, EachTableFillsItsOwnSlotsAndNoOthers) {
  // Slots left out of an initialiser stay null, and null is then the expected value: an item must
  // not offer an accessor of another kind.
  struct Expect {
    const char* name;
    AVGetInt_f gi = nullptr;
    AVSetInt_f si = nullptr;
    AVGetFloat_f gf = nullptr;
    AVSetFloat_f sf = nullptr;
    AVGetDouble_f gd = nullptr;
    AVSetDouble_f sd = nullptr;
    AVGetIntArray_f gia = nullptr;
    AVSetIntArray_f sia = nullptr;
    AVGetFloatArray_f gfa = nullptr;
    AVSetFloatArray_f sfa = nullptr;
    AVGetData_f gb = nullptr;
    AVSetData_f sb = nullptr;
  };
  // One item for each of the eleven accessor sets, filled by position. A float item, for instance,
  // has two nulls first for the int pair, and the double item fills both the float and the double
  // pair.
  const Expect cases[] = {
      {"sim/cockpit/radios/nav1_freq_hz", AVGetIntData, AVSetIntData},
      {"sim/flightmodel/position/theta", nullptr, nullptr, AVGetFloatData, AVSetFloatData},
      {"sim/flightmodel/position/latitude", nullptr, nullptr, AVGetDoubleDataAsFloat,
       AVSetDoubleDataAsFloat, AVGetDoubleData, AVSetDoubleData},
      {"sim/aircraft/parts/acf_Croot", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
       nullptr, AVGetFloatArrayData, AVSetFloatArrayData},
      {"sim/cockpit/engine/fuel_pump_on", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
       AVGetIntArrayData, AVSetIntArrayData},
      {"sim/aircraft/view/acf_tailnum", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
       nullptr, nullptr, nullptr, AVGetByteArrayData, AVSetByteArrayData},
      {"sim/weapons/x_wpn_att", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
       AVGetFloatOffsetArrayData, AVSetFloatOffsetArrayData},
      {"sim/weapons/target_index", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
       AVGetIntOffsetArrayData, AVSetIntOffsetArrayData},
      {"sim/cockpit/autopilot/autopilot_state", AVGetIntDataCustom, AVSetIntDataCustom},
      {"sim/weather/barometer_sealevel_inhg", nullptr, nullptr, AVGetFloatDataCustom,
       AVSetFloatDataCustom},
      {"sim/flightmodel/engine/ENGN_EGT", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
       nullptr, AVGetFloatArrayDataCustom, AVSetFloatArrayDataCustom},
  };
  for (const Expect& c : cases) {
    const Registration& r = item(c.name);
    EXPECT_EQ(r.gi, c.gi) << c.name;
    EXPECT_EQ(r.si, c.si) << c.name;
    EXPECT_EQ(r.gf, c.gf) << c.name;
    EXPECT_EQ(r.sf, c.sf) << c.name;
    EXPECT_EQ(r.gd, c.gd) << c.name;
    EXPECT_EQ(r.sd, c.sd) << c.name;
    EXPECT_EQ(r.gia, c.gia) << c.name;
    EXPECT_EQ(r.sia, c.sia) << c.name;
    EXPECT_EQ(r.gfa, c.gfa) << c.name;
    EXPECT_EQ(r.sfa, c.sfa) << c.name;
    EXPECT_EQ(r.gb, c.gb) << c.name;
    EXPECT_EQ(r.sb, c.sb) << c.name;
  }
}

TEST_F(DataItemCatalogue, GroupsAndWriteFlagsAsListed) {
  const std::pair<std::string, int> groups[] = {{"sim/operation/failures/", 157},
                                                {"sim/cockpit/radios/", 77},
                                                {"sim/multiplayer/position/", 198},
                                                {"sim/weapons/", 89},
                                                {"sim/aircraft/overflow/", 96}};
  for (const auto& [prefix, count] : groups) {
    int n = 0;
    // Only names directly under the prefix count: one with a further slash after it belongs to a
    // deeper group and is left out.
    for (const Registration& r : registered)
      if (r.name.compare(0, prefix.size(), prefix) == 0 && r.name.find('/', prefix.size()) == std::string::npos)
        n++;
    EXPECT_EQ(n, count) << prefix;
  }
  // Counted from the tables, since the registration reports 1 for every item and would hide these
  // flags.
  int read_only = 0;
  // Generic because the tables have different entry types; all it needs of them is a name that
  // ends the table when null, and a write flag.
  auto count_flags = [&](const auto* table) {
    for (int i = 0; table[i].name; i++) read_only += table[i].write == 0;
  };
  count_flags(gIntItems), count_flags(gFloatItems), count_flags(gDoubleItems);
  count_flags(gFloatArrayItems), count_flags(gIntArrayItems), count_flags(gByteArrayItems);
  count_flags(gOffsetFloatItems), count_flags(gOffsetIntItems), count_flags(gCustomIntItems);
  count_flags(gCustomFloatItems), count_flags(gCustomDoubleItems), count_flags(gCustomFloatArrayItems);
  EXPECT_EQ(read_only, 202);
}

// The plug-in authors' listing in the data tree: one line per item, in
// registration order, with its type code, count and write flag.
TEST_F(DataItemCatalogue, ListingForPluginAuthorsMatchesTheRegistration) {
  // The path is relative, so the test has to run from the directory that holds Resources.
  std::ifstream in("Resources/plugins/include/data_items.txt");
  ASSERT_TRUE(in) << "the listing is missing from the data tree";
  std::string name;
  int type, count, write;
  size_t n = 0;
  // All four columns are read to keep the lines in step, but only name and type are compared. The
  // loop also stops at the first line that does not parse; the final count then comes out below
  // 1,598.
  while (in >> name >> type >> count >> write) {
    // Stops the test before a listing with too many lines indexes past the registrations.
    ASSERT_LT(n, registered.size());
    EXPECT_EQ(name, registered[n].name);
    EXPECT_EQ(type, registered[n].type) << name;
    n++;
  }
  EXPECT_EQ(n, 1598u);
}

// ---- access through the registered accessors ---------------------------------------------

using DataItemAccess = DataItems;

TEST_F(DataItemAccess, SetThenGetReachesTheRecordField) {
  set_int("sim/cockpit/radios/nav1_freq_hz", 11030);
  EXPECT_EQ(nav.Nfreq[0], 11030);
  EXPECT_EQ(get_int("sim/cockpit/radios/nav1_freq_hz"), 11030);

  set_float("sim/flightmodel/position/theta", 4.5f);
  EXPECT_EQ(flt[0].the, 4.5f);
  EXPECT_EQ(get_float("sim/flightmodel/position/theta"), 4.5f);

  // The same variable through both accessor pairs: read as a float it is rounded to the nearest
  // float, while 12.5 is exact in both types and so comes back equal after a float write.
  const Registration& lat = item("sim/flightmodel/position/latitude");
  lat.sd(lat.write_ref, 47.123456789);
  EXPECT_EQ(flt[0].dob_lat, 47.123456789);
  EXPECT_EQ(lat.gd(lat.read_ref), 47.123456789);
  EXPECT_EQ(lat.gf(lat.read_ref), 47.123456789f);
  lat.sf(lat.write_ref, 12.5f);
  EXPECT_EQ(flt[0].dob_lat, 12.5);

  const Registration& croot = item("sim/aircraft/parts/acf_Croot");
  float chords[3] = {1.5f, 2.5f, 3.5f}, back[3] = {};
  // The arguments after the buffer are offset and count: the three values go to elements 5, 6 and
  // 7, and element 4 shows that nothing lands before the offset.
  croot.sfa(croot.write_ref, chords, 5, 3);
  EXPECT_EQ(veh[0].Croot[4], 0.0f);
  EXPECT_EQ(veh[0].Croot[5], 1.5f);
  EXPECT_EQ(veh[0].Croot[7], 3.5f);
  EXPECT_EQ(croot.gfa(croot.read_ref, back, 5, 3), 3);
  EXPECT_EQ(back[2], 3.5f);

  const Registration& pumps = item("sim/cockpit/engine/fuel_pump_on");
  int on[2] = {1, 1};
  pumps.sia(pumps.write_ref, on, 6, 2);
  EXPECT_EQ(set.fuel_pump[6] + set.fuel_pump[7], 2);
  EXPECT_EQ(set.fuel_pump[5], 0);

  const Registration& tail = item("sim/aircraft/view/acf_tailnum");
  // Six bytes are the five characters and the closing zero.
  tail.sb(tail.write_ref, (void*)"N1234", 0, 6);
  EXPECT_STREQ(veh[0].tailnum, "N1234");
  char text[40] = {};
  // The result is the number of bytes copied out of the 40-byte field, not the length of the text
  // in it.
  EXPECT_EQ(tail.gb(tail.read_ref, text, 0, 40), 40);
  EXPECT_STREQ(text, "N1234");

  // Weapon 3's attach point sits in the fourth weapon record.
  const Registration& att = item("sim/weapons/x_wpn_att");
  float x = 2.25f, got = 0;
  // The offset picks the weapon record, so neighbouring elements of this item lie a whole record
  // apart in memory. Weapon 2 staying 0 shows that the step is right.
  att.sfa(att.write_ref, &x, 3, 1);
  EXPECT_EQ(veh[0].wpn[3].x_wpn_att, 2.25f);
  EXPECT_EQ(veh[0].wpn[2].x_wpn_att, 0.0f);
  EXPECT_EQ(att.gfa(att.read_ref, &got, 3, 1), 1);
  EXPECT_EQ(got, 2.25f);
  const Registration& target = item("sim/weapons/target_index");
  int targets[25];
  for (int k = 0; k < 25; k++) targets[k] = k + 1;
  target.sia(target.write_ref, targets, 0, 25);
  EXPECT_EQ(veh[0].wpn[24].target_index, 25);

  // Other aircraft: the gear from entry 67 on, the throttles.
  const Registration& gear = item("sim/multiplayer/position/plane4_gear_deploy");
  float deploy[6] = {1, 1, 1, 1, 1, 0.5f};
  // Element 0 of the item is entry 67 of the table, so the six values fill 67 to 72 and the 0.5
  // arrives in 72.
  gear.sfa(gear.write_ref, deploy, 0, 6);
  EXPECT_EQ(veh[4].gear_deploy[66], 0.0f);
  EXPECT_EQ(veh[4].gear_deploy[67], 1.0f);
  EXPECT_EQ(veh[4].gear_deploy[72], 0.5f);
  // The number in the item's name is the aircraft's index in the records.
  set_float("sim/multiplayer/position/plane9_psi", 270.0f);
  EXPECT_EQ(flt[9].psi, 270.0f);
}

TEST_F(DataItemAccess, AddressItemsHoldNativeAddresses) {
  const Registration& weapons = item("sim/weapons/wpn_struct");
  const Registration& designs = item("sim/aircraft/acf_struct");
  const Registration& flight = item("sim/private/globals/flightmodel_ptr");
  // A null buffer asks for the size in bytes. With 8-byte pointers, 25 weapons make 200, ten
  // aircraft 80 and the single flight model 8.
  EXPECT_EQ(weapons.gb(weapons.read_ref, nullptr, 0, 0), 200);
  EXPECT_EQ(designs.gb(designs.read_ref, nullptr, 0, 0), 80);
  EXPECT_EQ(flight.gb(flight.read_ref, nullptr, 0, 0), 8);
  void* addresses[25] = {};
  EXPECT_EQ(weapons.gb(weapons.read_ref, addresses, 0, sizeof addresses), 200);
  for (int k = 0; k < 25; k++) EXPECT_EQ(addresses[k], &veh[0].wpn[k]);
  // The buffer is reused: 80 bytes overwrite the first ten of its 25 pointers, and only those are
  // compared.
  EXPECT_EQ(designs.gb(designs.read_ref, addresses, 0, 80), 80);
  for (int k = 0; k < 10; k++) EXPECT_EQ(addresses[k], &veh[k]);
  EXPECT_EQ(flight.gb(flight.read_ref, addresses, 0, 8), 8);
  EXPECT_EQ(addresses[0], &flt[0]);
}

// ---- the array rules ----------------------------------------------------------------------

using DataItemArrays = DataItems;

// Reads through any float-array item: a plain array, an offset array and a
// computed one follow the same rules.
TEST_F(DataItemArrays, CountsOffsetsAndNullBuffers) {
  struct Case {
    const char* name;
    int count;
  };
  const Case cases[] = {{"sim/flightmodel/engine/ENGN_N1_", 8},
                        {"sim/flightmodel/engine/ENGN_EGT", 8},
                        {"sim/weapons/x_wpn_att", 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Registration& r = item(c.name);
    // With a null buffer the accessor copies nothing and returns the number of elements; callers
    // size their buffers this way.
    EXPECT_EQ(r.gfa(r.read_ref, nullptr, 0, 0), c.count);
    float out[10];
    // A marker no item holds here, which tells an element that was not written from one that was
    // read as 0.
    for (float& v : out) v = -7.0f;
    // Asking for ten from three before the end gives three: offset 5 of 8, or 22 of 25. Elements 0
    // to 2 then read 0 and element 3 keeps the marker.
    EXPECT_EQ(r.gfa(r.read_ref, out, c.count - 3, 10), 3);
    EXPECT_EQ(out[2], 0.0f);
    EXPECT_EQ(out[3], -7.0f);
    // Just at the end, one past it and before the start: each returns 0 and leaves the buffer as
    // it was.
    for (int offset : {c.count, c.count + 1, -1}) {
      out[0] = -7.0f;
      EXPECT_EQ(r.gfa(r.read_ref, out, offset, 10), 0) << offset;
      EXPECT_EQ(out[0], -7.0f);
    }
    EXPECT_EQ(r.gfa(r.read_ref, out, 0, -5), 0);
    EXPECT_EQ(out[0], -7.0f);
  }
  // The engine ratios: 10 values at offset 5 of 8 copy 3.
  veh[0].max_EGT = 800.0f;
  // Temperatures 0, 100 up to 700 against a red line of 800: element 5 reads 500 / 800 = 0.625 and
  // element 7 reads 700 / 800 = 0.875.
  for (int e = 0; e < 8; e++) flt[0].ENGN_EGT[e] = 100.0f * e;
  const Registration& egt = item("sim/flightmodel/engine/ENGN_EGT");
  float ratios[10] = {};
  EXPECT_EQ(egt.gfa(egt.read_ref, ratios, 5, 10), 3);
  EXPECT_FLOAT_EQ(ratios[0], 0.625f);
  EXPECT_FLOAT_EQ(ratios[2], 0.875f);
}

TEST_F(DataItemArrays, WritesOutsideTheItemOrFromNullChangeNothing) {
  const Registration& n1 = item("sim/flightmodel/engine/ENGN_N1_");
  const Registration& tail = item("sim/aircraft/view/acf_tailnum");
  const Registration& pumps = item("sim/cockpit/engine/fuel_pump_on");
  const Registration& wpn = item("sim/weapons/x_wpn_att");
  const Registration& egt = item("sim/flightmodel/engine/ENGN_EGT");
  float values[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  int ints[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  veh[0].max_EGT = 800.0f;
  // Whole-record copies, so that a stray write is noticed wherever it lands and not only in the
  // item it was aimed at.
  const flt_struct flight_before = flt[0];
  const set_struct set_before = set;
  // Before the start, at the end and far past it.
  for (int past : {-1, 0, 100}) {
    // A negative value is used as the offset itself; the others are added to the item's length, so
    // for 8 engines the offsets are -1, 8 and 108.
    n1.sfa(n1.write_ref, values, past < 0 ? past : 8 + past, 10);
    pumps.sia(pumps.write_ref, ints, past < 0 ? past : 8 + past, 10);
    egt.sfa(egt.write_ref, values, past < 0 ? past : 8 + past, 10);
    wpn.sfa(wpn.write_ref, values, past < 0 ? past : 25 + past, 10);
    tail.sb(tail.write_ref, values, past < 0 ? past : 40 + past, 10);
  }
  n1.sfa(n1.write_ref, nullptr, 0, 8);
  n1.sfa(n1.write_ref, values, 0, -3);
  pumps.sia(pumps.write_ref, nullptr, 0, 8);
  egt.sfa(egt.write_ref, nullptr, 0, 8);
  wpn.sfa(wpn.write_ref, nullptr, 0, 8);
  tail.sb(tail.write_ref, nullptr, 0, 8);
  tail.sb(tail.write_ref, values, 0, -1);
  EXPECT_EQ(std::memcmp(&flt[0], &flight_before, sizeof flt[0]), 0);
  EXPECT_EQ(std::memcmp(&set, &set_before, sizeof set), 0);
  // The aircraft record has no copy to compare with, so its fields are checked one by one.
  for (int k = 0; k < 25; k++) EXPECT_EQ(veh[0].wpn[k].x_wpn_att, 0.0f);
  EXPECT_EQ(veh[0].tailnum[39], 0);
  EXPECT_EQ(veh[0].tailnum[0], 0);
  // A write that runs past the end copies what fits.
  n1.sfa(n1.write_ref, values, 6, 10);
  // Ten values at offset 6 of 8 leave room for two: the first two of the source arrive and the
  // rest are dropped, without running on into another engine table.
  EXPECT_EQ(flt[0].ENGN_N1_[6], 1.0f);
  EXPECT_EQ(flt[0].ENGN_N1_[7], 2.0f);
  EXPECT_EQ(flt[0].ENGN_N2_[0], 0.0f);
}

// ---- the computed items -------------------------------------------------------------------

using DataItemComputed = DataItems;

TEST_F(DataItemComputed, AutopilotStateReadsModesAndPressesKeys) {
  nav.mode_hdng = 12;
  nav.mode_alt_ = 15;
  // The state is a sum of bits, one for each mode that is on; the two modes set above give 4 + 32
  // = 36.
  EXPECT_EQ(get_int("sim/cockpit/autopilot/autopilot_state"), 4 + 32);
  nav.mode_thro = 10, nav.mode_hnav = 19, nav.mode_vnav = 20;
  EXPECT_EQ(get_int("sim/cockpit/autopilot/autopilot_state"), 1 + 4 + 32 + 512 + 1024);

  // Each table entry holds its own index plus one, so a recorded code names the entry used: code
  // 11 comes from key[10]. The highest value, 97, still fits a signed char.
  for (int k = 0; k < 97; k++) mnw.key[k] = (signed char)(k + 1);
  struct Case {
    int value;
    std::vector<std::pair<int, int>> keys;
  };
  // A write presses keys instead of storing modes. Bit 1 uses key[10] and a value of 0 uses
  // key[9]. 512 and 2048 have no key and press nothing, so a nonzero value without a key is not
  // treated as 0. Several bits press their keys from the lowest bit up.
  const Case cases[] = {{1, {{0, 11}}},
                        {0, {{0, 10}}},
                        {512, {}},
                        {2048, {}},
                        {2 | 256 | 1024, {{0, 12}, {0, 19}, {0, 21}}}};
  for (const Case& c : cases) {
    // Presses pile up across writes, so each case starts from an empty list.
    keys_pressed.clear();
    set_int("sim/cockpit/autopilot/autopilot_state", c.value);
    EXPECT_EQ(keys_pressed, c.keys) << c.value;
  }
}

TEST_F(DataItemComputed, ViewCloudAndTrafficMappings) {
  // Reading is not the inverse of writing here: 1002 is stored as 1503, which reads back as 1001.
  // 1003 passes through unchanged both ways.
  set_int("sim/graphics/view/view_type", 1002);
  EXPECT_EQ(ren.view_type_act, 1503);
  EXPECT_EQ(get_int("sim/graphics/view/view_type"), 1001);
  set_int("sim/graphics/view/view_type", 1003);
  EXPECT_EQ(ren.view_type_act, 1003);
  EXPECT_EQ(get_int("sim/graphics/view/view_type"), 1003);

  // The bracketed number is part of the item's name, not an offset. The codes are translated
  // differently each way: writing 2 stores 3, while a stored 2 reads as 5.
  set_int("sim/weather/cloud_type[1]", 2);
  EXPECT_EQ(atm.cld_type[1], 3);
  atm.cld_type[0] = 2;
  EXPECT_EQ(get_int("sim/weather/cloud_type[0]"), 5);

  // Writing 1 stores update type 3 and writing 0 stores 1, and each reads back as it was written.
  set_int("sim/private/net_disables/ai_loc[4]", 1);
  EXPECT_EQ(flt[4].update_type, 3);
  EXPECT_EQ(get_int("sim/private/net_disables/ai_loc[4]"), 1);
  set_int("sim/private/net_disables/ai_loc[4]", 0);
  EXPECT_EQ(flt[4].update_type, 1);
  EXPECT_EQ(get_int("sim/private/net_disables/ai_loc[4]"), 0);

  // The light comes from a fractional value: plain truncation of 0.31 would read 0, not 1.
  set.tran_alpha = 0.31f;
  EXPECT_EQ(get_int("sim/cockpit/radios/transponder_light"), 1);
  // The sense is turned round: map mode 0 sets the HSI flag to 1.
  set_int("sim/cockpit/switches/EFIS_map_mode", 0);
  EXPECT_EQ(nav.map_mode_is_HSI, 1);
  EXPECT_EQ(get_int("sim/cockpit/switches/EFIS_map_mode"), 0);
}

TEST_F(DataItemComputed, ThrottleOverride) {
  veh[0].num_engines = 2;
  flt[0].CONT_thro_use[0] = 0.2f, flt[0].CONT_thro_use[1] = 0.3f;
  net.getting_thro = 1;
  // A value of -2 ends the override: the flag drops from 1 to 0 and the throttles keep their 0.2
  // and 0.3, so the number itself is not stored in them.
  set_float("sim/flightmodel/engine/ENGN_thro_override", -2.0f);
  EXPECT_EQ(net.getting_thro, 0);
  EXPECT_EQ(flt[0].CONT_thro_use[0], 0.2f);
  EXPECT_EQ(flt[0].CONT_thro_use[1], 0.3f);
  // A usable value raises the flag and goes to every engine the aircraft has. With two engines the
  // third throttle stays 0.
  set_float("sim/flightmodel/engine/ENGN_thro_override", 0.5f);
  EXPECT_EQ(net.getting_thro, 1);
  EXPECT_EQ(flt[0].CONT_thro_use[0], 0.5f);
  EXPECT_EQ(flt[0].CONT_thro_use[1], 0.5f);
  EXPECT_EQ(flt[0].CONT_thro_use[2], 0.0f);
  EXPECT_EQ(get_float("sim/flightmodel/engine/ENGN_thro_override"), 0.5f);
}

TEST_F(DataItemComputed, ConvertedUnitsAndMagneticReadings) {
  // The indicated vertical speed, and nothing else.
  const flt_struct before = flt[0];
  // One metre per second is 1 / 0.00508 = 196.85 feet per minute.
  set_float("sim/flightmodel/position/vh_ind", 1.0f);
  EXPECT_NEAR(flt[0].vvi_ind_fpm, 196.85f, 0.01f);
  flt_struct after = flt[0];
  // Putting the old value back into the copy makes the records equal byte for byte, unless the
  // write also touched something else.
  after.vvi_ind_fpm = before.vvi_ind_fpm;
  EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
  EXPECT_NEAR(get_float("sim/flightmodel/position/vh_ind"), 1.0f, 1e-5f);

  env.mag_var = 10.0f;
  // These items take true directions and store magnetic ones: the variation of 10 is added on
  // writing, 90 + 10 = 100, and taken off again on reading.
  set_float("sim/cockpit/autopilot/heading", 90.0f);
  EXPECT_EQ(nav.hdg_hold_mag, 100.0f);
  EXPECT_EQ(get_float("sim/cockpit/autopilot/heading"), 90.0f);
  set_float("sim/cockpit/radios/adf2_obs_card", 45.0f);
  EXPECT_EQ(nav.OBS_mag[3], 55.0f);
  set_float("sim/weather/wind_direction_degt[2]", 180.0f);
  EXPECT_EQ(atm.set_wind_dir_mag[2], 190.0f);

  // The standard 1,013.25 hPa is 29.921 inHg.
  set_float("sim/weather/barometer_sealevel_inhg", 29.92f);
  // The sea-level and current items use different variables: the write above reaches sl_P_pas, and
  // the read below takes lcl_P_pas. 29.92 inHg gives about 101,321 Pa, inside the tolerance of
  // some 10 Pa.
  EXPECT_NEAR(con.sl_P_pas, 101325.0f, 101325.0f * 1e-4f);
  con.lcl_P_pas = 101325.0f;
  EXPECT_NEAR(get_float("sim/weather/barometer_current_inhg"), 29.921f, 0.001f);

  veh[0].max_EGT = 800.0f;
  flt[0].ENGN_EGT[0] = 400.0f;
  const Registration& egt = item("sim/flightmodel/engine/ENGN_EGT");
  float ratio = 0;
  EXPECT_EQ(egt.gfa(egt.read_ref, &ratio, 0, 1), 1);
  EXPECT_EQ(ratio, 0.5f);
  ratio = 0.75f;
  egt.sfa(egt.write_ref, &ratio, 0, 1);
  // The write is the reverse of the read: 0.75 of the 800 red line is stored as 600.
  EXPECT_EQ(flt[0].ENGN_EGT[0], 600.0f);
  // Without a red line the ratio reads 0, not a division by zero.
  veh[0].max_EGT = 0.0f;
  EXPECT_EQ(egt.gfa(egt.read_ref, &ratio, 0, 1), 1);
  EXPECT_EQ(ratio, 0.0f);

  // The scroll position within the current panel view's limits.
  ren.view_type_act = 1508;
  // View 1508 uses the limits at index 2. The position counts from look_up_UP, so 50 becomes 100 +
  // 50 = 150; taken as a percentage of the range it would be 200.
  mnw.look_up_UP[2] = 100.0f, mnw.look_up_DN[2] = 300.0f;
  set_float("sim/graphics/misc/current_scroll_pos", 50.0f);
  EXPECT_EQ(mnw.look_up, 150.0f);
  EXPECT_EQ(get_float("sim/graphics/misc/current_scroll_pos"), 50.0f);
}

TEST_F(DataItemComputed, NumbersWithoutACaseReadZeroAndIgnoreWrites) {
  const atm_struct weather = atm;
  const nav_struct radios = nav;
  // Numbers that neither the int nor the computed array accessors know. The floats have their own
  // list below, since each accessor family numbers its items separately.
  for (int n : {0, 3, 99, 1000000, 1000010}) {
    void* ref = (void*)(intptr_t)n;
    EXPECT_EQ(AVGetIntDataCustom(ref), 0) << n;
    AVSetIntDataCustom(ref, 7);
    float out = -1.0f;
    EXPECT_EQ(AVGetFloatArrayDataCustom(ref, &out, 0, 1), 0) << n;
    EXPECT_EQ(out, -1.0f);
  }
  for (int n : {2, 5, 8, 17, 25}) {
    void* ref = (void*)(intptr_t)n;
    EXPECT_EQ(AVGetFloatDataCustom(ref), 0.0f) << n;
    AVSetFloatDataCustom(ref, 7.0f);
  }
  EXPECT_EQ(AVGetDoubleDataCustom(nullptr), 0.0);
  // The writes return nothing, so comparing the whole weather and radio records is what shows they
  // were ignored.
  EXPECT_EQ(std::memcmp(&atm, &weather, sizeof atm), 0);
  EXPECT_EQ(std::memcmp(&nav, &radios, sizeof nav), 0);
}

// ---- conversion between an item and its variable ------------------------------------------

class DataItemConvert : public DataItems {
 protected:
  // The log is swapped only after the base set-up has run. Refusals go to xer, so a temporary file
  // in its place lets the tests count them.
  void SetUp() override {
    DataItems::SetUp();
    log_ = std::tmpfile();
    saved_ = xer;
    xer = log_;
  }
  void TearDown() override {
    // The old stream goes back before the file is closed, so xer does not point at a closed file.
    xer = saved_;
    std::fclose(log_);
  }
  int log_lines() {
    // The flush brings buffered lines into the file before it is read from the start. Reading on
    // to end-of-file leaves the position at the end, where the next refusal is appended, so counts
    // grow over a test.
    std::fflush(log_);
    std::rewind(log_);
    int n = 0, c;
    while ((c = std::fgetc(log_)) != EOF) n += c == '\n';
    return n;
  }
  FILE* log_ = nullptr;
  FILE* saved_ = nullptr;
};

TEST_F(DataItemConvert, FailureStatesAreSingleBytes) {
  // A pattern in every byte exposes a store wider than one byte: an int written to element 51
  // would also change 52 to 54.
  std::memset(flt[0].fail_stat, 0x55, sizeof flt[0].fail_stat);
  flt[0].fail_stat[51] = 0;
  EXPECT_EQ(get_int("sim/operation/failures/rel_engfai0"), 0);
  set_int("sim/operation/failures/rel_engfai0", 6);
  EXPECT_EQ(flt[0].fail_stat[51], 6);
  EXPECT_EQ(get_int("sim/operation/failures/rel_engfai0"), 6);
  for (int k = 0; k < 167; k++) {
    if (k == 51) continue;
    EXPECT_EQ(flt[0].fail_stat[k], 0x55) << k;
  }
  // A value no failure state can hold is refused.
  set_int("sim/operation/failures/rel_engfai0", 300);
  // Cut down to a byte, 300 would become 44; the earlier 6 staying shows that the write was
  // dropped, not truncated.
  EXPECT_EQ(flt[0].fail_stat[51], 6);

  // The failures table: one byte per element, 137 of them.
  const Registration& all = item("sim/operation/failures/failures");
  EXPECT_EQ(all.gia(all.read_ref, nullptr, 0, 0), 137);
  int states[3] = {6, 0, 6};
  // Ten are asked for at offset 134 of 137, so only three are taken. The source array holds just
  // three, and byte 137 must keep its pattern.
  all.sia(all.write_ref, states, 134, 10);
  EXPECT_EQ(flt[0].fail_stat[134], 6);
  EXPECT_EQ(flt[0].fail_stat[135], 0);
  EXPECT_EQ(flt[0].fail_stat[136], 6);
  EXPECT_EQ(flt[0].fail_stat[137], 0x55);
  int back[3] = {};
  EXPECT_EQ(all.gia(all.read_ref, back, 134, 3), 3);
  EXPECT_EQ(back[2], 6);
}

TEST_F(DataItemConvert, FloatItemsOnIntsAndIntItemsOnFloats) {
  // The fraction is cut off, not rounded: 45.7 is stored as 45, and further down 12.9 reads as 12.
  set_float("sim/weather/wave_dir", 45.7f);
  EXPECT_EQ(atm.wave_dir, 45);
  EXPECT_EQ(get_float("sim/weather/wave_dir"), 45.0f);
  set_int("sim/network/dataout/network_data_rate", 20);
  EXPECT_EQ(net.data_rate, 20.0f);
  net.data_rate = 12.9f;
  EXPECT_EQ(get_int("sim/network/dataout/network_data_rate"), 12);

  // A float array on an int table and a float offset array on an int field.
  flt[0].stalled[3] = 1;
  const Registration& stalled = item("sim/flightmodel/parts/stalled");
  float parts[4] = {};
  EXPECT_EQ(stalled.gfa(stalled.read_ref, parts, 0, 4), 4);
  EXPECT_EQ(parts[3], 1.0f);
  const Registration& type = item("sim/weapons/type");
  float kind = 3.0f;
  type.sfa(type.write_ref, &kind, 2, 1);
  EXPECT_EQ(veh[0].wpn[2].type, 3);

  // One byte per entry of the steering table.
  const Registration& steers = item("sim/aircraft/overflow/acf_gear_steers");
  veh[0].gear_steers[67] = 1;
  signed char bytes[73] = {};
  EXPECT_EQ(steers.gb(steers.read_ref, bytes, 0, 73), 73);
  EXPECT_EQ(bytes[67], 1);
  EXPECT_EQ(bytes[66], 0);
  const signed char on = 1;
  steers.sb(steers.write_ref, (void*)&on, 70, 1);
  EXPECT_EQ(veh[0].gear_steers[70], 1);
  EXPECT_EQ(veh[0].gear_steers[71], 0);
}

TEST_F(DataItemConvert, BadValuesForIntVariablesAreRefusedWithOneLogLine) {
  mnw.real_time = 100.0f;  // later than any refusal an earlier test logged
  atm.wave_dir = 10;
  set_float("sim/weather/wave_dir", NAN);
  set_float("sim/weather/wave_dir", INFINITY);
  // Beyond the largest 32-bit int, 2,147,483,647, so like NaN and infinity it has no int value to
  // convert to.
  set_float("sim/weather/wave_dir", 3.0e9f);
  EXPECT_EQ(atm.wave_dir, 10);
  // Selectors take only the values that select something.
  struct Case {
    const char* name;
    int* var;
    int good, bad;
  };
  const Case cases[] = {{"sim/cockpit/switches/DME_radio_selector", &nav.DME_01, 5, 6},
                        {"sim/cockpit/switches/HSI_selector", &nav.HSIsel, 2, -1},
                        {"sim/cockpit/switches/RMI_selector", &nav.RMIsel, 1, 3},
                        {"sim/cockpit/switches/EFIS_dme_1_selector", &nav.EFIS_1_sel, 2, 3},
                        {"sim/cockpit/switches/ECAM_mode", &nav.mode_ecam, 4, 5},
                        {"sim/cockpit/switches/audio_panel_out", &nav.audio_sel, 11, 100},
                        {"sim/cockpit/gps/destination_type", &nav.gps_type, 11, 12},
                        {"sim/cockpit/engine/fuel_tank_selector", &set.fuel_tank_sel, 4, 5},
                        {"sim/cockpit/warnings/annunciators/engine_fire", &set.ann_code[16], 255, 256}};
  for (const Case& c : cases) {
    // The good value goes in first, so that the refused one has something other than 0 to leave in
    // place.
    set_int(c.name, c.good);
    EXPECT_EQ(*c.var, c.good) << c.name;
    set_int(c.name, c.bad);
    EXPECT_EQ(*c.var, c.good) << c.name;
  }
  // a line for the float writes and one for the int writes
  EXPECT_EQ(log_lines(), 2);
  // A second later the next refusal is logged again.
  mnw.real_time += 1.5f;
  set_int("sim/cockpit/switches/DME_radio_selector", 9);
  EXPECT_EQ(log_lines(), 3);
}

// A plug-in writing a number that is not finite, or one far beyond any
// state of the simulator, into any writable real item (plain, on an int,
// array, offset array, computed) changes nothing, and the refusals leave
// one line per callback a second however many there were.
using PluginInputSafety = DataItemConvert;

TEST_F(PluginInputSafety, NonFiniteAndHugeWritesAreRefusedWithOneLinePerCallbackASecond) {
  mnw.real_time = 200.0f;  // later than any refusal an earlier test logged
  // Values other than 0, so that a refusal which cleared a field would show in the comparison too.
  flt[0].dob_x = 10.0;
  flt[0].V_msc = 50.0f;
  veh[0].num_engines = 2;
  // Raw bytes of each record, taken before the first write and compared after the last.
  const std::vector<char> before_flt((char*)&flt[0], (char*)&flt[0] + sizeof flt[0]);
  const std::vector<char> before_atm((char*)&atm, (char*)&atm + sizeof atm);
  const std::vector<char> before_nav((char*)&nav, (char*)&nav + sizeof nav);
  const std::vector<char> before_con((char*)&con, (char*)&con + sizeof con);
  const std::vector<char> before_env((char*)&env, (char*)&env + sizeof env);
  const std::vector<char> before_ren((char*)&ren, (char*)&ren + sizeof ren);
  std::set<std::string> kinds;
  int writes = 0;
  // 1e30 is finite even as a float, so these two values test the limit on size and not the check
  // for finite numbers.
  for (const double bad : {(double)NAN, (double)INFINITY, -(double)INFINITY, 1e30, -1e30}) {
    for (const Registration& r : registered) {
      if (!r.writable) continue;
      // The type is tested bit by bit: a double item matches here and on the next line, so both of
      // its setters are tried.
      if (r.type & kTypeFloat) r.sf(r.write_ref, (float)bad), kinds.insert("float"), writes++;
      if (r.type & kTypeDouble) r.sd(r.write_ref, bad), kinds.insert("double"), writes++;
      if ((r.type & kTypeFloatArray) && r.gfa) {
        const int n = r.gfa(r.read_ref, nullptr, 0, 0);
        // At least one element, so that back() is valid even for an item that reports no elements.
        // The others are an ordinary 1.0, which would show up if the values before the bad one
        // were copied.
        std::vector<float> values((size_t)std::max(n, 1), 1.0f);
        values.back() = (float)bad;  // one bad value refuses the whole write
        r.sfa(r.write_ref, values.data(), 0, n);
        kinds.insert("array");
        writes++;
      }
    }
  }
  EXPECT_EQ(kinds.size(), 3u);
  EXPECT_GT(writes, 500);
  // Compared inside EXPECT_TRUE so that a failure does not print whole records.
  EXPECT_TRUE(std::vector<char>((char*)&flt[0], (char*)&flt[0] + sizeof flt[0]) == before_flt);
  EXPECT_TRUE(std::vector<char>((char*)&atm, (char*)&atm + sizeof atm) == before_atm);
  EXPECT_TRUE(std::vector<char>((char*)&nav, (char*)&nav + sizeof nav) == before_nav);
  EXPECT_TRUE(std::vector<char>((char*)&con, (char*)&con + sizeof con) == before_con);
  EXPECT_TRUE(std::vector<char>((char*)&env, (char*)&env + sizeof env) == before_env);
  EXPECT_TRUE(std::vector<char>((char*)&ren, (char*)&ren + sizeof ren) == before_ren);
  std::fflush(log_);
  std::rewind(log_);
  std::string log;
  for (int c; (c = std::fgetc(log_)) != EOF;) log += (char)c;
  // each setter a line at most, in the form every plug-in refusal takes
  std::set<std::string> callbacks;
  size_t at = 0;
  for (size_t end; (end = log.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = log.substr(at, end - at);
    ASSERT_EQ(line.rfind("Plug-in call refused: AVSet", 0), 0u) << line;
    // The text before the setter's name, "Plug-in call refused: ", is 22 characters long, and the
    // name runs up to the next colon. The check above has made sure that the line starts this way.
    const std::string callback = line.substr(22, line.find(':', 22) - 22);
    // The insertion fails for a name already seen, so a second line from the same setter within
    // the second is reported.
    EXPECT_TRUE(callbacks.insert(callback).second) << line;
  }
  for (const char* c : {"AVSetFloatData", "AVSetDoubleData", "AVSetFloatArrayData", "AVSetFloatOffsetArrayData",
                        "AVSetFloatDataCustom", "AVSetFloatArrayDataCustom"})
    EXPECT_EQ(callbacks.count(c), 1u) << c << "\n" << log;
  // a good value still goes in
  set_float("sim/flightmodel/position/local_vx", 3.0f);
  EXPECT_EQ(get_float("sim/flightmodel/position/local_vx"), 3.0f);
}

TEST_F(DataItemConvert, TextsKeepTheirLastByteZero) {
  char text[600];
  std::memset(text, 'x', sizeof text);
  const Registration& tail = item("sim/aircraft/view/acf_tailnum");
  // Forty characters fill the field completely; the setter gives up the last one for the closing
  // zero, so byte 38 is the last 'x'.
  tail.sb(tail.write_ref, text, 0, 40);
  EXPECT_EQ(veh[0].tailnum[38], 'x');
  EXPECT_EQ(veh[0].tailnum[39], 0);
  const Registration& build = item("sim/version/avlm_build_string");
  // Only 56 of the 100 bytes fit after offset 200 in the 256-byte field, and the last of those
  // becomes the zero.
  build.sb(build.write_ref, text, 200, 100);
  EXPECT_EQ(gBuildInfoStringAVLM[254], 'x');
  EXPECT_EQ(gBuildInfoStringAVLM[255], 0);
  // A write across two weapon names ends both.
  const Registration& names = item("sim/aircraft/overflow/wpn_name");
  // The names are 500 bytes each, so bytes 300 to 499 belong to the first and the other 200 to the
  // start of the second. The third must stay untouched.
  names.sb(names.write_ref, text, 300, 400);
  EXPECT_EQ(veh[0].wpn_name[0][299], 0);
  EXPECT_EQ(veh[0].wpn_name[0][300], 'x');
  EXPECT_EQ(veh[0].wpn_name[0][499], 0);
  EXPECT_EQ(veh[0].wpn_name[1][198], 'x');
  EXPECT_EQ(veh[0].wpn_name[1][499], 0);
  EXPECT_EQ(veh[0].wpn_name[2][0], 0);
  const Registration& foil = item("sim/aircraft/parts/acf_Rafl0");
  // The names here are 40 bytes each, so this offset is the start of the one at index 8, and the
  // write fills it exactly.
  foil.sb(foil.write_ref, text, 40 * 8, 40);
  EXPECT_EQ(veh[0].Rafl0[8][38], 'x');
  EXPECT_EQ(veh[0].Rafl0[8][39], 0);
  EXPECT_EQ(veh[0].Rafl0[9][0], 0);
}

}  // namespace
