#pragma once
// The regular time grid ("liste horodatée"): the time stamps over the chosen
// period at the chosen step, starting one step before the period so that the
// first interval collects what precedes the first date. Line 0 is the place
// of the result's heading line; lines 1 to n are the stamps, held as their
// values to the second and shown as dd/mm/yyyy hh:mm:ss. Date-time values
// are days since 30/12/1899.
//
// With the period's date test, a measurement at time t falls in the interval
// between stamps g(k-1) and g(k) as follows:
//
//   strictDateTest 0 "(inf ou =)":   g(k-1) <  t <= g(k)
//   strictDateTest 1 "(inf strict)": g(k-1) <= t <  g(k)

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports.h"

namespace varek::toolkit {
class ControlStates;
class TTrackingLog;
}  // namespace varek::toolkit
namespace varek::input {
struct TProgressDisplay;
}

namespace varek::grid {

enum StepUnit : int { kUnitTime = 0, kUnitDay = 1, kUnitMonth = 2, kUnitYear = 3 };
// The name of a step unit, "hh:mn:ss", "jour", "mois" or "année" (UTF-8),
// and the ending of its plural, "s" or ""; both "" outside the four units.
std::string_view StepUnitName(int unit);
std::string_view StepUnitPlural(int unit);

// The date test: a stamp on a grid line belongs to the step it ends
// ("(inf ou =)") or to the step it begins ("(inf strict)").
enum DateTest : int { kDateTestAtMost = 0, kDateTestStrict = 1 };
// "(inf strict)" for kDateTestStrict, "(inf ou =)" for any other test.
const char* DateTestCaption(int strictDateTest);

// The period, the step and the date test, held by the main window's period
// controls and saved in the period file.
struct TPeriodSettings {
  std::string startText = "07/11/2021 00:00:00";  // Label_temps_deb
  std::string endText = "08/11/2021 10:00:00";    // Label_temps_fin
  double stepTime = 15.0 / 1440.0;                // TimePicker_pas, a time of day
  int stepCount = 1;                              // SpinEdit_pas_jour_mois_annee, 1 to 400
  int stepUnit = kUnitTime;                       // 0 hh:mn:ss, 1 jour, 2 mois, 3 année
  int strictDateTest = kDateTestAtMost;           // a DateTest
};

class TTimeGrid {
 public:
  TTimeGrid() { clear(); }
  // Line 0 "_intitulés des colonnes" alone.
  void clear();
  bool empty() const { return times_.size() <= 1; }
  int gridLineCount() const { return static_cast<int>(times_.size()) - 1; }
  // The stamps' values, index 0 (the heading place) holding 0: each the
  // value its text reads back as, so a whole second.
  const std::vector<double>& times() const { return times_; }
  // Line k's text: the heading line for 0, else the stamp dd/mm/yyyy
  // hh:mm:ss, made now from its value.
  std::string lineText(int k) const;
  // Every line's text, made now: for small grids and checks.
  std::vector<std::string> lines() const;
  // Room for `count` stamps in all.
  void reserve(long long count) { times_.reserve(static_cast<size_t>(std::max(count, 0LL)) + 1); }
  // A stamp from its value, which must be a whole second.
  void addStamp(double value) {
    times_.push_back(value);
    ++revision_;
  }
  // A stamp from its text dd/mm/yyyy hh:mm:ss; a text that is not one
  // throws toolkit::ConversionError.
  void addStamp(std::string_view text);
  // Changes with every stamp added and every clear: the views that show
  // the texts make them again only when it changes.
  unsigned long long revision() const { return revision_; }

  bool hidden = false;  // the list is hidden while it is filled

 private:
  std::vector<double> times_;
  unsigned long long revision_ = 0;
};

// The value of a stamp text dd/mm/yyyy hh:mm:ss, read by its fixed
// positions; false for any other text.
bool ReadStampText(std::string_view text, double& value);

// What the window owns for the grid.
struct GridState {
  TPeriodSettings period;
  TTimeGrid grid;
  // ListBox_DONNEE_date_clean: the grid with the result values of the last run.
  std::vector<std::string> gridWithValues;
  bool periodModified = false;
  bool startUpPending = true;
};

// The context the grid's workflows run in.
struct GridContext {
  GridState& state;
  toolkit::TTrackingLog& log;
  toolkit::ControlStates& controls;
  input::TProgressDisplay& progress;
  bool& stopRequested;  // the run's stop flag, set by the "stop" button
  platform::Ports ports;
};

// The step as a day count: the step time (to the second) for hh:mn:ss, else
// the step count times 1, 30 or 365 days (the last two only estimate).
double StepInDays(const TPeriodSettings& period);
// (end - start) / step + 0.5 rounded to the nearest whole number, an exact
// half to the even neighbour (10.5 gives 10, 11.5 gives 12). A span within a
// millisecond of a whole number of steps counts as that whole number, so that
// the binary form of the dates cannot tip a half. A step of 0 gives 0.
long long ExpectedLineCount(double start, double end, double step);

// The number of stamps BuildTimeGrid writes for the period as it stands
// (before any correction its questions may make), counted without making
// them: for a calendar grid this is the exact count, where ExpectedLineCount
// estimates months and years as 30 and 365 days. 0 for a step of 0, an end
// before the grid's first stamp, or a first stamp before year 1.
long long GridStampCount(const TPeriodSettings& period);

// Updates the line-count label (Controls::kLineCountLabel) from the period
// ("---" for a step of 0 or an empty period, red when the end comes first);
// marks the period modified.
void RefreshLineCount(GridContext& context);
// "<=  2-  créer la liste horodatée": checks the step and the period, asks
// for confirmation, then builds.
void SpeedButton_creer_listes_date_cleanClick(GridContext& context);
// Builds the grid with its correction questions. False when a check or an
// answer stopped it before any stamp (the grid is then left empty); a grid
// cut short by the "stop" button keeps its stamps and gives true, and the
// stop flag is cleared.
bool BuildTimeGrid(GridContext& context);
// Empties the grid; the next processing run rebuilds it.
void ClearTimeGrid(GridContext& context);

}  // namespace varek::grid
