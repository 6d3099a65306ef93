// Any bytes as the lines of a description file: every key is looked up
// without a crash.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "description/data_description.h"
#include "description/description_file.h"
#include "toolkit/native_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::vector<std::string> lines =
      varek::toolkit::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& field : varek::description::fieldTable())
    varek::description::DescriptionValue(lines, field.field.key, field.defaultText);
  return 0;
}
