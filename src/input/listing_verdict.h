#pragma once
// What a check of the listing tells it to do next, and what the checks
// keep, within one listing, about the files they leave out.

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace varek::input {

enum class ListingVerdict {
  GoOn,     // the listing goes on with this file
  Stop,     // the user chose to stop: the listing stops here; the rows made so far stay
  Restart,  // the description was corrected: the listing starts again
  Skip,     // the file does not fit the description: the listing leaves it out and goes on
};

// The checks that leave a file out of a listing.
enum class SkipCheck {
  SingleColumn,
  HeadingLineNumber,
  AlternativeHeadings,
  HeadingShape,
  StampColumns
};
inline constexpr std::size_t kSkipCheckCount = 5;

// Why the checks left the last file out, and which of them have shown their
// message since the listing began. A check shows its message (and opens the
// file in the text editor) for the first file it leaves out; a later file
// failing it gets its tracking line and its name in the listing's closing
// message only, so that a description that fits none of 300 files does not
// ask 300 times nor open 300 editors.
class SkipNotes {
 public:
  // Records why the file is left out. True when `check` has not shown its
  // message in this listing yet: the caller shows it now.
  bool leaveOut(SkipCheck check, std::string reason) {
    reason_ = std::move(reason);
    bool& shown = shown_[static_cast<std::size_t>(check)];
    const bool first = !shown;
    shown = true;
    return first;
  }
  // True when `check` has left a file out in this listing.
  bool hasShown(SkipCheck check) const { return shown_[static_cast<std::size_t>(check)]; }
  const std::string& reason() const { return reason_; }
  void clear() { *this = SkipNotes(); }

 private:
  std::array<bool, kSkipCheckCount> shown_{};
  std::string reason_;
};

}  // namespace varek::input
