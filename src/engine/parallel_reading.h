#pragma once
// The files of a run read side by side. Workers read whole files, each in
// a private copy of the reading's state, into partial result tables; the
// run's thread takes their outcomes in the file table's order and applies
// each one to the run as reading the file itself would have left it: the
// tracking lines, the file's cells, the run's dates and counts, the labels,
// the records merged into the result table. A file whose reading needed
// the user (a question, a message), failed, or whose records cannot be
// merged exactly is read again there, in its place, as one after another.
// Whatever the scheduling, the run writes, shows and asks what reading one
// file after another gives.
//
// The workers never touch the window: their questions are recorded and
// answered Non, their event pump only hears the run's stop, their clock
// shows the time the run's thread last read. The run's thread pumps the
// window's events while it waits, at least every 50 ms, and hears "stop"
// between files. At most two files per worker are in flight.
//
// When one file per worker no longer fits the cores' shared cache, a file
// the run would load whole is read apart in small blocks, which stay in the
// core's own cache, its pre-read buffer then holding its first lines
// only; the last row is loaded as the run loads it, and a reading that ends
// before it pre-reads again the last file applied, so that the run ends
// with the buffer that reading one file after another leaves.

#include <vector>

#include "engine/engine_context.h"
#include "engine/record_reader.h"

namespace varek::engine {

// The number of workers for `jobs` (0: as many as the cores).
int ReadingWorkerCount(int jobs);

// Whether files of this run may be read apart: false when a file's reading
// depends on the one before it beyond what the outcomes carry (the
// nearest-reading date options), or the source is not a directory of files.
bool FilesReadApart(const EngineContext& context);

// Reads `rows`, in order, as ReadDataFile would one after the other, the
// first of them the first processed row, with `workers` workers. Abandon and
// Stopped as ReadDataFile gives them.
//
// The first row, which sets up the result columns, is read on the run's
// thread while the workers read the next ones: their partial tables take
// the columns set up beforehand from the description and the layout as the
// first row sets them up, undone when the first row does not reach them.
ReadOutcome ReadRowsSideBySide(EngineContext& context, const std::vector<int>& rows,
                               const ValueSettings& settings, ReadingSession& session, int workers);

}  // namespace varek::engine
