#include "engine/result_table.h"
