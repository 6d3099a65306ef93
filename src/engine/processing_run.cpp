#include "engine/processing_run.h"
