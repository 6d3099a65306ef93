#include "engine/end_tone.h"
