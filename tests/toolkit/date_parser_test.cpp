#include "toolkit/date_parser.h"
