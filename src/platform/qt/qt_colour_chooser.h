#pragma once
// The colour chooser on QColorDialog. Qt's own dialog is used, never the
// desktop's: only it shows the 16 custom colours the program hands over.
// Qt keeps those colours for the whole application, so they are set before
// each opening and read back after it, the user's changes with them, even
// when the dialog is cancelled.

#include <QPointer>
#include <QWidget>

#include "platform/colour_chooser.h"

namespace varek::platform {

// The custom colours of every colour dialog of the application.
void setDialogCustomColours(const CustomColours& custom);
CustomColours dialogCustomColours();

class QtColourChooser final : public ColourChooser {
 public:
  explicit QtColourChooser(QWidget* parent = nullptr) : parent_(parent) {}
  // The dialog opens over this window (none: over no window).
  void setParent(QWidget* parent) { parent_ = parent; }

  std::optional<RgbColour> chooseColour(RgbColour current, CustomColours& custom) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace varek::platform
