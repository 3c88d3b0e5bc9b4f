/*
 * The plug-in interface of Aviora, for plug-in and plug-in manager authors.
 * C11 and <stdint.h> only. Every structure here is shared with code built
 * apart from the simulator, so its layout is pinned below; x86-64 Linux.
 *
 * A plug-in is a shared library ("*.so") in Resources/plugins/ of the program
 * folder. The plug-in manager loads them in name order and calls
 * AVPluginEnter with the host record; the plug-in keeps the record, finds
 * data items by name, reads and writes them, and registers callbacks run
 * once an update (loop callbacks) or at a drawing phase (draw callbacks).
 * AVPluginLeave is called when the simulator quits. Everything runs on the
 * simulator's main thread.
 */
#ifndef AV_PLUGIN_H
#define AV_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Texts the host writes into a caller's buffer (paths, aircraft names) are
 * at most this many bytes, the terminating zero included. Texts handed to
 * the host must be shorter than this. */
#define AV_TEXT_BUFFER_SIZE 500

/* The hook table's version and size. */
#define AVLM_HOOKS_VERSION 2
#define AVLM_HOOKS_SIZE 416

/* Data item type codes, bits that may be combined (6: float and double). */
#define AV_TYPE_INT 1
#define AV_TYPE_FLOAT 2
#define AV_TYPE_DOUBLE 4
#define AV_TYPE_FLOAT_ARRAY 8
#define AV_TYPE_INT_ARRAY 16
#define AV_TYPE_DATA 32

/* Public navaid types (single bits) and the reference of "none". A navaid
 * reference holds the database in its top 8 bits (0 navaids, 1 airports,
 * 2 fixes) and the index in the low 24. */
#define AV_NAV_AIRPORT 1
#define AV_NAV_NDB 2
#define AV_NAV_VOR 4
#define AV_NAV_ILS 8
#define AV_NAV_LOCALIZER 16
#define AV_NAV_GLIDESLOPE 32
#define AV_NAV_OUTER_MARKER 64
#define AV_NAV_MIDDLE_MARKER 128
#define AV_NAV_INNER_MARKER 256
#define AV_NAV_FIX 512
#define AV_NAV_DME 1024
#define AV_NAV_LATLON 2048
#define AV_NAV_NOT_FOUND (-1)

/* The drawing phases: each guard phase (even, and 13, 15, 17) comes before
 * a pass, its partner after it. */
#define AV_PHASE_SCENE_START 1
#define AV_PHASE_BEFORE_TERRAIN 2
#define AV_PHASE_AFTER_TERRAIN 3
#define AV_PHASE_BEFORE_AIRPORTS 4
#define AV_PHASE_AFTER_AIRPORTS 5
#define AV_PHASE_BEFORE_VECTORS 6
#define AV_PHASE_AFTER_VECTORS 7
#define AV_PHASE_BEFORE_OBJECTS 8
#define AV_PHASE_AFTER_OBJECTS 9
#define AV_PHASE_BEFORE_AIRCRAFT 10
#define AV_PHASE_AFTER_AIRCRAFT 11
#define AV_PHASE_SCENE_END 12
#define AV_PHASE_BEFORE_PANEL_BACK 13
#define AV_PHASE_AFTER_PANEL_BACK 14
#define AV_PHASE_BEFORE_PANEL 15
#define AV_PHASE_AFTER_PANEL 16
#define AV_PHASE_BEFORE_OVERLAY 17
#define AV_PHASE_AFTER_OVERLAY 18

/* The aircraft state a caller hands to AVDrawPlane; structSize is the number
 * of bytes filled in, fields past it count as 0. */
typedef struct AVLMPlaneDrawState_t {
  int32_t structSize;
  float gearPosition;
  float flapRatio;
  float spoilerRatio;
  float speedBrakeRatio;
  float slatRatio;
  float wingSweep;
  float thrust;
  float yolkPitch;
  float yolkHeading;
  float yolkRoll;
} AVLMPlaneDrawState_t;

/* ---- the host callbacks ---- */
typedef void (*AVLMGetScreenSize_t)(int* outWidth, int* outHeight);
typedef void (*AVLMGetMouseLocation_t)(int* outX, int* outY, int inMenuBarOK);
typedef void (*AVLMSetGraphicsState_t)(int inEnableFog, int inNumberTexUnits, int inEnableLighting,
                                       int inEnableAlphaTesting, int inEnableAlphaBlending,
                                       int inEnableDepthTesting, int inEnableDepthWriting);
typedef void (*AVLMBindTexture2d_t)(int inTextureID, int inTextureUnit);
typedef void (*AVLMGenerateTextureIDs_t)(int* outTextureIDs, int inCount);
typedef int (*AVLMGetTexture_t)(int inTexture);
typedef void (*AVLMWorldToLocal_t)(double inLatitude, double inLongitude, double inAltitude,
                                   double* outX, double* outY, double* outZ);
typedef void (*AVLMLocalToWorld_t)(double inX, double inY, double inZ, double* outLatitude,
                                   double* outLongitude, double* outAltitude);
typedef void (*AVLMDrawTranslucentDarkBox_t)(int inLeft, int inTop, int inRight, int inBottom);
typedef void (*AVLMDrawString_t)(float* inColorRGB, int inXOffset, int inYOffset, char* inChar,
                                 int* inWordWrapWidth, int inFontID);
typedef void (*AVLMDrawNumber_t)(float* inColorRGB, int inXOffset, int inYOffset, double inValue,
                                 int inDigits, int inDecimals, int inShowSign, int inFontID);
typedef void (*AVLMGetFontDimensions_t)(int inFontID, int* outCharWidth, int* outCharHeight,
                                        int* outDigitsOnly);
typedef float (*AVLMGetElapsedTime_t)(void);
typedef void (*AVLMReadCameraPosition_t)(float* ioX, float* ioY, float* ioZ, float* ioPitch,
                                         float* ioHeading, float* ioRoll, float* ioZoom);
typedef void (*AVLMDrawPlane_t)(int inPlaneIndex, float inX, float inY, float inZ, float inPitch,
                                float inRoll, float inYaw, int inFullDraw,
                                AVLMPlaneDrawState_t* inDrawState);
typedef void (*AVLMLoadPlane_t)(int inPlaneIndex, const char* inPlanePath, const char* inPlaneName);
typedef void (*AVLMGetPlaneName_t)(int inPlaneIndex, char* outPlanePath, char* outPlaneName);
typedef int (*AVLMCountPlanes_t)(void);
typedef void (*AVLMLoadAirport_t)(const char* inAirportCode);
typedef void (*AVLMSimulateKeyPress_t)(int inKeyType, int inKey);
typedef void (*AVLMSpeakString_t)(char* inString);
typedef void (*AVLMCommandKeyStroke_t)(int inKey);
typedef void (*AVLMCommandButtonPress_t)(int* inButton, int isUp, int isRepeating);
typedef void (*AVLMGetSystemPath_t)(char* outSystemPath);
typedef void (*AVLMGetPrefsPath_t)(char* outPrefsPath);
typedef void (*AVLMGetVersions_t)(int* outAvioraVersion, int* outHostID);
typedef int (*AVLMGetLanguage_t)(void);
typedef void (*AVLMDebugString_t)(const char* inString);
typedef int (*AVLMCreateMenu_t)(int parentMenuIndex, int parentItemIndex, const char* inTitle);
typedef int (*AVLMAppendMenu_t)(int menuIndex, int itemIndex, const char* inTitle, int inForceEnglish);
typedef void (*AVLMSetMenuTitle_t)(int menuIndex, int itemIndex, const char* inTitle, int inForceEnglish);
typedef void (*AVLMDestroyMenu_t)(int menuIndex);
typedef void (*AVLMReinitFlight_t)(int inParam1, int inParam2);
typedef void (*AVLMShiftScenery_t)(void);
typedef int32_t (*AVLMGetFirstNavAid_t)(void);
typedef int32_t (*AVLMGetNextNavAid_t)(int32_t inNavAidRef);
typedef int32_t (*AVLMFindFirstNavAidOfType_t)(int inType);
typedef int32_t (*AVLMFindLastNavAidOfType_t)(int inType);
typedef int32_t (*AVLMFindNavAid_t)(const char* inNameFragment, const char* inIDFragment,
                                    float* inLat, float* inLon, int* inFrequency, int inType);
typedef void (*AVLMGetNavAidInfo_t)(int32_t inRef, int* outType, float* outLatitude,
                                    float* outLongitude, float* outHeight, int* outFrequency,
                                    float* outHeading, char* outID, char* outName, char* outReg);
typedef int (*AVLMCountFMSEntries_t)(void);
typedef int (*AVLMGetDisplayedFMSEntry_t)(void);
typedef int (*AVLMGetDestinationFMSEntry_t)(void);
typedef void (*AVLMSetDisplayedFMSEntry_t)(int inIndex);
typedef void (*AVLMSetDestinationFMSEntry_t)(int inIndex);
typedef void (*AVLMGetFMSEntryInfo_t)(int inIndex, int* outType, char* outID, int32_t* outRef,
                                      int* outAltitude, float* outLat, float* outLon);
typedef void (*AVLMSetFMSEntryInfo_t)(int inIndex, int32_t inRef, int inAltitude);
typedef void (*AVLMSetFMSEntryLatLon_t)(int inIndex, float inLat, float inLon, int inAltitude);
typedef void (*AVLMClearFMSEntry_t)(int inIndex);
typedef int (*AVLMGetGPSDestinationType_t)(void);
typedef int32_t (*AVLMGetGPSDestination_t)(void);

/* The hook table the simulator hands the manager at start: field k
 * (1..51) at offset 8 + 8(k - 1). */
typedef struct AVLMHooks {
  int32_t version;
  int32_t structSize;
  AVLMGetScreenSize_t AVLMGetScreenSize_f;
  AVLMGetMouseLocation_t AVLMGetMouseLocation_f;
  AVLMSetGraphicsState_t AVLMSetGraphicsState_f;
  AVLMBindTexture2d_t AVLMBindTexture2d_f;
  AVLMGenerateTextureIDs_t AVLMGenerateTextureIDs_f;
  AVLMGetTexture_t AVLMGetTexture_f;
  AVLMWorldToLocal_t AVLMWorldToLocal_f;
  AVLMLocalToWorld_t AVLMLocalToWorld_f;
  AVLMDrawTranslucentDarkBox_t AVLMDrawTranslucentDarkBox_f;
  AVLMDrawString_t AVLMDrawString_f;
  AVLMDrawNumber_t AVLMDrawNumber_f;
  AVLMGetFontDimensions_t AVLMGetFontDimensions_f;
  AVLMGetElapsedTime_t AVLMGetElapsedTime_f;
  AVLMReadCameraPosition_t AVLMReadCameraPosition_f;
  AVLMDrawPlane_t AVLMDrawPlane_f;
  AVLMLoadPlane_t AVLMLoadPlane_f;
  AVLMGetPlaneName_t AVLMGetPlaneName_f;
  AVLMCountPlanes_t AVLMCountPlanes_f;
  AVLMLoadAirport_t AVLMLoadAirport_f;
  AVLMSimulateKeyPress_t AVLMSimulateKeyPress_f;
  AVLMSpeakString_t AVLMSpeakString_f;
  AVLMCommandKeyStroke_t AVLMCommandKeyStroke_f;
  AVLMCommandButtonPress_t AVLMCommandButtonPress_f;
  AVLMGetSystemPath_t AVLMGetSystemPath_f;
  AVLMGetPrefsPath_t AVLMGetPrefsPath_f;
  AVLMGetVersions_t AVLMGetVersions_f;
  AVLMGetLanguage_t AVLMGetLanguage_f;
  AVLMDebugString_t AVLMDebugString_f;
  AVLMCreateMenu_t AVLMCreateMenu_f;
  AVLMAppendMenu_t AVLMAppendMenu_f;
  AVLMSetMenuTitle_t AVLMSetMenuTitle_f;
  AVLMDestroyMenu_t AVLMDestroyMenu_f;
  AVLMReinitFlight_t AVLMReinitFlight_f;
  AVLMShiftScenery_t AVLMShiftScenery_f;
  AVLMGetFirstNavAid_t AVLMGetFirstNavAid_f;
  AVLMGetNextNavAid_t AVLMGetNextNavAid_f;
  AVLMFindFirstNavAidOfType_t AVLMFindFirstNavAidOfType_f;
  AVLMFindLastNavAidOfType_t AVLMFindLastNavAidOfType_f;
  AVLMFindNavAid_t AVLMFindNavAid_f;
  AVLMGetNavAidInfo_t AVLMGetNavAidInfo_f;
  AVLMCountFMSEntries_t AVLMCountFMSEntries_f;
  AVLMGetDisplayedFMSEntry_t AVLMGetDisplayedFMSEntry_f;
  AVLMGetDestinationFMSEntry_t AVLMGetDestinationFMSEntry_f;
  AVLMSetDisplayedFMSEntry_t AVLMSetDisplayedFMSEntry_f;
  AVLMSetDestinationFMSEntry_t AVLMSetDestinationFMSEntry_f;
  AVLMGetFMSEntryInfo_t AVLMGetFMSEntryInfo_f;
  AVLMSetFMSEntryInfo_t AVLMSetFMSEntryInfo_f;
  AVLMSetFMSEntryLatLon_t AVLMSetFMSEntryLatLon_f;
  AVLMClearFMSEntry_t AVLMClearFMSEntry_f;
  AVLMGetGPSDestinationType_t AVLMGetGPSDestinationType_f;
  AVLMGetGPSDestination_t AVLMGetGPSDestination_f;
} AVLMHooks;

/* ---- data item accessors (the simulator's side of an item) ---- */
typedef int (*AVGetInt_f)(void* inRefcon);
typedef void (*AVSetInt_f)(void* inRefcon, int inValue);
typedef float (*AVGetFloat_f)(void* inRefcon);
typedef void (*AVSetFloat_f)(void* inRefcon, float inValue);
typedef double (*AVGetDouble_f)(void* inRefcon);
typedef void (*AVSetDouble_f)(void* inRefcon, double inValue);
typedef int (*AVGetIntArray_f)(void* inRefcon, int* outValues, int inOffset, int inMax);
typedef void (*AVSetIntArray_f)(void* inRefcon, int* inValues, int inOffset, int inCount);
typedef int (*AVGetFloatArray_f)(void* inRefcon, float* outValues, int inOffset, int inMax);
typedef void (*AVSetFloatArray_f)(void* inRefcon, float* inValues, int inOffset, int inCount);
typedef int (*AVGetData_f)(void* inRefcon, void* outValues, int inOffset, long inMax);
typedef void (*AVSetData_f)(void* inRefcon, void* inValues, int inOffset, long inCount);

/* ---- the manager's entry points, looked up by these names ---- */
typedef int (*AVLMInitializePlugins_t)(const char* inSystemFolder, AVLMHooks* inHooks);
typedef void (*AVLMShutdownPlugins_t)(void);
typedef int (*AVLMDoDrawingHook_t)(int inPhase);
typedef int (*AVLMMouseClickHook_t)(int inX, int inY, int inDown);
typedef int (*AVLMKeyPressHook_t)(int inMessage, int inWParam, int inLParam);
typedef int (*AVLMEventHook_t)(int inEventType, float inElapsedTime, float inFuture0, long inFuture1,
                               long inFuture2);
typedef int (*AVLMCameraHook_t)(float* ioX, float* ioY, float* ioZ, float* ioPitch, float* ioHeading,
                                float* ioRoll, float* ioZoom);
typedef void* (*AVLMRegisterDataAccessor_f)(const char* inName, int inType, int inWritable,
                                            AVGetInt_f, AVSetInt_f, AVGetFloat_f, AVSetFloat_f,
                                            AVGetDouble_f, AVSetDouble_f, AVGetIntArray_f,
                                            AVSetIntArray_f, AVGetFloatArray_f, AVSetFloatArray_f,
                                            AVGetData_f, AVSetData_f, void* inReadRefcon,
                                            void* inWriteRefcon);
typedef void (*AVLMUnregisterDataAccessor_t)(void* inItem);
typedef int (*AVLMMenuHook_t)(int inItemCode);
typedef int (*AVLMCheckMenuHook_t)(int inMenu, int inItem, int* ioState);
typedef int (*AVLMMenuItemEnabled_t)(int inMenu, int inItem);
typedef int (*AVLMGetNumberPlanesToHandle_t)(int inMaxPossible, int inLoading);
typedef void (*AVLMUpdatePlaneNameAndPath_t)(int inPlaneIndex, char* ioName, char* ioPath);
/* Optional: the number of drawing callbacks the plug-ins hold now. With it
 * answering 0 the simulator knows nothing but itself draws and may skip
 * pixels its own later passes cover; a manager without it is taken to draw. */
typedef int (*AVLMDrawingCallbackCount_t)(void);

/* ---- the plug-in API ---- */
typedef struct AVItem* AVItemRef; /* null: no such item */

/* Run once an update while the simulation runs, with the seconds since the
 * simulator started; answering 0 unregisters the callback. */
typedef int (*AVLoopCallback_t)(float inElapsedTime, void* inRefcon);
/* Run at its drawing phase; at a guard phase answering 0 skips the pass. */
typedef int (*AVDrawCallback_t)(int inPhase, void* inRefcon);

typedef struct AVPluginHost {
  int32_t structSize; /* sizeof(AVPluginHost) */
  int32_t version;    /* 1 */
  const AVLMHooks* hooks;
  AVItemRef (*find_item)(const char* inName);
  int (*item_type)(AVItemRef inItem);     /* the type code bits, 0 for null */
  int (*item_writable)(AVItemRef inItem); /* 1 when writes are taken */
  int (*get_int)(AVItemRef inItem);
  void (*set_int)(AVItemRef inItem, int inValue);
  float (*get_float)(AVItemRef inItem);
  void (*set_float)(AVItemRef inItem, float inValue);
  double (*get_double)(AVItemRef inItem);
  void (*set_double)(AVItemRef inItem, double inValue);
  /* Arrays: a null destination gives the element count. */
  int (*get_int_array)(AVItemRef inItem, int* outValues, int inOffset, int inMax);
  void (*set_int_array)(AVItemRef inItem, int* inValues, int inOffset, int inCount);
  int (*get_float_array)(AVItemRef inItem, float* outValues, int inOffset, int inMax);
  void (*set_float_array)(AVItemRef inItem, float* inValues, int inOffset, int inCount);
  int (*get_data)(AVItemRef inItem, void* outValues, int inOffset, int inMax);
  void (*set_data)(AVItemRef inItem, void* inValues, int inOffset, int inCount);
  /* 1 when registered, 0 for a null callback or a phase outside 1..18. */
  int (*register_loop)(AVLoopCallback_t inCallback, void* inRefcon);
  int (*register_draw)(AVDrawCallback_t inCallback, int inPhase, void* inRefcon);
} AVPluginHost;

/* What a plug-in exports. */
typedef void (*AVPluginEnter_t)(const AVPluginHost* inHost);
typedef void (*AVPluginLeave_t)(void);

/* ---- the layouts, pinned ---- */
#ifdef __cplusplus
#define AV_STATIC_ASSERT static_assert
#else
#define AV_STATIC_ASSERT _Static_assert
#endif
AV_STATIC_ASSERT(sizeof(void*) == 8, "the plug-in interface is laid out for 64-bit code");
AV_STATIC_ASSERT(sizeof(AVLMHooks) == AVLM_HOOKS_SIZE, "AVLMHooks is 416 bytes");
AV_STATIC_ASSERT(__builtin_offsetof(AVLMHooks, AVLMGetScreenSize_f) == 8, "field 1 at 8");
AV_STATIC_ASSERT(__builtin_offsetof(AVLMHooks, AVLMGetGPSDestination_f) == 408, "field 51 at 408");
AV_STATIC_ASSERT(sizeof(AVLMPlaneDrawState_t) == 44, "AVLMPlaneDrawState_t is 44 bytes");
AV_STATIC_ASSERT(__builtin_offsetof(AVLMPlaneDrawState_t, yolkRoll) == 40, "yolkRoll at 40");
#undef AV_STATIC_ASSERT

#ifdef __cplusplus
}
#endif

#endif /* AV_PLUGIN_H */
