#pragma once
// The period and step controls: the start and end pickers with their texts
// and weekdays, the step time or count and its unit, the date test, the
// offset days, the "O" buttons and the clickable dates. Every change empties
// the time grid, refreshes the line count and marks the period modified.
// Date-time values are days since 30/12/1899.
//
// The start and the end each live in three places kept in step: the pickers
// (model.periodPickers, one full date-time per pair), the text the grid is
// built from (model.grid.period, shown in Label_temps_deb / Label_temps_fin)
// and the weekday label.

#include <string>

#include "app/main_window_model.h"

namespace varek::app {

// The date picker's date-time: its date is taken, the time of day stays.
void StartDateChanged(MainWindowModel& model, double value);  // DatePicker_deb
// The time picker's value: its time of day is taken, the date stays.
void StartTimeChanged(MainWindowModel& model, double value);     // TimePicker_deb
void EndDateChanged(MainWindowModel& model, double value);       // DatePicker_fin
void EndTimeChanged(MainWindowModel& model, double value);       // TimePicker_fin
void StepTimeChanged(MainWindowModel& model, double timeOfDay);  // TimePicker_pas
void StepCountChanged(MainWindowModel& model, int count);        // SpinEdit_pas_jour_mois_annee
void OffsetDaysChanged(MainWindowModel& model, int days);        // SpinEdit_decalage_jour
void StepUnitClicked(MainWindowModel& model, int unit);          // RadioButton1..4_jour_mois_annee
void DateTestClicked(MainWindowModel& model, int test);          // "test des dates"
void ZeroStartTimeClicked(MainWindowModel& model);               // SpeedButton_deb "O"
void ZeroEndTimeClicked(MainWindowModel& model);                 // SpeedButton_fin "O"
void ZeroStepClicked(MainWindowModel& model);                    // SpeedButton_pas "O"
// A double click on one of the six clickable dates or on Label_pas_dsc.
void ClickableDateDoubleClicked(MainWindowModel& model, toolkit::ControlName label);

// The start or the end takes the text as it is and the value; the label
// and the weekday follow.
void SetPeriodStart(MainWindowModel& model, std::string text, double value);
void SetPeriodEnd(MainWindowModel& model, std::string text, double value);
// The pickers, the labels and the weekdays from the period's texts, after
// a workflow rewrote them (the grid builder's correction); a text that is
// not a date gives day 0, without a tracking-log line.
void ShowPeriodTexts(MainWindowModel& model);
// The step unit's controls: TimePicker_pas, its "O" and Label57 for
// hh:mn:ss, else the step count and Label56 with the unit's name.
void ApplyStepUnit(MainWindowModel& model);
// The "Fichier *.dsc" labels from the description: the last run's period
// and step.
void ShowLastPeriodLabels(MainWindowModel& model);
// The captions of the clickable dates before anything fills them.
void ShowClickableDateCaptions(MainWindowModel& model);

}  // namespace varek::app
