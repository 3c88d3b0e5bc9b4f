// The cockpit object a design may have beside its file ("<design>_cockpit.obj").
#pragma once

#include <string>

// The index of the cockpit object's model in the object-model list, or -1
// when it cannot be read. The object reader is not part of this library yet:
// until it is, every design reads as having no cockpit object.
int acf_cockpit_model(const std::string& path);
