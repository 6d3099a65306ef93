/*
 * Finds control records by name text; only operator[] inserts, so reading through get never adds
 * an entry to all().
 */
#include "toolkit/control_states.h"

namespace varek::toolkit {

ControlState& ControlStates::operator[](ControlName name) {
  auto found = states_.find(name.text());
  if (found == states_.end())
    found = states_.emplace(std::string(name.text()), ControlState{}).first;
  return found->second;
}

const ControlState& ControlStates::get(ControlName name) const {
  // Static, so the reference returned for an absent name outlives the call.
  static const ControlState kUnwritten;
  const auto found = states_.find(name.text());
  return found == states_.end() ? kUnwritten : found->second;
}

}  // namespace varek::toolkit
