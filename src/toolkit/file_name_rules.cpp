#include "toolkit/file_name_rules.h"
