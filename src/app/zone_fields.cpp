/*
 * Checks a zone field as it is left and, on Enter, lets the input code act on a text that reads.
 */
#include "app/zone_fields.h"

#include <string>

#include "description/time_zone_settings.h"
#include "input/sources.h"
#include "platform/question_box.h"

namespace varek::app {

bool ZoneFieldLeft(MainWindowModel& model, description::Field field) {
  std::string fault = description::ZoneFieldFault(field, model.description.value(field));
  if (fault.empty()) {
    // Forgotten here so that the same fault, typed again after a valid text, warns again.
    model.zoneFaultShown.clear();
    return true;
  }
  if (fault == model.zoneFaultShown) return false;
  // Set before the box opens: the box takes the focus, and the second leaving this causes must
  // already find the fault.
  model.zoneFaultShown = fault;
  platform::showMessage(model.ports.questions, platform::QuestionId::ZoneFieldUnreadable, fault,
                        platform::QuestionKind::Warning);
  return false;
}

void ZoneFieldFinished(MainWindowModel& model, description::Field field, bool entered) {
  if (!ZoneFieldLeft(model, field) || !entered) return;
  auto context = model.inputContext();
  input::Edit_masqueKeyDown(context);
}

}  // namespace varek::app
