/*
 * Checks how two text fields of a description, the zone of the stamps and the zone of the output,
 * become one set of zone settings. Each settings case runs from ReadZoneSettings through the
 * heading note to a conversion of one winter noon, which ties the field texts to a converted date.
 * The fault cases question one field at a time through ZoneFieldFault, and the last test joins
 * both halves by reading settings from fields at fault.
 */
#include "description/time_zone_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "description/data_description.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_parser.h"
#include "toolkit/date_value.h"

namespace varek::description {
namespace {

using toolkit::fromUtf8;
using toolkit::toUtf8;

// An inactive row leaves note and winterNoon empty: no zone is then announced in the heading and
// no date is converted.
struct SettingsCase {
  const char* name;
  const char* stamps;
  const char* output;
  bool active;
  const char* note;  // the result heading's
  // 15/01/2026 12:00:00 in the stamps' zone, in the output offset.
  const char* winterNoon;
};

class ZoneSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ZoneSettingsTest, TakeTheOutputOffsetFromTheStampsZoneWhenNotGiven) {
  const SettingsCase& row = GetParam();
  TDataDescription description(DefaultContext{"/prog/varek/", 44562.5});
  description.setValue(fields::Edit_fuseau_mesures, row.stamps);
  description.setValue(fields::Edit_fuseau_sortie, row.output);
  const ZoneSettings settings = ReadZoneSettings(description);
  EXPECT_EQ(settings.fault, "");
  EXPECT_EQ(settings.active, row.active);
  EXPECT_EQ(settings.headingNote(), row.note);
  toolkit::StampZoneConversion conversion = settings.conversion();
  // The flag is checked on the settings and again on the conversion built from them, since the two
  // must agree.
  EXPECT_EQ(conversion.active(), row.active);
  if (row.active) {
    double noon = 0;
    // Asserted, because an unread date would leave noon at 0 and the next comparison would fail
    // for the wrong reason.
    ASSERT_TRUE(toolkit::NormalisedDateToValue("15/01/2026 12:00:00", noon));
    // In January Paris is one hour ahead of UTC, so 12:00 becomes 11:00. When the output is left
    // empty it takes the zone's winter offset, and a winter noon stays at 12:00.
    EXPECT_EQ(toolkit::DateTimeText(conversion.convert(noon)), row.winterNoon);
  }
}

// An output given alone has no source zone to convert from, so the stamps keep their hour and the
// heading alone shows UTC+02:00. A lower case "utc" is accepted and written back as UTC.
INSTANTIATE_TEST_SUITE_P(
    Description, ZoneSettingsTest,
    ::testing::Values(SettingsCase{"none", "", "", false, "", ""},
                      SettingsCase{"blank_fields_are_none", "  ", " ", false, "", ""},
                      SettingsCase{"a_fixed_stamps_zone_is_the_output", "UTC-03:30", "", true,
                                   " fuseau=UTC-03:30", "15/01/2026 12:00:00"},
                      SettingsCase{"a_named_zone_gives_its_winter_offset", "America/New_York", "",
                                   true, " fuseau=UTC-05:00", "15/01/2026 12:00:00"},
                      SettingsCase{"the_given_output", "Europe/Paris", "utc", true, " fuseau=UTC",
                                   "15/01/2026 11:00:00"},
                      SettingsCase{"the_output_alone_keeps_the_stamps", "", "UTC+02:00", true,
                                   " fuseau=UTC+02:00", "15/01/2026 12:00:00"}),
    test::RowName{});

// An empty fault means that the text is accepted for that field.
struct FaultCase {
  const char* name;
  Field field;
  const char* text;
  const char* fault;
};

class ZoneFieldFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ZoneFieldFaultTest, NamesTheFieldAndItsText) {
  const FaultCase& row = GetParam();
  EXPECT_EQ(toUtf8(ZoneFieldFault(row.field, fromUtf8(row.text))), row.fault);
}

// The field decides as much as the text: Europe/Paris is a valid zone for the stamps but is
// refused for the output, which must be a fixed offset. Blanks around the text are ignored, so "
// Paris " is quoted as Paris. UTC-14:30 has the right form but lies past UTC-14:00, hence the
// range message and not the one for unknown zones.
INSTANTIATE_TEST_SUITE_P(
    Description, ZoneFieldFaultTest,
    ::testing::Values(
        FaultCase{"empty_stamps_zone", fields::Edit_fuseau_mesures, "", ""},
        FaultCase{"named_stamps_zone", fields::Edit_fuseau_mesures, "Europe/Paris", ""},
        FaultCase{"fixed_output", fields::Edit_fuseau_sortie, " UTC-03:30 ", ""},
        FaultCase{"unknown_stamps_zone", fields::Edit_fuseau_mesures, " Paris ",
                  "fuseau des mesures (Edit_fuseau_mesures.text) : « Paris » n'est ni UTC, ni un "
                  "décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme Europe/Paris"},
        FaultCase{"stamps_offset_out_of_range", fields::Edit_fuseau_mesures, "UTC-14:30",
                  "fuseau des mesures (Edit_fuseau_mesures.text) : le décalage de « UTC-14:30 » "
                  "sort de UTC-14:00 à UTC+14:00 (minutes de 00 à 59)"},
        FaultCase{"named_output", fields::Edit_fuseau_sortie, "Europe/Paris",
                  "fuseau de sortie (Edit_fuseau_sortie.text) : « Europe/Paris » n'est pas un "
                  "décalage fixe ; la sortie s'écrit UTC, UTC+01:00 ou UTC-03:30"}),
    test::RowName{});

TEST(ZoneSettings, AFaultLeavesThemInactiveAndNamesTheFirstFieldAtFault) {
  TDataDescription description(DefaultContext{"/prog/varek/", 44562.5});
  description.setValue(fields::Edit_fuseau_mesures, "Europe/Paris");
  description.setValue(fields::Edit_fuseau_sortie, "UTC+99");
  ZoneSettings settings = ReadZoneSettings(description);
  // The stamps' zone is good by itself, yet one bad field is enough to switch the conversion off
  // and empty the heading note.
  EXPECT_FALSE(settings.active);
  EXPECT_FALSE(settings.conversion().active());
  EXPECT_EQ(settings.headingNote(), "");
  EXPECT_EQ(toUtf8(settings.fault),
            "fuseau de sortie (Edit_fuseau_sortie.text) : le décalage de « UTC+99 » sort de "
            "UTC-14:00 à UTC+14:00 (minutes de 00 à 59)");
  // The output still holds UTC+99, so both fields are now at fault; the message about the stamps'
  // zone shows that this field is reported first.
  description.setValue(fields::Edit_fuseau_mesures, "Nowhere");
  settings = ReadZoneSettings(description);
  EXPECT_EQ(toUtf8(settings.fault),
            "fuseau des mesures (Edit_fuseau_mesures.text) : « Nowhere » n'est ni UTC, ni un "
            "décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme Europe/Paris");
}

}  // namespace
}  // namespace varek::description
