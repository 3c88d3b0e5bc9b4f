// The standard atmosphere of the two planets the simulator knows (planet 0
// Earth, 1 Mars): the standard density at a height, the temperature at a
// height on the day the weather sets, and the factor by which the day's
// sea-level pressure and temperature scale the standard density. Each result
// depends only on its arguments, env.planet and the day's sea-level values
// in con.
#pragma once

// Standard density in kg/m3 at height h (metres above sea level) of the
// planet, independent of the day's weather. Between the table's levels the
// density is interpolated linearly; below the lowest level it is that level's
// density, above the top 0. Planet numbers other than 1 use Earth's table.
float find_standard_rho(int planet, float h);

// Standard pressure in Pa at height h (metres above sea level) of the
// planet: the standard density there times the gas constant con.R times the
// standard absolute temperature there. Planet numbers other than 1 use
// Earth's tables.
float find_standard_press(int planet, float h);

// Air temperature in degrees Celsius at height h (metres above sea level) on
// the day: the standard profile of env.planet shifted by the difference
// between con.sl_T_cel and the planet's standard sea-level temperature.
// 0 on a planet other than Earth or Mars.
float find_temp_cel(float h);

// The factor that turns a standard density into the day's:
// (con.sl_P_pas / P0) / ((con.sl_T_cel + 273.15) / T0), with P0 and T0 the
// planet's standard sea-level pressure and absolute temperature. 1 on a
// planet other than Earth or Mars.
float find_current_rho_rat();
