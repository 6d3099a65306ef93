#include "engine/gap_filling.h"
