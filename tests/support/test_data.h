#pragma once
// The test data below tests/data, found through the VAREK_TEST_DATA
// directory that the build gives every test.

#include <filesystem>
#include <string>

namespace varek::test {

inline std::filesystem::path TestDataPath(const std::string& relative) {
  return std::filesystem::path(VAREK_TEST_DATA) / relative;
}

}  // namespace varek::test
