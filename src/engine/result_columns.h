#pragma once
// The result columns of a run and their headings, set up when the first
// processed file is read: which file column each result column reads, the
// headings of the result file, and the value settings of the run.

#include <string>

#include "engine/engine_context.h"

namespace varek::engine {

// C and sourceColumns from the description, and the table's cells sized to
// C (setColumnCount: no record may have been added yet). With the columns
// to extract ("CheckBox_col_cochee.Checked"), the L numbers of
// "Edit_col_cochee.text" ("," or ";" between them) give C = L + 2; else
// every file column but the date-time column(s), in the file's order, gives
// C = measureColumnCount + 2. Column 1 reads the date-time (or date) column,
// column C none. Controls::kOutputColumnCountLabel shows C.
// A column number of the description that is not a whole number throws
// toolkit::ConversionError.
void SetUpResultColumns(EngineContext& context);
// The table's part of SetUpResultColumns (C, sourceColumns, the cells
// sized), without the label.
void SetUpTableColumns(TResultTable& table, const description::TDataDescription& description,
                       const input::TFileLayout& layout);
// The C that SetUpResultColumns gives with this description and layout,
// known before any file is read; throws as it does.
int ResultColumnCount(const description::TDataDescription& description,
                      const input::TFileLayout& layout);
// resultHeadings 1 to C from the files' column headings, the offset, the
// output zone (" fuseau=UTC+01:00", when a zone is set) and date test (column 1), the method and
// the first file's station (column C).
void BuildResultHeadings(EngineContext& context, const std::string& firstStation);

// The run's value settings from the description: NA equivalences, limits,
// method, and the computer's decimal separator. A method index outside 0 to
// 5 throws toolkit::ConversionError.
ValueSettings ReadValueSettings(const EngineContext& context);

}  // namespace varek::engine
