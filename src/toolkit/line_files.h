#pragma once
// Small file helpers for the program's own settings files: one line of a
// text file read or written by its number, a one-line file, and the
// duration text of reports. Lines are written with CR LF.

#include <string>
#include <string_view>

namespace varek::platform {
class QuestionBox;
}

namespace varek::toolkit {

inline constexpr int kMaxFileLines = 60;

// Line n (from 1) without its line break; "" when the file does not exist or
// has fewer than n lines.
std::string ReadFileLine(std::string_view fileName, int n);
// Puts the text in line n of a file rewritten with exactly 60 lines. Above
// 60 shows " max_parametre = 60\n augmenter ce nombre dans le source..." and
// stores nothing (the file is still rewritten); below 1 stores nothing.
// False when the file cannot be written.
bool WriteFileLine(std::string_view text, std::string_view fileName, int n,
                   platform::QuestionBox& messages);
// The text as the file's only line. False when the file cannot be written.
bool WriteTextFile(std::string_view text, std::string_view fileName);

// A duration in days as words: " 42 s", " 1 mn 5 s ", " 2 h 3 mn 4 s ";
// whole days are dropped.
std::string DurationText(double days);

}  // namespace varek::toolkit
