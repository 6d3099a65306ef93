#pragma once
// The result columns of a run and their headings, set up when the first
// processed file is read.

#include <string>

#include "engine/engine_context.h"

namespace varek::engine {

// C and sourceColumns from the description (the columns to extract, or
// every measurement column of the pre-read file); the label
// "nb colonnes en sortie". Prepares nothing else.
void SetUpResultColumns(EngineContext& context);
// resultHeadings 1 to C from the files' column headings, the offset and
// date test (column 1), the method and the first file's station (column C).
void BuildResultHeadings(EngineContext& context, const std::string& firstStation);

// The run's value settings from the description: NA equivalences, limits, method.
ValueSettings ReadValueSettings(const EngineContext& context);

}  // namespace varek::engine
