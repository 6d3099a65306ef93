/*
 * Turns the arguments into a ParsedArguments in two stages. A loop reads them from left to right,
 * taking each option's value as it goes; then come the checks that need several options together,
 * such as a unit with its step or an end with its start. The first error stops the loop and is the
 * one reported, and the result is ok exactly when no error text was set. Dates go through
 * toolkit::DateTextToValue, and unit names are compared with those of the grid.
 */
#include "cli/batch_options.h"

#include <charconv>
#include <limits>

#include "cli/batch_options_texts.h"
#include "grid/time_grid.h"
#include "toolkit/date_parser.h"
#include "toolkit/tracking_log.h"

namespace varek::cli {

using toolkit::TextUtf8;
namespace texts = batch_options_texts;
namespace {

// The whole text must be the number: "12x", " 12", "+12" and an empty text are refused. A number
// too large for int comes back as an error from from_chars, so it is refused like one outside
// [low, high].
std::optional<int> wholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// A date of the period, normalised as the period labels hold it.
std::optional<std::string> periodDate(std::string_view text) {
  toolkit::TTrackingLog scratch;
  const toolkit::DateReading reading = toolkit::DateTextToValue(text, scratch);
  // An empty checkedText counts as a refusal; option() then reports kBadDate with the text as
  // typed.
  if (reading.checkedText.empty()) return std::nullopt;
  return reading.checkedText;
}

// Accepts "annee" so that the year can be typed without its accent. The loop starts at the day, so
// the hh:mn:ss unit can't be chosen by name.
std::optional<int> stepUnit(std::string_view text) {
  if (text == "annee") return grid::kUnitYear;
  for (int unit = grid::kUnitDay; unit <= grid::kUnitYear; ++unit)
    if (text == grid::StepUnitName(unit)) return unit;
  return std::nullopt;
}

// Good for one run, since result_ is never reset. It keeps a reference to the arguments, which
// must outlive it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedArguments run() {
    std::optional<std::string> stepText, unitText;
    // No increment here: next_ moves when an argument is read, and again in value() when an option
    // takes the following one.
    for (next_ = 0; next_ < arguments_.size() && result_.error.empty();) {
      const std::string argument = arguments_[next_++];
      // A lone "--" or a single-dash argument such as "-x" is taken as the description path.
      if (argument.rfind("--", 0) != 0 || argument == "--") {
        positional(argument);
        continue;
      }
      // Only the first "=" splits: "--data-dir=a=b" gives the value "a=b".
      const size_t equals = argument.find('=');
      const std::string name = argument.substr(0, equals);
      if (equals != std::string::npos) inlineValue_ = argument.substr(equals + 1);
      option(name, stepText, unitText);
      // value() empties inlineValue_, so one still set here means the option takes none, as in
      // "--quiet=1". An unknown "--foo=1" keeps its own error.
      if (inlineValue_ && result_.error.empty())
        fail("l'option " + name + " ne prend pas de valeur");
      inlineValue_.reset();
    }
    // Help and version need no description, but an error met while reading still counts.
    if (!result_.error.empty() || options().help || options().version) return finish();
    if (options().descriptionPath.empty()) return failed(TextUtf8(texts::kNoDescription));
    if (unitText && !stepText) return failed(TextUtf8(texts::kUnitWithoutStep));
    // Done after the loop because --unit may come before or after --step, and it decides how the
    // step's text is read.
    if (stepText) step(*stepText, unitText);
    // Compared only when both dates were given on the command line; equal dates are refused too.
    if (result_.error.empty() && options().start && options().end) {
      toolkit::TTrackingLog scratch;
      if (toolkit::DateTextToValue(*options().end, scratch).value <=
          toolkit::DateTextToValue(*options().start, scratch).value)
        fail(TextUtf8(texts::kEndBeforeStart));
    }
    return finish();
  }

 private:
  BatchOptions& options() { return result_.options; }
  void fail(std::string message) {
    if (result_.error.empty()) result_.error = std::move(message);
  }
  ParsedArguments failed(std::string message) {
    fail(std::move(message));
    return finish();
  }
  ParsedArguments finish() {
    result_.ok = result_.error.empty();
    return result_;
  }

  void positional(const std::string& argument) {
    if (!options().descriptionPath.empty())
      return fail(TextUtf8(texts::kSecondDescription, argument));
    options().descriptionPath = argument;
  }

  // The value of the option being read: after "=", else the next argument.
  std::optional<std::string> value(const std::string& name) {
    if (inlineValue_) {
      std::string text = std::move(*inlineValue_);
      inlineValue_.reset();
      return text;
    }
    if (next_ >= arguments_.size()) {
      fail(TextUtf8(texts::kMissingValue, name));
      return std::nullopt;
    }
    // Taken as it stands, even if it begins with "--": "--start --quiet" reads "--quiet" as the
    // date.
    return arguments_[next_++];
  }

  void option(const std::string& name, std::optional<std::string>& stepText,
              std::optional<std::string>& unitText) {
    if (name == "--help") {
      options().help = true;
    } else if (name == "--version") {
      options().version = true;
    } else if (name == "--quiet") {
      options().quiet = true;
    } else if (name == "--strict") {
      options().strict = true;
    } else if (name == "--start" || name == "--end") {
      const auto text = value(name);
      if (!text) return;
      const auto date = periodDate(*text);
      if (!date) return fail(TextUtf8(texts::kBadDate, name, *text));
      (name == "--start" ? options().start : options().end) = date;
    } else if (name == "--step") {
      stepText = value(name);
    } else if (name == "--unit") {
      unitText = value(name);
    } else if (name == "--offset-days") {
      const auto text = value(name);
      if (!text) return;
      const auto days = wholeNumber(*text, 0, 400);
      if (!days) return fail(TextUtf8(texts::kBadOffsetDays, *text));
      options().offsetDays = *days;
    } else if (name == "--max-lines") {
      const auto text = value(name);
      if (!text) return;
      const auto lines = wholeNumber(*text, 1, std::numeric_limits<int>::max());
      if (!lines)
        return fail(TextUtf8(texts::kBadMaxLines, std::numeric_limits<int>::max(), *text));
      options().maxLines = *lines;
    } else if (name == "--jobs") {
      const auto text = value(name);
      if (!text) return;
      // 0 is refused, so the default of as many as the cores is had only by leaving --jobs out.
      const auto jobs = wholeNumber(*text, 1, kMaxJobs);
      if (!jobs) return fail(TextUtf8(texts::kBadJobs, kMaxJobs, *text));
      options().jobs = *jobs;
    } else if (name == "--data-dir" || name == "--output-dir") {
      const auto text = value(name);
      if (!text) return;
      if (text->empty()) return fail(TextUtf8(texts::kEmptyDirectory, name));
      (name == "--data-dir" ? options().dataDirectory : options().outputDirectory) = *text;
    } else if (name == "--answer") {
      const auto text = value(name);
      if (!text) return;
      if (*text == "auto")
        options().answers = AnswerMode::Auto;
      else if (*text == "oui")
        options().answers = AnswerMode::Oui;
      else if (*text == "non")
        options().answers = AnswerMode::Non;
      else
        fail(TextUtf8(texts::kBadAnswer, *text));
    } else {
      fail(TextUtf8(texts::kUnknownOption, name));
    }
  }

  // With a unit the text is a count: "3" with "mois" gives count 3 and time stays 0. Without one
  // it is a time of day: "06:00:00" gives 0.25 and unit stays 0. The option is stored only once it
  // has passed its checks.
  void step(const std::string& text, const std::optional<std::string>& unitText) {
    StepOption step;
    if (unitText) {
      const auto unit = stepUnit(*unitText);
      if (!unit) return fail(TextUtf8(texts::kBadUnit, *unitText));
      const auto count = wholeNumber(text, 1, 400);
      if (!count) return fail(TextUtf8(texts::kBadStepCount, text));
      step.unit = *unit;
      step.count = *count;
    } else {
      const auto time = ParseStepTime(text);
      if (!time || *time <= 0) return fail(TextUtf8(texts::kBadStep, text));
      step.time = *time;
    }
    options().step = step;
  }

  const std::vector<std::string>& arguments_;
  size_t next_ = 0;
  std::optional<std::string> inlineValue_;
  ParsedArguments result_;
};

}  // namespace

ParsedArguments ParseBatchArguments(const std::vector<std::string>& arguments) {
  return Parser(arguments).run();
}

std::optional<double> ParseStepTime(std::string_view text) {
  // Both digits of each field are required, so "1:30:00" is refused. "01:30:00" gives 5400 / 86400
  // = 0.0625. "00:00:00" is accepted here as 0; Parser::step refuses it.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto hours = wholeNumber(text.substr(0, 2), 0, 23);
  const auto minutes = wholeNumber(text.substr(3, 2), 0, 59);
  const auto seconds = wholeNumber(text.substr(6, 2), 0, 59);
  if (!hours || !minutes || !seconds) return std::nullopt;
  return (*hours * 3600.0 + *minutes * 60.0 + *seconds) / 86400.0;
}

std::string BatchUsage() {
  return TextUtf8(texts::kUsage);
}

}  // namespace varek::cli
