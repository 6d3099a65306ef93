#include "engine/result_columns.h"
