// The highway traffic of the road pass, one car at a time: where a car
// stands on its road piece, how it moves along its chain of pieces, and the
// move-and-list step of the visible cells that feeds the car pass.
#pragma once

#include <vector>

#include "platform/hl_types.h"

// Puts a car that stands on no drawable piece (a chain's end element, or an
// index outside its cell's list) onto the neighbouring piece its direction
// leads to, turning it where there is none. False when its cell has no piece
// for it at all; the car is then neither listed nor moved.
bool settle_highway_car(vec_hwy_car_struct& car, const std::vector<vec_lin_struct>& roads);
// Advances a settled car by car_v metres times its speed factor; past its
// piece's end it goes on at the start of the next piece of its chain, or
// turns back at the chain's end (the rest of the step is dropped).
void step_highway_car(vec_hwy_car_struct& car, const std::vector<vec_lin_struct>& roads, float car_v);
// The settled car's position (x, y, z) and heading in degrees: in its lane
// beside the road's left edge, by its direction and speed.
void highway_car_place(const vec_hwy_car_struct& car, const std::vector<vec_lin_struct>& roads,
                       float* xyzpsi);
// Lists the cars of the visible cells of the plot window within
// scn.sqr_max_dis_moving in vec_any_car and, in the first render of a
// frame, moves every one of them by one flight-model period.
void move_highway_cars();
