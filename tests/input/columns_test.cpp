#include "input/columns.h"
