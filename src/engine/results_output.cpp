#include "engine/results_output.h"
