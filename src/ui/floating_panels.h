#pragma once
// The panels that float over the main window's zones, each built on the
// binder: the tracking window (Panel1, the tracking log in Memo5), the
// shutdown countdown (Panel_arret_PC) and the colour panel (Panel_couleurs).
// The window places them; the app layer shows and hides them.

#include <QWidget>

#include "ui/binder.h"

class QPushButton;

namespace varek::ui {

QWidget* BuildTrackingPanel(Binder& binder, QWidget* parent);
QWidget* BuildShutdownPanel(Binder& binder, QWidget* parent);
QWidget* BuildColourPanel(Binder& binder, QWidget* parent);
// "fenêtre de suivi": shows or hides the tracking window.
QPushButton* BuildTrackingToggle(Binder& binder, QWidget* parent);

}  // namespace varek::ui
