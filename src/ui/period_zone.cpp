#include <QGroupBox>

#include "platform/qt/qt_text.h"
#include "ui/zone_texts.h"
#include "ui/zones.h"

namespace varek::ui {

QWidget* BuildPeriodZone(Binder&, QWidget* parent) {
  return new QGroupBox(platform::toQString(toolkit::Text(zone_texts::kPeriodZone)), parent);
}

}  // namespace varek::ui
