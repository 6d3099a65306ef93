#pragma once
// The program's title, shown in the window's title bar and as the first line
// of the tracking log.

#include <string>
#include <string_view>

namespace varek::app {

// "V a r e k  -  <subtitle>  v7.4", in Windows-1252.
const std::string& ProgramTitle();

// The window title at creation: the program title, 20 spaces and the
// executable's full path.
std::string StartWindowTitle(std::string_view executablePath);
// Once a description is opened: the program title, "         >  " and its name.
std::string DescriptionWindowTitle(std::string_view descriptionName);

}  // namespace varek::app
