#include "toolkit/line_files.h"
