#pragma once
// The period and step controls: the start and end pickers with their texts
// and weekdays, the step time or count and its unit, the date test, the
// offset days, the "O" buttons and the clickable dates. Every change empties
// the time grid, refreshes the line count and marks the period modified.
// Date-time values are days since 30/12/1899.

#include "app/main_window_model.h"

namespace varek::app {

void StartDateChanged(MainWindowModel& model, double value);     // DatePicker_deb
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

}  // namespace varek::app
