#include "input/listing.h"
