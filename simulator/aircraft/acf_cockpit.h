// The cockpit object a design may have beside its file ("<design>_cockpit.obj").
#pragma once

#include <string>

// The index of the cockpit object's model in the object-model list, or -1
// when it cannot be read. The simulator loads it through its object loader;
// the other programs that read designs see no cockpit object.
int acf_cockpit_model(const std::string& path);
