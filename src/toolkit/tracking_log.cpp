/*
 * Stores tracking lines; after A, A a third A is dropped.
 */
#include "toolkit/tracking_log.h"

namespace varek::toolkit {

void TTrackingLog::AddTrackingLine(std::string_view text) {
  if (lines_.size() >= 2 && lines_.back() == text) return;
  lines_.emplace_back(text);
}

}  // namespace varek::toolkit
