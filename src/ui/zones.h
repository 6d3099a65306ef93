#pragma once
// The five zones of the main window, from top to bottom, each built on the
// binder: its widgets are bound to the app layer's state and forward their
// edits to its handlers.

#include <QWidget>

#include "ui/binder.h"

namespace varek::ui {

QWidget* BuildDescriptionZone(Binder& binder, QWidget* parent);   // 1- the data files' description
QWidget* BuildListingZone(Binder& binder, QWidget* parent);       // 2- the listing and file table
QWidget* BuildOutputFormatZone(Binder& binder, QWidget* parent);  // 3- the output format, columns
QWidget* BuildPeriodZone(Binder& binder, QWidget* parent);        // 4- the period and the step
QWidget* BuildRunZone(Binder& binder, QWidget* parent);           // 5- the run and its results

}  // namespace varek::ui
