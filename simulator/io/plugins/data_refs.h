// The named data items through which plug-ins read and change the
// simulator's state (AVDataRefs). The 1,598 items live in twelve constant
// tables generated at build time from data_items.txt; RegisterDataAccessors
// hands each, with its typed accessors, to the plug-in manager.
#pragma once

#include <cstdint>

// What kind of variable an item is bound to. An item converts between its
// own type and its variable's, and never touches more bytes than the
// variable has.
enum AVVarKind : int {
  kVarInt8,    // a one-byte state (the failure states)
  kVarInt32,
  kVarFloat,
  kVarDouble,
  kVarRaw,     // bytes: texts and addresses
};

// int, float and double items. lo..hi bounds what an int variable accepts
// (selectors and lamp codes); INT32_MIN..INT32_MAX where any value is fine.
struct AVDataItem {
  const char* name;
  int write;
  void* data;
  AVVarKind var;
  int lo, hi;
};
// float, int and byte arrays: count elements (bytes for the byte items)
// from data on. text is the length of each text a byte item holds (its last
// byte is kept zero), 0 for bytes that are no text.
struct AVArrayDataItem {
  const char* name;
  int write;
  int count;
  void* data;
  AVVarKind var;
  int text;
};
// The same field of each record of an array of records: element i at
// data + i * delta bytes.
struct AVOffsetArrayDataItem {
  const char* name;
  int write;
  int count;
  void* data;
  int delta;
  AVVarKind var;
};
// Computed items, by item number.
struct AVCustomDataItem {
  const char* name;
  int write;
  int data;
};
struct AVCustomArrayDataItem {
  const char* name;
  int write;
  int count;
  int data;
};

// The tables in registration order; each ends with an entry whose name is null.
extern const AVDataItem gIntItems[], gFloatItems[], gDoubleItems[];
extern const AVArrayDataItem gFloatArrayItems[], gIntArrayItems[], gByteArrayItems[];
extern const AVOffsetArrayDataItem gOffsetFloatItems[], gOffsetIntItems[];
extern const AVCustomDataItem gCustomIntItems[], gCustomFloatItems[], gCustomDoubleItems[];
extern const AVCustomArrayDataItem gCustomFloatArrayItems[];

// One line in the error log for a refused plug-in call, "Plug-in call
// refused: <callback>: <why>", at most one a second (on the program's clock)
// for each callback (a string literal), with the count held back since.
void AV_refuse(const char* callback, const char* why);

// Type codes: bits of int, float, double, float array, int array, bytes.
enum : int {
  kTypeInt = 1,
  kTypeFloat = 2,
  kTypeDouble = 4,
  kTypeFloatArray = 8,
  kTypeIntArray = 16,
  kTypeData = 32,
};

// The accessors the plug-in manager calls back, each with the context it
// was given at registration.
using AVGetInt_f = int (*)(void* inRefcon);
using AVSetInt_f = void (*)(void* inRefcon, int inValue);
using AVGetFloat_f = float (*)(void* inRefcon);
using AVSetFloat_f = void (*)(void* inRefcon, float inValue);
using AVGetDouble_f = double (*)(void* inRefcon);
using AVSetDouble_f = void (*)(void* inRefcon, double inValue);
using AVGetIntArray_f = int (*)(void* inRefcon, int* outValues, int inOffset, int inMax);
using AVSetIntArray_f = void (*)(void* inRefcon, int* inValues, int inOffset, int inCount);
using AVGetFloatArray_f = int (*)(void* inRefcon, float* outValues, int inOffset, int inMax);
using AVSetFloatArray_f = void (*)(void* inRefcon, float* inValues, int inOffset, int inCount);
using AVGetData_f = int (*)(void* inRefcon, void* outValues, int inOffset, long inMax);
using AVSetData_f = void (*)(void* inRefcon, void* inValues, int inOffset, long inCount);

// The manager's entry point that takes one item.
using AVLMRegisterDataAccessor_f = void* (*)(const char* inName, int inType, int inWritable,
                                             AVGetInt_f, AVSetInt_f, AVGetFloat_f, AVSetFloat_f,
                                             AVGetDouble_f, AVSetDouble_f, AVGetIntArray_f,
                                             AVSetIntArray_f, AVGetFloatArray_f, AVSetFloatArray_f,
                                             AVGetData_f, AVSetData_f, void* inReadRefcon,
                                             void* inWriteRefcon);

// Registers every item, table by table in the order above, each as
// writable. Also records the addresses the address items hold.
void RegisterDataAccessors(AVLMRegisterDataAccessor_f reg);

int AVGetIntData(void* inRefcon);
void AVSetIntData(void* inRefcon, int inValue);
float AVGetFloatData(void* inRefcon);
void AVSetFloatData(void* inRefcon, float inValue);
double AVGetDoubleData(void* inRefcon);
void AVSetDoubleData(void* inRefcon, double inValue);
float AVGetDoubleDataAsFloat(void* inRefcon);
void AVSetDoubleDataAsFloat(void* inRefcon, float inValue);
int AVGetIntArrayData(void* inRefcon, int* outValues, int inOffset, int inMax);
void AVSetIntArrayData(void* inRefcon, int* inValues, int inOffset, int inCount);
int AVGetFloatArrayData(void* inRefcon, float* outValues, int inOffset, int inMax);
void AVSetFloatArrayData(void* inRefcon, float* inValues, int inOffset, int inCount);
int AVGetByteArrayData(void* inRefcon, void* outValues, int inOffset, long inMax);
void AVSetByteArrayData(void* inRefcon, void* inValues, int inOffset, long inCount);
int AVGetIntOffsetArrayData(void* inRefcon, int* outValues, int inOffset, int inMax);
void AVSetIntOffsetArrayData(void* inRefcon, int* inValues, int inOffset, int inCount);
int AVGetFloatOffsetArrayData(void* inRefcon, float* outValues, int inOffset, int inMax);
void AVSetFloatOffsetArrayData(void* inRefcon, float* inValues, int inOffset, int inCount);
int AVGetIntDataCustom(void* inRefcon);
void AVSetIntDataCustom(void* inRefcon, int inValue);
float AVGetFloatDataCustom(void* inRefcon);
void AVSetFloatDataCustom(void* inRefcon, float inValue);
double AVGetDoubleDataCustom(void* inRefcon);
void AVSetDoubleDataCustom(void* inRefcon, double inValue);
int AVGetFloatArrayDataCustom(void* inRefcon, float* outValues, int inOffset, int inMax);
void AVSetFloatArrayDataCustom(void* inRefcon, float* inValues, int inOffset, int inCount);

// Pairs of public value and simulator value of the computed view and cloud
// items; a lookup takes the first pair that matches.
struct AVValueMapping {
  int pub, sim;
};
inline constexpr int kViewMappingCount = 21;
inline constexpr int kCloudMappingCount = 6;
extern const AVValueMapping kViewMapping[kViewMappingCount];
extern const AVValueMapping kCloudMapping[kCloudMappingCount];

// Variables of the plug-in interface that items expose.
extern char gBuildInfoStringSim[256];   // the simulator's build text
extern char gBuildInfoStringAVLM[256];  // the plug-in manager's build text
extern int gPropFontsSDK;               // plug-in text uses the proportional character sets
// The extent of a loaded scenery region in degrees: Earth latitude and
// longitude, Mars latitude and longitude.
extern int gRegionExtentDeg[4];
extern int gWeaponCount;  // weapon records of an aircraft
// Native addresses, 8 bytes each, filled by RegisterDataAccessors: the
// user's weapon records, the aircraft design records, the user's flight record.
extern void* gWeaponAddresses[25];
extern void* gAircraftAddresses[10];
extern void* gFlightRecordAddress[1];
