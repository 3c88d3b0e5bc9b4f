// The basic weather panel: two cloud layers, the sea-level temperature and
// pressure in the user's units, and the sliders for visibility, rain,
// thunderstorms, turbulence, microbursts and the change of weather, each
// captioned with a word for its level. The weather window (4) and the
// quick-flight window (9) draw it in their left column. It edits the weather
// record atm and the constants record con in the pass of the edit.
#pragma once

// The panel's three frames, before any other section of the window: the
// sliders, the temperature and pressure, and the cloud layers above, which
// leave room for a row of tabs in the weather window (wind 4).
void util_weather_frames(int wind);
// The panel's controls, one pass.
void util_weather_controls(int wind);
