#pragma once
// The identifiers of every question and message the system shows, one per
// situation, grouped by the feature that asks. A question is recognised by
// its identifier, never by its text: the batch run chooses its answers by
// identifier and tests can match on it, so a text can be mended without
// changing who answers what. A new question gets a new identifier here and
// its name in question_id.cpp (the compiler asks for it).

#include <string_view>

namespace varek::platform {

enum class QuestionId {
  // --- Text and date toolkit
  FileTableColumnMissing,  // a file-table column asked for by a heading the table lacks
  FileLineBeyondLimit,     // a settings-file line past the last line such a file holds
  FourMInDatePattern,      // a date pattern with four "m": minutes written "mm" like months

  // --- Description and its file
  DescriptionNulCharacter,  // the description file holds a NUL: the later fields keep defaults
  DescriptionFileMissing,   // the chosen description file is not in its folder
  TooManyNaEquivalences,    // more than 7 missing-value equivalences typed

  // --- Main window
  HandlerFailed,        // the standard error report of a handler ended by an unexpected error
  SaveDescription,      // save the description in its folder? (Oui / Non / Annuler)
  ClearTrackingLog,     // empty the tracking window's text?
  ZoneFieldUnreadable,  // a time-zone field left with a text that is not a zone of its kind

  // --- Outside programs and the result viewers
  EditorNotStarted,     // the text editor could not be started: take the default editor?
  ManualMissing,        // the user manual is not beside the program
  ManualReaderMissing,  // no program could open the manual
  ValuesCopied,         // the values-only lines went to the clipboard

  // --- Data sources
  SheetNumberNotWhole,  // the workbook's sheet number is not a whole number
  WorkbookUnreadable,   // the workbook file cannot be read
  SheetReadingFailed,   // the spreadsheet reader's own error
  SheetEmpty,           // the sheet read gave no line
  ClipboardEmpty,       // the clipboard holds no text
  ClipboardImport,      // import the clipboard's data?
  ClipboardImported,    // the clipboard's size and first lines: save the description as?
  ManyFilesToPreRead,   // more than 100 files to pre-read one by one: continue?
  NoFileWithExtension,  // the mask just typed matches no file

  // --- Pre-read
  DataFileUnreadable,    // a data file or its working copy cannot be read
  ClipboardFileMissing,  // the clipboard's working file is gone
  ClipboardTooShort,     // the clipboard holds fewer lines than the first data line needs

  // --- Listing
  NoFileMatchesMask,    // the listing finds no file for the mask
  FilesLeftOut,         // the closing message of a listing that left files out
  FirstDateEmpty,       // the first date reads empty: take the proposed pattern?
  FirstDateUnreadable,  // the first date cannot be read: open the file and cancel?

  // --- Layout checks
  DataLineLooksLikeHeadings,  // without headings, the first data line looks like headings
  HeadingLineLooksLikeData,   // with headings, the heading line looks like data
  HeadingsShapedLikeData,     // with headings, the heading line is mostly number characters
  SingleColumn,               // the separator finds a single column

  // --- Column headings and selection
  AlternativeCountSpaced,          // space separator: alternative and original counts differ
  AlternativeCount,                // alternative and original heading counts differ
  HeadingLineNumberZero,           // the heading line number reads 0 or less
  SpacedColumnCountMismatch,       // space separator: heading and data column counts differ
  OverwriteOriginalHeadings,       // replace the alternative headings by the corrected line?
  DateColumnRemovedFromSelection,  // the date/time column was taken out of the selection
  NoColumnDetected,                // the headings hold no column
  RestoreOriginalHeadings,         // put the original headings back in place of the alternative?
  StampColumnBeyondFile,           // a column of the stamp's list is beyond the file's columns
  UnclosedQuote,                   // a line read by the listing holds a quote never closed

  // --- Time grid
  GridStepZeroOnCreate,          // the step is zero (the create button's check)
  GridStepZero,                  // the step is zero (building the grid)
  GridEndBeforeStart,            // the end date lies before the start date
  GridStartBeforeCalendar,       // the first stamp would lie before 01/01/0001
  GridCreate,                    // create a new list of regular dates?
  GridStrictDateTest,            // a day, month or year grid advises the strict date test
  GridDayTimesNotMidnight,       // a day grid whose start or end is not at midnight
  GridMonthDaysNotFirst,         // a month grid whose start or end is not a first of the month
  GridMonthTimesNotMidnight,     // a month grid whose start or end is not at midnight
  GridYearDatesNotFirstJanuary,  // a year grid whose start or end is not a first of January
  GridAbove32000Lines,           // the grid to build has more than 32000 lines: continue?

  // --- Processing run
  RunNothingListed,      // processing asked for before any file was listed
  RunAbove32000Lines,    // the run's grid has more than 32000 lines: continue?
  RunOffsetNotZero,      // the measurement offset is not zero: continue?
  RunDriftNotZero,       // the clock drift is not zero: continue?
  RunZoneUnreadable,     // a time-zone field of the description cannot be read
  RunListingNotCurrent,  // no file laid out, or a partial listing older than the description
  RunStop,               // stop the run?
  PartialNothingToSave,  // saving a run's results with no file listed
  PartialResultsSaved,   // where the results saved during a run went

  // --- Reading records
  FirstDataLineLooksLikeHeadings,  // a file's first data line looks like headings: cancel?
  DateColumnWrong,                 // the first date holds "//": cancel?
  ValueColumnHoldsDate,            // a value column holds a date or a time: cancel?

  // --- Results output
  ResultFileExists,      // the result file exists: overwrite?
  RunFinished,           // the closing message of a run
  TemporaryDescription,  // the description is temporary: save it under a final name?
  DecimalsNotWhole,      // the output decimals setting is not a whole number

  // --- Start-up and leaving
  StartUpLastDescription,           // reopen the last description used?
  StartUpDescriptionFolderMissing,  // the last description's folder is gone: the program's instead
  LeaveClipboardDescription,        // save a description of its own for the clipboard's data?
  LeaveConfirm,                     // "Quitter  ?"

  // --- Period and step controls
  PeriodZeroStartTime,    // set the start time of day to 00:00:00?
  PeriodZeroEndTime,      // set the end time of day to 00:00:00?
  PeriodZeroStepTime,     // set the step time to 00:00:00?
  PeriodCopyDate,         // copy a clickable date into the start or the end?
  PeriodCopyRoundedDate,  // copy a first or last record's date, rounded to the step or as shown?
  PeriodCopyStep,         // copy the last run's step?

  // --- Charts window
  ChartsTickAllColumns,  // tick every column, dispatched over the five charts?
  ChartsNoData,          // the last run extracted no measurement line
};

// The identifier as written in the source ("GridCreate"), for test output;
// "?" for a value that names no question.
std::string_view questionName(QuestionId id);

}  // namespace varek::platform
