#include "app/program_title.h"

#include "toolkit/cp1252.h"

namespace varek::app {

const std::string& ProgramTitle() {
  static const std::string title =
      toolkit::fromUtf8("V a r e k  -  séries temporelles régulières de mesures  v7.4");
  return title;
}

std::string StartWindowTitle(std::string_view executablePath) {
  return ProgramTitle() + std::string(20, ' ') + std::string(executablePath);
}

std::string DescriptionWindowTitle(std::string_view descriptionName) {
  return ProgramTitle() + "         >  " + std::string(descriptionName);
}

}  // namespace varek::app
