#include "input/pre_read.h"
