#include "engine/record_reader.h"
