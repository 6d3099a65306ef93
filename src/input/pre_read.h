#pragma once
// The pre-read of one file: a working copy with its NUL bytes (and, for the
// tab setting, its tabs) substituted, loaded into the pre-read buffer. The
// data files themselves are only ever read.
//
// In the buffer a NUL of the data is the byte 1, after either loading: the
// processing run rejects the lines that hold it. For the tab setting every
// tab is ";".

#include <string>
#include <string_view>

#include "input/input_state.h"

namespace varek::input {

// The byte that stands for a NUL of the data in the pre-read buffer.
inline constexpr char kNulStandIn = '\x01';

// Whether the substituted copies are written as working files ("~tmp.txt",
// "~tmp0.txt", "~tmp1.txt") on their way into the buffer. Write writes them
// as it loads. The processing run, which loads every file, substitutes in
// memory. The listing defers them: it loads in memory, with the messages and
// tracking lines of the written copies, and notes in input.deferredCopies
// what each working file would hold; WriteDeferredCopies writes them once,
// when the listing ends. The buffer holds the same lines in every case.
enum class WorkingCopies { Write, InMemory, Deferred };

// The data file of a row of a directory source.
std::string DataFilePath(const description::TDataDescription& description, const TFileTable& table,
                         int row);
// The size of a file in bytes, 0 when it cannot be known.
long long FileBytes(std::string_view path);

// True when the file's lines are in input.preReadBuffer; false when the
// listing must stop. A data file larger than the reading limit is neither
// copied nor loaded whole: the buffer gets its first lines and
// input.largeFile what a survey of the whole file found; the functions
// below answer for either.
bool PreReadFile(InputContext& context, std::string_view path, long long size,
                 WorkingCopies copies = WorkingCopies::Write);
// The destination becomes the source's bytes with every byte a replaced by b.
// A missing source shows "fichier inexistant", an empty one writes a tracking
// line; the destination is then created empty. Throws toolkit::FileError when
// the destination cannot be written.
void CopyWithByteSubstitution(InputContext& context, std::string_view source, char a,
                              std::string_view destination, char b);
// Writes the working copies noted by the Deferred loadings, each as its
// last loading made it, and forgets them; only forgets them when the hooks
// keep no working copies. The data files are read again; one missing by
// now gives an empty copy. Throws toolkit::FileError when a working file
// cannot be written.
void WriteDeferredCopies(InputContext& context);
// Fills the preview box from the pre-read buffer.
void ShowFilePreview(InputContext& context);

// The lines of the file pre-read last. Indices count from 0.
int PreReadLineCount(const InputState& input);
// Line `index`, "" beyond the file.
std::string PreReadLine(const InputState& input, int index);
// The first line holding `text`, -1 when none does.
int FirstLineHolding(const InputState& input, std::string_view text);
// The last line from index 1 holding `text`, -1 when none does.
int LastLineHolding(const InputState& input, std::string_view text);
// The last line not blank after trimming spaces, 0 when no line after the
// first is.
int LastNonEmptyLine(const InputState& input);

}  // namespace varek::input
