#include "engine/gap_filling.h"

#include <string>

#include "description/data_description.h"
#include "engine/gap_filling_texts.h"
#include "toolkit/control_states.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::engine {

using toolkit::Controls;
namespace fields = description::fields;

namespace {

// The tracking window, hidden while many gaps are filled so that the log
// does not repaint after every line.
constexpr int kInterpolationsBeforeHiding = 200;

int maximumGap(const description::TDataDescription& description) {
  int limit = 0;
  if (!toolkit::ReadWholeNumber(toolkit::TrimSpaces(description.value(fields::Edit_nmax_lacune)),
                                limit))
    limit = 3;
  return limit;
}

// A filled cell takes the value of `source`, exact when that is.
void fill(TResultTable& table, int line, int column, const TResultCell& source, double count) {
  TResultCell& cell = table.cell(line, column);
  if (source.exact())
    cell.setExact(source.exactValue());
  else
    cell.setNumber(source.number());
  cell.missing = false;
  cell.validCount = 1;
  table.lineCount(line) = count;
}

// The interpolated value of line X of the gap W..v-1: exact from exact
// neighbours while the whole numbers fit, else in long doubles.
TResultCell interpolated(const TResultCell& before, const TResultCell& after, int x, int w, int v) {
  TResultCell cell;
  ExactValue exact;
  if (before.exact() && after.exact() &&
      Interpolate(before.exactValue(), after.exactValue(), x - w + 1, v - w + 1, exact)) {
    cell.setExact(exact);
  } else {
    const long double from = before.number();
    const long double slope = (after.number() - from) / (v - w + 1);
    cell.setNumber(from + (x - w + 1) * slope);
  }
  return cell;
}

// The scan of one data column. False when a stop request ended it.
class ColumnScan {
 public:
  ColumnScan(EngineContext& context, int column, int limit, int& interpolations)
      : context_(context),
        table_(context.results.table),
        column_(column),
        limit_(limit),
        interpolations_(interpolations) {}

  bool run() {
    const int n = table_.gridLineCount();
    markMissingCells(n);
    for (int line = 2; line <= n; ++line) {
      const bool missing = table_.cell(line, column_).missing;
      if (gapStart_ == 0 && missing) gapStart_ = line;
      if (gapStart_ > 0 && !missing) gapEnd_ = line;
      if (gapStart_ > 0 && gapEnd_ > 0) closeGap();
      context_.ports.pump.pump();
      if (context_.input.stopRequested) return false;
    }
    context_.controls.show(Controls::kTrackingPanel, true);
    if (gapStart_ > 2) fillToTheEnd(n);
    return true;
  }

 private:
  // A cell of a line without records, or without a valid value, is missing
  // here: cells that method 4 filled from their neighbours are filled again.
  void markMissingCells(int n) {
    for (int line = 2; line <= n; ++line) {
      TResultCell& cell = table_.cell(line, column_);
      if (table_.lineCount(line) == 0 || cell.validCount == 0) cell.missing = true;
    }
  }

  void closeGap() {
    const int w = gapStart_, v = gapEnd_, length = v - w;
    const std::string where = toolkit::Text(gap_filling_texts::kGap, length, w - 1, v);
    if (length > limit_) {
      context_.log.AddTrackingLine(toolkit::Text(gap_filling_texts::kNotFilled, where));
    } else {
      const TResultCell before = table_.cell(w - 1, column_);
      const TResultCell after = table_.cell(v, column_);
      for (int x = w; x < v; ++x) {
        fill(table_, x, column_, firstGap_ && w == 2 ? after : interpolated(before, after, x, w, v),
             2);
        ++interpolations_;
      }
      context_.log.AddTrackingLine(toolkit::Text(gap_filling_texts::kFilled, where));
    }
    if (interpolations_ > kInterpolationsBeforeHiding)
      context_.controls.show(Controls::kTrackingPanel, false);
    firstGap_ = false;
    gapStart_ = 0;
    gapEnd_ = 0;
  }

  // A gap reaching the last line takes the last valid value before it. A
  // gap open from line 2 has none (line 1 is no output line): it stays.
  void fillToTheEnd(int n) {
    const TResultCell last = table_.cell(gapStart_ - 1, column_);
    for (int x = gapStart_; x <= n; ++x) {
      fill(table_, x, column_, last, 1);
      ++interpolations_;
    }
  }

  EngineContext& context_;
  TResultTable& table_;
  const int column_;
  const int limit_;
  int& interpolations_;
  int gapStart_ = 0;  // W
  int gapEnd_ = 0;    // v
  bool firstGap_ = true;
};

}  // namespace

void FillGaps(EngineContext& context) {
  TResultTable& table = context.results.table;
  toolkit::TTrackingLog& log = context.log;
  const int limit = maximumGap(context.description);
  const std::string rule(74, '=');

  log.AddTrackingLine("");
  log.AddTrackingLine(rule);
  log.AddTrackingLine(toolkit::Text(gap_filling_texts::kHeading, table.gridLineCount()));
  log.AddTrackingLine(rule);
  log.AddTrackingLine(toolkit::Text(gap_filling_texts::kLimit, limit));

  int interpolations = 0;
  for (int column = 2; column <= table.columnCount() - 1; ++column) {
    log.AddTrackingLine("--> " + table.resultHeadings[static_cast<size_t>(column)]);
    if (!ColumnScan(context, column, limit, interpolations).run()) {
      context.controls.show(Controls::kTrackingPanel, true);
      return;
    }
  }

  log.AddTrackingLine("");
  log.AddTrackingLine(toolkit::Text(gap_filling_texts::kInterpolations, interpolations));
  log.AddTrackingLine(rule);
}

}  // namespace varek::engine
