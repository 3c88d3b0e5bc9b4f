// The host callbacks the plug-in manager reaches the simulator through, and
// the tables behind them. A plug-in's call is untrusted: arguments outside
// what a callback can serve (font, texture, unit, aircraft and menu numbers,
// null addresses, texts of 500 bytes or more, non-finite positions) do
// nothing, answer -1 or 0, and leave one rate-limited line in the error log.
#pragma once

#include "simulator/io/plugins/av_plugin.h"
#include "simulator/io/plugins/data_refs.h"  // AV_refuse

// Fills the hook table: version 2, size 416, the 51 callbacks.
void AV_fill_hooks(AVLMHooks* hooks);

// The version number of an about text: from its first digit, "major.minor"
// gives major x 100 + minor ("7.50" gives 750); 0 without one.
int AV_version_from_text(const char* text);

struct AVFontInfo {
  int width, height, digitsOnly;
};
inline constexpr int kAVFontCount = 18;
extern const AVFontInfo av_FontProperties[kAVFontCount];
extern const int av_Charsets[kAVFontCount], av_CharsetsProportional[kAVFontCount];
extern const int av_Textures[3];
extern const int av_Language_Table[7];
inline constexpr int kAVCommandCount = 94;
extern const int av_CommandKeys[kAVCommandCount];  // -1 where the number has no command
extern const int av_JoyButtons[kAVCommandCount];

// Holds a variable at a new value for its own lifetime and writes the old one
// back when it ends.
template <typename T>
class StSwapValue {
 public:
  StSwapValue(T* var, T value) : mVar(var), mData(*var) { *var = value; }
  ~StSwapValue() { *mVar = mData; }
  StSwapValue(const StSwapValue&) = delete;
  StSwapValue& operator=(const StSwapValue&) = delete;

 private:
  T* mVar;
  T mData;
};

void AVGetScreenSize(int* outWidth, int* outHeight);
void AVGetMouseLocation(int* outX, int* outY, int inMenuBarOK);
void AVSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting,
                        int inEnableAlphaTesting, int inEnableAlphaBlending, int inEnableDepthTesting,
                        int inEnableDepthWriting);
void AVBindTexture2d(int inTextureID, int inTextureUnit);
void AVGenerateTextureIDs(int* outTextureIDs, int inCount);
int AVGetTexture(int inTexture);
void AVWorldToLocal(double inLatitude, double inLongitude, double inAltitude, double* outX,
                    double* outY, double* outZ);
void AVLocalToWorld(double inX, double inY, double inZ, double* outLatitude, double* outLongitude,
                    double* outAltitude);
void AVDrawTranslucentDarkBox(int inLeft, int inTop, int inRight, int inBottom);
void AVDrawString(float* inColorRGB, int inXOffset, int inYOffset, char* inChar, int* inWordWrapWidth,
                  int inFontID);
void AVDrawNumber(float* inColorRGB, int inXOffset, int inYOffset, double inValue, int inDigits,
                  int inDecimals, int inShowSign, int inFontID);
void AVGetFontDimensions(int inFontID, int* outCharWidth, int* outCharHeight, int* outDigitsOnly);
float AVGetElapsedTime();
void AVReadCameraPosition(float* ioX, float* ioY, float* ioZ, float* ioPitch, float* ioHeading,
                          float* ioRoll, float* ioZoom);
void AVDrawPlane(int inPlaneIndex, float inX, float inY, float inZ, float inPitch, float inRoll,
                 float inYaw, int inFullDraw, AVLMPlaneDrawState_t* inDrawState);
void AVLoadPlane(int inPlaneIndex, const char* inPlanePath, const char* inPlaneName);
void AVGetPlaneName(int inPlaneIndex, char* outPlanePath, char* outPlaneName);
int AVCountPlanes();
void AVLoadAirport(const char* inAirportCode);
void AVSimulateKeyPress(int inKeyType, int inKey);
void AVSpeakString(char* inString);
void AVCommandKeyStroke(int inKey);
void AVCommandButtonPress(int* inButton, int isUp, int isRepeating);
void AVGetSystemPath(char* outSystemPath);
void AVGetPrefsPath(char* outPrefsPath);
void AVGetVersions(int* outAvioraVersion, int* outHostID);
int AVGetLanguage();
void AVDebugString(const char* inString);
int AVCreateMenu(int parentMenuIndex, int parentItemIndex, const char* inTitle);
int AVAppendMenu(int menuIndex, int itemIndex, const char* inTitle, int inForceEnglish);
void AVSetMenuTitle(int menuIndex, int itemIndex, const char* inTitle, int inForceEnglish);
void AVDestroyMenu(int menuIndex);
void AVReinitFlight(int inParam1, int inParam2);
void AVShiftScenery();
