#pragma once
// The pre-read of one file: a working copy with its NUL bytes (and, for the
// tab setting, its tabs) substituted, loaded into the pre-read buffer. The
// data files themselves are only ever read.

#include <string_view>

#include "input/input_state.h"

namespace varek::input {

// True when the file's lines are in input.preReadBuffer; false when the
// listing must stop.
bool PreReadFile(InputContext& context, std::string_view path, long long size);
// The destination becomes the source's bytes with every byte a replaced by b.
void CopyWithByteSubstitution(InputContext& context, std::string_view source, char a,
                              std::string_view destination, char b);
// Fills the preview box from the pre-read buffer.
void ShowFilePreview(InputContext& context);

}  // namespace varek::input
