#include "app/zone_fields.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"

namespace varek::app {
namespace {

namespace fields = description::fields;
using platform::QuestionId;

// Leaving a zone field: a text that is no zone of the field's kind is said
// at once, word for word, in a warning that names the field; the text stays.
TEST(ZoneFields, LeavingAFieldSaysAZoneItCannotRead) {
  const struct Row {
    const char* name;
    description::Field field;
    const char* text;
    const char* message;  // "" when the text reads
  } rows[] = {
      {"no_zone", fields::Edit_fuseau_mesures, "", ""},
      {"utc", fields::Edit_fuseau_mesures, "UTC", ""},
      {"named_stamps", fields::Edit_fuseau_mesures, "Europe/Paris", ""},
      {"fixed_output", fields::Edit_fuseau_sortie, "UTC+01:00", ""},
      {"unknown_name", fields::Edit_fuseau_mesures, "Europe/Pari",
       "fuseau des mesures (Edit_fuseau_mesures.text) : « Europe/Pari » n'est ni UTC, ni un "
       "décalage comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme Europe/Paris"},
      {"offset_out_of_range", fields::Edit_fuseau_sortie, "UTC+15:00",
       "fuseau de sortie (Edit_fuseau_sortie.text) : le décalage de « UTC+15:00 » sort de "
       "UTC-14:00 à UTC+14:00 (minutes de 00 à 59)"},
      // The results' zone is a fixed offset: a named zone is refused there.
      {"named_output", fields::Edit_fuseau_sortie, "Europe/Paris",
       "fuseau de sortie (Edit_fuseau_sortie.text) : « Europe/Paris » n'est pas un décalage "
       "fixe ; la sortie s'écrit UTC, UTC+01:00 ou UTC-03:30"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::FakePorts fakes;
    MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
    model.description.setValue(row.field, row.text);

    const bool read = ZoneFieldLeft(model, row.field);

    const bool faulty = *row.message != '\0';
    EXPECT_EQ(read, !faulty);
    EXPECT_EQ(fakes.questions.askedTexts(),
              faulty ? std::vector<std::string>{row.message} : std::vector<std::string>{});
    if (faulty) {
      EXPECT_EQ(fakes.questions.askedIds(),
                std::vector<QuestionId>{QuestionId::ZoneFieldUnreadable});
      EXPECT_EQ(fakes.questions.asked()[0].kind, platform::QuestionKind::Warning);
    }
    EXPECT_EQ(model.description.value(row.field), row.text);
  }
}

// Enter in a field leaves it twice (the warning takes the focus): one text
// is said once, until the field reads or holds another fault.
TEST(ZoneFields, AFaultIsSaidOnceUntilTheTextChanges) {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  const auto leave = [&](description::Field field, const char* text) {
    model.description.setValue(field, text);
    return ZoneFieldLeft(model, field);
  };
  EXPECT_FALSE(leave(fields::Edit_fuseau_mesures, "Mars"));
  EXPECT_FALSE(leave(fields::Edit_fuseau_mesures, "Mars"));
  EXPECT_FALSE(leave(fields::Edit_fuseau_sortie, "UTC+20"));
  EXPECT_FALSE(leave(fields::Edit_fuseau_mesures, "Mars"));  // after another fault
  EXPECT_TRUE(leave(fields::Edit_fuseau_mesures, "UTC"));
  EXPECT_FALSE(leave(fields::Edit_fuseau_mesures, "Mars"));  // after a zone that reads
  const std::string mars =
      "fuseau des mesures (Edit_fuseau_mesures.text) : « Mars » n'est ni UTC, ni un décalage "
      "comme UTC+01:00 ou UTC-03:30, ni un fuseau connu comme Europe/Paris";
  const std::string beyond =
      "fuseau de sortie (Edit_fuseau_sortie.text) : le décalage de « UTC+20 » sort de UTC-14:00 "
      "à UTC+14:00 (minutes de 00 à 59)";
  EXPECT_EQ(fakes.questions.askedTexts(), (std::vector<std::string>{mars, beyond, mars, mars}));
}

}  // namespace
}  // namespace varek::app
