#include "toolkit/control_states.h"

namespace varek::toolkit {

ControlState& ControlStates::operator[](std::string_view name) {
  auto found = states_.find(name);
  if (found == states_.end()) found = states_.emplace(std::string(name), ControlState{}).first;
  return found->second;
}

ControlState& ControlStates::operator[](ControlName name) {
  return (*this)[name.text()];
}

const ControlState& ControlStates::get(ControlName name) const {
  return get(name.text());
}

const ControlState& ControlStates::get(std::string_view name) const {
  static const ControlState kUnwritten;
  const auto found = states_.find(name);
  return found == states_.end() ? kUnwritten : found->second;
}

}  // namespace varek::toolkit
