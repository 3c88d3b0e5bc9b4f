// The network lives in simulator/io/net/; this name stays for its callers.
#pragma once

#include "simulator/io/net/network.h"
