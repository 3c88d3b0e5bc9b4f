// The aircraft the build writes into the data tree's "Aircraft:" folder: the
// trainer, the default airliner, the designs the tests fly (a glider, a
// twin jet, a helicopter, a float plane) and the special starts' partners
// (a tanker, a carrier aircraft, an orbiter), and an armed light jet. Each is
// built in file units into a cleared slot, as a designer would enter it in
// the aircraft editor; the automatic settings are left to the writer.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/records/veh.h"

namespace aircraft_designs {

struct design {
  const char* path;  // below the program folder, ':' between folders
  const char* name;  // the file's name
  void (*build)(veh_struct& v);
};

inline constexpr const char* kTrainerPath = "Aircraft:General Aviation:Trainer Four:Trainer Four.acf";
inline constexpr const char* kDefaultPath = "Aircraft:Heavy Metal:Jumbo 400:Jumbo-400.acf";
inline constexpr const char* kGliderPath = "Aircraft:Gliders:Sailplane 15:Sailplane 15.acf";
inline constexpr const char* kTwinJetPath = "Aircraft:Business Jets:Twin Jet 9:Twin Jet 9.acf";
inline constexpr const char* kHelicopterPath = "Aircraft:Helicopters:Rotor Utility:Rotor Utility.acf";
inline constexpr const char* kFloatPlanePath = "Aircraft:Seaplanes:Float Utility:Float Utility.acf";
// The partners of the special starts.
inline constexpr const char* kTankerPath = "Aircraft:Heavy Metal:Tanker 10:Tanker 10.acf";
inline constexpr const char* kLaunchCarrierPath = "Aircraft:Heavy Metal:Launch Carrier:Launch Carrier.acf";
inline constexpr const char* kOrbiterPath = "Aircraft:Space Ships:Winged Orbiter:Winged Orbiter.acf";
// The trainer, the airliner and the orbiter with panels of the legacy layout: each
// brings a legacy nearest sheet (written by make_legacy_sheets), so it
// loads with the legacy panel.
inline constexpr const char* kTrainerLegacyPath = "Aircraft:General Aviation:Trainer Four Legacy:Trainer Four Legacy.acf";
inline constexpr const char* kJumboLegacyPath = "Aircraft:Heavy Metal:Jumbo 400 Legacy:Jumbo 400 Legacy.acf";
inline constexpr const char* kOrbiterLegacyPath =
    "Aircraft:Space Ships:Winged Orbiter Legacy:Winged Orbiter Legacy.acf";
// The armed design.
inline constexpr const char* kAttackTrainerPath = "Aircraft:Fighters:Attack Trainer 2:Attack Trainer 2.acf";

void build_trainer(veh_struct& v);
void build_jumbo(veh_struct& v);
void build_glider(veh_struct& v);
void build_twin_jet(veh_struct& v);
void build_helicopter(veh_struct& v);
void build_float_plane(veh_struct& v);
void build_tanker(veh_struct& v);
void build_launch_carrier(veh_struct& v);
void build_orbiter(veh_struct& v);
void build_trainer_legacy(veh_struct& v);
void build_jumbo_legacy(veh_struct& v);
void build_orbiter_legacy(veh_struct& v);
void build_attack_trainer(veh_struct& v);
// Designs the engine tests fly, not written to the data tree.
void build_twin_turboprop(veh_struct& v);
void build_afterburning_twin_jet(veh_struct& v);

inline constexpr design kDesigns[] = {
    {kTrainerPath, "Trainer Four.acf", build_trainer},
    {kDefaultPath, "Jumbo-400.acf", build_jumbo},
    {kGliderPath, "Sailplane 15.acf", build_glider},
    {kTwinJetPath, "Twin Jet 9.acf", build_twin_jet},
    {kHelicopterPath, "Rotor Utility.acf", build_helicopter},
    {kFloatPlanePath, "Float Utility.acf", build_float_plane},
    {kTankerPath, "Tanker 10.acf", build_tanker},
    {kLaunchCarrierPath, "Launch Carrier.acf", build_launch_carrier},
    {kOrbiterPath, "Winged Orbiter.acf", build_orbiter},
    {kAttackTrainerPath, "Attack Trainer 2.acf", build_attack_trainer},
};
// The legacy-panel variants fly as the designs they are built from, so
// only the data tree gets them (the flight tests fly kDesigns).
inline constexpr design kLegacyDesigns[] = {
    {kTrainerLegacyPath, "Trainer Four Legacy.acf", build_trainer_legacy},
    {kJumboLegacyPath, "Jumbo 400 Legacy.acf", build_jumbo_legacy},
    {kOrbiterLegacyPath, "Winged Orbiter Legacy.acf", build_orbiter_legacy},
};
// Every design the build writes into the data tree.
inline std::vector<design> written_designs() {
  std::vector<design> all(std::begin(kDesigns), std::end(kDesigns));
  all.insert(all.end(), std::begin(kLegacyDesigns), std::end(kLegacyDesigns));
  return all;
}

// Wing area of the lifting parts 8 to 15 (the main wing panels), square
// metres, and their span, metres, as the designs enter them.
float wing_area_m2(const veh_struct& v);
float wing_span_m(const veh_struct& v);
// The main wing's mean aerodynamic chord, metres, and its quarter point,
// metres aft of the nose, as the designs enter them.
float wing_mac_m(const veh_struct& v);
float wing_mac_quarter_z_m(const veh_struct& v);

}  // namespace aircraft_designs
