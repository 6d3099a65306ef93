#include "app/period_controls.h"

namespace varek::app {

void StartDateChanged(MainWindowModel&, double) {}
void StartTimeChanged(MainWindowModel&, double) {}
void EndDateChanged(MainWindowModel&, double) {}
void EndTimeChanged(MainWindowModel&, double) {}
void StepTimeChanged(MainWindowModel&, double) {}
void StepCountChanged(MainWindowModel&, int) {}
void OffsetDaysChanged(MainWindowModel&, int) {}
void StepUnitClicked(MainWindowModel&, int) {}
void DateTestClicked(MainWindowModel&, int) {}
void ZeroStartTimeClicked(MainWindowModel&) {}
void ZeroEndTimeClicked(MainWindowModel&) {}
void ZeroStepClicked(MainWindowModel&) {}
void ClickableDateDoubleClicked(MainWindowModel&, toolkit::ControlName) {}

}  // namespace varek::app
