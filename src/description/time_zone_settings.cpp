/*
 * Turns the two zone texts of a description into settings ready for use, or into one fault
 * message. ReadZoneSettings and ZoneFieldFault both judge a text through readField, so it draws
 * the same message from either. Blank texts are sorted out by isEmpty beforehand and count as not
 * given, never as a fault. The settings turn active only once the texts given have read, and
 * conversion and headingNote look at that flag first.
 */
#include "description/time_zone_settings.h"

#include <utility>

#include "description/data_description.h"
#include "description/time_zone_settings_texts.h"
#include "toolkit/text.h"

namespace varek::description {

namespace texts = time_zone_settings_texts;
using toolkit::Text;

namespace {

std::string fieldName(Field field) {
  return field == fields::Edit_fuseau_sortie ? Text(texts::kOutputZoneField)
                                             : Text(texts::kStampZoneField);
}

// The zone of a field's text, or the fault that names the field.
struct FieldZone {
  toolkit::TimeZone zone;
  std::string fault;
};

FieldZone readField(Field field, std::string_view text) {
  const toolkit::ZoneReading reading = toolkit::ReadTimeZone(text);
  const std::string shown(toolkit::TrimSpacesView(text));
  switch (reading.fault) {
    case toolkit::ZoneFault::None:
      break;
    case toolkit::ZoneFault::Unknown:
      return {{}, Text(texts::kUnknownZone, fieldName(field), shown)};
    case toolkit::ZoneFault::OffsetOutOfRange:
      return {{}, Text(texts::kOffsetOutOfRange, fieldName(field), shown)};
  }
  // Checked after the switch, as the zone counts only when the reading has no fault. Europe/Paris
  // passes for the stamps but is refused here for the output.
  if (field == fields::Edit_fuseau_sortie && !reading.zone.fixed())
    return {{}, Text(texts::kOutputNotFixed, fieldName(field), shown)};
  return {reading.zone, {}};
}

bool isEmpty(std::string_view text) {
  return toolkit::TrimSpacesView(text).empty();
}

}  // namespace

toolkit::StampZoneConversion ZoneSettings::conversion() const {
  if (!active) return {};
  return toolkit::StampZoneConversion(stamps, outputOffsetMinutes);
}

std::string ZoneSettings::headingNote() const {
  return active ? " fuseau=" + toolkit::OffsetZoneText(outputOffsetMinutes) : std::string();
}

ZoneSettings ReadZoneSettings(const TDataDescription& description) {
  ZoneSettings settings;
  const std::string& stampText = description.value(fields::Edit_fuseau_mesures);
  const std::string& outputText = description.value(fields::Edit_fuseau_sortie);
  const bool stampsGiven = !isEmpty(stampText), outputGiven = !isEmpty(outputText);
  if (!stampsGiven && !outputGiven) return settings;

  FieldZone stamps, output;
  if (stampsGiven) stamps = readField(fields::Edit_fuseau_mesures, stampText);
  if (outputGiven) output = readField(fields::Edit_fuseau_sortie, outputText);
  // The stamps' fault wins when both fail; a field left empty keeps its default empty fault and
  // cannot block the other.
  settings.fault = !stamps.fault.empty() ? stamps.fault : output.fault;
  if (!settings.fault.empty()) return settings;

  settings.active = true;
  if (stampsGiven) settings.stamps = stamps.zone;
  // Europe/Paris with no output zone gives 60, in summer too, so the results keep one offset all
  // year.
  settings.outputOffsetMinutes =
      outputGiven ? output.zone.offsetMinutes() : stamps.zone.standardOffsetMinutes();
  return settings;
}

std::string ZoneFieldFault(Field field, std::string_view text) {
  return isEmpty(text) ? std::string() : readField(field, text).fault;
}

}  // namespace varek::description
