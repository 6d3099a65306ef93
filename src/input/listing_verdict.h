#pragma once
// What a check of the listing tells it to do next.

namespace varek::input {

enum class ListingVerdict {
  GoOn,     // the listing goes on with this file
  Stop,     // the listing stops here; the rows made so far stay
  Restart,  // the description was corrected: the listing starts again
};

}  // namespace varek::input
