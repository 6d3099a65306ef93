#include "grid/time_grid.h"
