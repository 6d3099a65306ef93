/*
 * Builds the window titles from one program title, which is converted on first use and then shared
 * by reference until the program ends.
 */
#include "app/program_title.h"

#include "app/app_texts.h"

namespace varek::app {

const std::string& ProgramTitle() {
  static const std::string title = toolkit::Text(app_texts::kProgramTitle);
  return title;
}

std::string StartWindowTitle(std::string_view executablePath) {
  return ProgramTitle() + std::string(20, ' ') + std::string(executablePath);
}

std::string DescriptionWindowTitle(std::string_view descriptionName) {
  return ProgramTitle() + "         >  " + std::string(descriptionName);
}

}  // namespace varek::app
