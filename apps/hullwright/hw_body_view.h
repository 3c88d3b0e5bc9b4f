// What the body editor's window shows and keeps, for its callers and tests.
#pragma once

// The volume of body en in cubic feet: each station's area between outline
// and centre line, stations placed by the Z of their top node.
float HW_body_volume(int en, int sdim, int rdim);
// The station view's state: the station in the first column, the radius
// picked last in station s, and the station on the clipboard (-1 empty).
int HW_body_first_station();
int HW_body_picked_radius(int s);
int HW_body_clipboard();
// The node picked last in the three-view or the end views: its subview
// (0 before any pick), station and radius.
int HW_body_plan_pick(int* s, int* r);
// Back to the program's start: no scroll, no picks, an empty clipboard.
void HW_body_view_reset();
