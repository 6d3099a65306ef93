#include "input/sources.h"
