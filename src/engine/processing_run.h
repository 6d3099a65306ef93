#pragma once
// The processing run: "3-    traiter ...  =>". Its preconditions and
// questions, the offset and the drift, the run header, the listing and the
// grid built when missing, the stages in order, the stop request, the
// partial save, the end of the run (tone, shutdown countdown).
//
// StartProcessing, in order:
//   1. no file row: a message, nothing else; the decimals setting checked;
//   2. more than 32000 grid lines, a non-zero active offset, a non-zero
//      active drift: a question each, Non ends the run with nothing changed;
//   3. the run header in the tracking log; the listing when no file was
//      pre-read; the grid when it is empty;
//   4. RunProcessing: result table prepared, every processed file read,
//      aggregation finished, gaps filled (when asked), result lines built,
//      results written; a reading abandoned writes nothing;
//   5. the end state, and the shutdown countdown when asked.

#include <string_view>

#include "engine/engine_context.h"
#include "toolkit/control_states.h"

namespace varek::engine {

// The colour of "3-    traiter ...  =>" after a run.
inline constexpr toolkit::Colour kPurple = 0x800080;

void StartProcessing(EngineContext& context);
void RunProcessing(EngineContext& context);
// "stop": asks "Stopper le traitement  ?\n"; Oui sets the busy cursor and the
// stop flag. Does nothing while the button is grey (outside a run, a listing
// or a workbook import) or when the table holds no file row and the source
// is not a workbook sheet.
void RequestStop(EngineContext& context);
// "sauver ->".
void SavePartialResults(EngineContext& context);
// The remaining-time label after each file.
void ShowRemainingTime(EngineContext& context);
// The five-minute countdown before the computer is shut down ("éteindre le
// PC à la fin du traitement "): the panel counts the minutes left with the
// clock, pumping events between ticks; any key (run.keyPressed) cancels it.
// False when a key cancelled it; true when the shutdown was requested.
bool RunShutdownCountdown(EngineContext& context);

}  // namespace varek::engine
