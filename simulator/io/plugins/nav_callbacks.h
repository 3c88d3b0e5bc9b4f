// Navigation and flight-plan access for plug-ins: walking and searching the
// navaid, airport and fix lists, their details, the flight plan and the GPS
// destination. A navaid reference holds the database (0 navaids, 1 airports,
// 2 fixes) in its top 8 bits and the index in its low 24; -1 is none.
#pragma once

#include <cstdint>

inline constexpr int32_t kAVAirportBase = 1 << 24;
inline constexpr int32_t kAVFixBase = 2 << 24;

// Simulator navaid type code (0..16) to public type bit, and back (0 for
// values without a type).
extern const int kAVToPublicType[17];
int PublicToAVType(int public_type);

// The first and last navaid of each simulator type code 0..13, -1 when the
// type has none; filled once, by the first type-range look-up.
extern int gNavStarts[14], gNavEnds[14];
extern bool gNavigationSearched;
void AVCalcNavaidLocations();

int32_t AVGetFirstNavAid();
int32_t AVGetNextNavAid(int32_t inNavAidRef);
int32_t AVFindFirstNavAidOfType(int inType);
int32_t AVFindLastNavAidOfType(int inType);
int32_t AVFindNavAid(const char* inNameFragment, const char* inIDFragment, float* inLat, float* inLon,
                     int* inFrequency, int inType);
void AVGetNavAidInfo(int32_t inRef, int* outType, float* outLatitude, float* outLongitude,
                     float* outHeight, int* outFrequency, float* outHeading, char* outID, char* outName,
                     char* outReg);
int AVCountFMSEntries();
int AVGetDisplayedFMSEntry();
int AVGetDestinationFMSEntry();
void AVSetDisplayedFMSEntry(int inIndex);
void AVSetDestinationFMSEntry(int inIndex);
void AVGetFMSEntryInfo(int inIndex, int* outType, char* outID, int32_t* outRef, int* outAltitude,
                       float* outLat, float* outLon);
void AVSetFMSEntryInfo(int inIndex, int32_t inRef, int inAltitude);
void AVSetFMSEntryLatLon(int inIndex, float inLat, float inLon, int inAltitude);
void AVClearFMSEntry(int inIndex);
int AVGetGPSDestinationType();
int32_t AVGetGPSDestination();
