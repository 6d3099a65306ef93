/*
 * Joins the work folder's internal path and a file name with a slash.
 */
#include "input/input_state.h"

#include "toolkit/native_files.h"

namespace varek::input {

std::string WorkingFilePath(const platform::Ports& ports, std::string_view name) {
  return toolkit::InternalPath(ports.folders.workFolder()) + "/" + std::string(name);
}

}  // namespace varek::input
