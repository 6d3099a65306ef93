#pragma once
// The processing run: "3-    traiter ...  =>". Its preconditions and
// questions, the offset and the drift, the run header, the listing and the
// grid built when missing, the stages in order, the stop request, the
// partial save, the end of the run (tone, shutdown countdown).

#include "engine/engine_context.h"

namespace varek::engine {

void StartProcessing(EngineContext& context);
void RunProcessing(EngineContext& context);
// "stop".
void RequestStop(EngineContext& context);
// "sauver ->".
void SavePartialResults(EngineContext& context);
// The remaining-time label after each file.
void ShowRemainingTime(EngineContext& context);

}  // namespace varek::engine
