// The peer messages that the shell carries out: "CHAR" a typed character,
// "MENU" a menu command by its decimal number, "MOUS" a click at a point of
// the screen, "LSIT" a situation from the situation folder by its file name.
// The network's receiver hands them here.
#pragma once

// Carries out one message; payload holds len bytes (not necessarily ending
// in a zero). A menu item the local menus do not hold, a click message
// shorter than 8 characters or a name that is not a plain file name is
// ignored with a line in the error log. 1 when the message was carried out.
int SHELL_peer_message(const char* label, const char* payload, int len);
