#include "toolkit/native_files.h"
