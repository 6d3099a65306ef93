/*
 * Weighs letters against digits on the heading or first data line of the file pre-read last, and
 * asks the user before correcting the description. CheckHeadingLine works out its line from the
 * description and the start tag line, while CheckHeadingShape relies on the heading line and shape
 * counts already in the layout. An accepted correction is written to the description and shown,
 * then ends the listing with Stop or repeats it with Restart; a refusal gives GoOn or Skip.
 * ReportSingleColumn corrects nothing: it shows a warning and logs the same lines.
 */
#include "input/layout_checks.h"

#include "description/data_description.h"
#include "description/options.h"
#include "input/layout_checks_texts.h"
#include "input/pre_read.h"
#include "platform/question_box.h"
#include "toolkit/control_states.h"
#include "toolkit/text.h"
#include "toolkit/tracking_log.h"

namespace varek::input {

namespace fields = description::fields;

namespace {

using platform::Answer;
using platform::QuestionId;
using platform::QuestionKind;
using toolkit::Text;
namespace texts = layout_checks_texts;

// Line `index` of the file pre-read last; a line the file does not hold reads empty.
std::string bufferLine(const InputState& input, int index) {
  return PreReadLine(input, index);
}

bool withHeadings(const description::TDataDescription& description) {
  return description::headings(description) == description::Headings::With;
}

// Callers act on Oui alone; with another answer the description stays as it was.
Answer askOuiAnnuler(InputContext& context, QuestionId id, const std::string& text) {
  return platform::askOuiAnnuler(context.ports.questions, id, text, QuestionKind::Warning);
}

// The description was corrected under the window: show its fields again.
void descriptionCorrected(InputContext& context) {
  // Marked before the hook runs, since showing the fields also refreshes the modified-state
  // colouring.
  context.description.markModified();
  context.hooks.showDescriptionFields();
}

// Without headings: does the first data line look like headings?
ListingVerdict checkDataLineIsNoHeading(InputContext& context) {
  auto& description = context.description;
  const int s =
      description.number(fields::Edit_num_ligne_donnee) + context.input.layout.startTagLine - 1;
  const std::string line(bufferLine(context.input, s));
  // A tie passes, so an empty line, or one beyond the end of the file, raises no question with its
  // 0 against 0.
  if (toolkit::CountDigitLike(line) >= toolkit::CountLetters(line)) return ListingVerdict::GoOn;

  const std::string question = Text(texts::kDataLineLooksLikeHeadings, s + 1, line);
  if (askOuiAnnuler(context, QuestionId::DataLineLooksLikeHeadings, question) != Answer::Oui)
    return ListingVerdict::GoOn;

  description.setValue(fields::RadioGroup_avec_sans_intitule, "0");
  description.setValue(fields::Edit_num_ligne_intitule_col, std::to_string(s + 1));
  const bool lineNumberMode =
      description::dataLinesBy(description) == description::DataLinesBy::LineNumber;
  if (lineNumberMode &&
      toolkit::TrimSpaces(description.value(fields::Edit_num_ligne_donnee)) ==
          toolkit::TrimSpaces(description.value(fields::Edit_num_ligne_intitule_col)))
    description.setValue(fields::Edit_num_ligne_donnee, std::to_string(s + 2));
  description.setValue(fields::RadioGroup_numlig_balise, "0");
  descriptionCorrected(context);
  context.controls.busyCursor = false;
  // Stop ends the listing without repeating it, so the correction takes effect at the next one.
  return ListingVerdict::Stop;
}

// With headings: does the heading line look like data?
ListingVerdict checkHeadingLineIsNoData(InputContext& context) {
  auto& description = context.description;
  const int h = description.number(fields::Edit_num_ligne_intitule_col) +
                context.input.layout.startTagLine - 1;
  // A negative heading line is reported by the column determination.
  if (h < 0) return ListingVerdict::GoOn;
  const std::string line(bufferLine(context.input, h));
  const std::string upper = toolkit::UpperCase(line);
  // A line naming a date or time counts as headings however many digits it holds:
  // "Date;10001;10002" has 4 letters against 10 digits and still passes. The search is for a
  // substring, in capitals, so "Update" passes too.
  if (upper.find("DATE") != std::string::npos || upper.find("TIME") != std::string::npos)
    return ListingVerdict::GoOn;
  const int letters = toolkit::CountLetters(line);
  const int digits = toolkit::CountDigitLike(line);
  if (letters >= digits) return ListingVerdict::GoOn;

  const std::string question = Text(texts::kHeadingLineLooksLikeData, h + 1, digits, letters, line);
  if (askOuiAnnuler(context, QuestionId::HeadingLineLooksLikeData, question) != Answer::Oui)
    return ListingVerdict::GoOn;

  // Showing the fields again hides the heading-line controls.
  description.setValue(fields::RadioGroup_avec_sans_intitule, "1");
  descriptionCorrected(context);
  context.controls.busyCursor = false;
  return ListingVerdict::Stop;
}

}  // namespace

// preRead calls this after findDataLines and before DetermineColumns. The data lines and
// startTagLine are then those of the current file, but layout.headingLine is not set by that step,
// hence the index taken from the description.
ListingVerdict CheckHeadingLine(InputContext& context) {
  return withHeadings(context.description) ? checkHeadingLineIsNoData(context)
                                           : checkDataLineIsNoHeading(context);
}

ListingVerdict CheckHeadingShape(InputContext& context) {
  if (!withHeadings(context.description)) return ListingVerdict::GoOn;
  const TFileLayout& layout = context.input.layout;
  // Of 20 heading characters, 15 number characters pass (60 <= 60) and 16 raise the question (64 >
  // 60). A length of 0 passes, as there is nothing to judge.
  const int numberChars = layout.shapeNumberChars;
  const int length = layout.shapeLength;
  // numberChars / length > 0.75, in whole numbers so that exactly 0.75 passes.
  if (length == 0 || numberChars * 4 <= length * 3) return ListingVerdict::GoOn;

  // Annuler leaves the file out; a later file of the same listing with
  // headings of this shape is left out without asking again.
  SkipNotes& notes = context.input.skipNotes;
  const std::string reason = Text(texts::kHeadingShapeReason, layout.headingLine + 1);
  // The notes are cleared when a listing run begins, so a refusal holds for the rest of that run
  // and the question may come back in the next.
  if (notes.hasShown(SkipCheck::HeadingShape)) {
    notes.leaveOut(SkipCheck::HeadingShape, reason);
    return ListingVerdict::Skip;
  }
  const std::string question = Text(texts::kHeadingsShapedLikeData, layout.headingLine + 1,
                                    bufferLine(context.input, layout.firstDataLine));
  if (askOuiAnnuler(context, QuestionId::HeadingsShapedLikeData, question) != Answer::Oui) {
    // The reason must be noted before Skip is returned: preRead then reads it from skipNotes for
    // the tracking log and the closing message.
    notes.leaveOut(SkipCheck::HeadingShape, reason);
    return ListingVerdict::Skip;
  }
  context.controls.busyCursor = false;

  // The line taken for headings becomes the first data line.
  context.description.setValue(fields::RadioGroup_avec_sans_intitule, "1");
  context.description.setValue(fields::Edit_num_ligne_donnee,
                               std::to_string(layout.headingLine + 1));
  descriptionCorrected(context);
  // Restart makes RunListing begin again at the first file, so files already listed with headings
  // are laid out anew. The description is now without headings, which makes this check return at
  // once and keeps it from restarting a second time.
  return ListingVerdict::Restart;
}

// Counts four usual separators whatever the description's own is, so that the user can spot the
// likely one: "1;2;3" shows 2 semicolons, hence three columns.
void ReportSingleColumn(InputContext& context, std::string_view examinedLine) {
  const std::string separator =
      description::separatorCaption(description::columnSeparator(context.description));
  const std::string tabs = Text(texts::kTabCount, toolkit::CountChar('\t', examinedLine));
  const std::string spaces = Text(texts::kSpaceCount, toolkit::CountChar(' ', examinedLine));
  const std::string semicolons =
      Text(texts::kSemicolonCount, toolkit::CountChar(';', examinedLine));
  const std::string commas = Text(texts::kCommaCount, toolkit::CountChar(',', examinedLine));
  const std::string line = Text(texts::kExaminedLine, examinedLine);

  const std::string title = Text(texts::kSingleColumnTitle, separator);
  const std::string checkSeparator = Text(texts::kCheckSeparator);
  const std::string help = Text(texts::kCountHelp);
  const std::string checkList = Text(texts::kCheckColumnList);

  const std::string text = title + "\n\n" + checkSeparator + "\n\n" + help + "\n" + tabs + "\n" +
                           spaces + "\n" + semicolons + "\n" + commas + "\n\n" + checkList +
                           "\n\n" + line;
  // Oui is the sole button and the answer is not used; the log lines are written once the box
  // returns.
  context.ports.questions.ask(
      {QuestionId::SingleColumn, QuestionKind::Warning, text, {Answer::Oui}});

  auto& log = context.log;
  log.AddTrackingLine("");
  log.AddTrackingLine(title);
  log.AddTrackingLine(checkSeparator);
  log.AddTrackingLine(help);
  log.AddTrackingLine(tabs);
  log.AddTrackingLine(spaces);
  log.AddTrackingLine(semicolons);
  log.AddTrackingLine(commas);
  log.AddTrackingLine(checkList);
  log.AddTrackingLine(line);
}

}  // namespace varek::input
