#pragma once
// The fixture of the tests that run in a scripted world: the world, and its
// field and log helpers under their short names.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/engine_world.h"
#include "support/input_world.h"

namespace varek::test {

template <typename World>
class WorldTest : public ::testing::Test {
 protected:
  World world;

  void set(description::Field key, const std::string& utf8) { world.set(key, utf8); }
  std::string field(description::Field key) const { return world.field(key); }
  bool logHas(const std::string& utf8) const { return world.logHas(utf8); }
  int logCount(const std::string& prefix) const { return world.logCount(prefix); }
};

using InputWorldTest = WorldTest<InputWorld>;
using EngineWorldTest = WorldTest<EngineWorld>;

}  // namespace varek::test
