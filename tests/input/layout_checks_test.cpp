#include "input/layout_checks.h"
