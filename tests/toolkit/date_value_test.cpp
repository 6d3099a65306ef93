#include "toolkit/date_value.h"
