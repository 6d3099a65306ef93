#pragma once
// The name of a table test's row, given by its `name` field: the naming of
// every INSTANTIATE_TEST_SUITE_P over rows, so that a failure names its row.

#include <gtest/gtest.h>

#include <string>

namespace varek::test {

struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace varek::test
