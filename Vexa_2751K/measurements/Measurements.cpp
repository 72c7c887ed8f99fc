#include "Measurements.h"
