#pragma once

// The job a terminal line runs on simulated time (a ping, a traceroute): one definition, with the line's.
#include "engine/devices/LineServices.h"
