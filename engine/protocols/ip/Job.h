#pragma once

// The ping and traceroute jobs are jobs of a terminal line: one interface serves the line, its busy keys and
// the protocol jobs.
#include "engine/devices/LineServices.h"
