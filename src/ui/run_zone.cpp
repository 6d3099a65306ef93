#include <QGroupBox>

#include "platform/qt/qt_text.h"
#include "ui/zone_texts.h"
#include "ui/zones.h"

namespace varek::ui {

QWidget* BuildRunZone(Binder&, QWidget* parent) {
  return new QGroupBox(platform::toQString(toolkit::Text(zone_texts::kRunZone)), parent);
}

}  // namespace varek::ui
