// Whole-body operations of the body editor: smoothing a body, copying a body
// onto another and one station onto another. Each is one undo step.
#pragma once

// Smooths the body of part en of veh[0]: towards an ellipse in each section
// and a plane in each station, plus (full != 0) towards the straight line
// between neighbouring stations with the mean radius kept. Locked nodes stay.
void smoothit_main(int en, int full, int is_wpn);
// Mean Y of station s over radii 0..rdim-1.
float smoothit_ret_y_center(int en, int s, int rdim);
// Mean distance of the nodes of stations 1..sdim-2 from their station's mean
// height, held to 0.01..9.9e9.
float smoothit_ret_ave_rad(int en, int sdim, int rdim);
// Copies the nodes of body e1 onto body e2 (and its radius); the source's grid
// size decides. Locks, existence, arms and angles are left.
void copy_body(int e1, int e2);
// Copies station s_src of body en onto station s_dst, which keeps its mean Z.
void copy_station(int en, int s_src, int s_dst, int rdim);
