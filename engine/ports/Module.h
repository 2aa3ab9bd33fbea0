#pragma once

// Modules belong to the device and module catalogue.
#include "engine/devices/catalogue/Module.h"
