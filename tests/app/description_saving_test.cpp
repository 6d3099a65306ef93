#include "app/description_saving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_files.h"
#include "description/description_file.h"
#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/line_files.h"
#include "toolkit/native_files.h"

namespace varek::app {

namespace fields = description::fields;
namespace {

using toolkit::Controls;
using toolkit::fromUtf8;

struct SaveAsTest : ::testing::Test {
  test::FakePorts fakes;
  MainWindowModel model{fakes.ports(), "/opt/varek/varek"};

  SaveAsTest() {
    // Real folders, since a confirmed save writes real files. Answers point to "nouvelles", away
    // from the starting "descriptions", so that a changed directory can be seen.
    for (const char* folder : {"descriptions", "nouvelles", "data", "sortie"})
      std::filesystem::create_directories(fakes.home.path() / folder);
    model.description.setValue(fields::dossier_description, home() + "descriptions/");
    model.description.setValue(fields::dossier_choisi, home() + "data/");
    model.description.setValue(fields::dossier_choisi_sortie, home() + "sortie/");
    model.description.setDescriptionName("sonde.dsc");
  }
  std::string home() const { return fakes.home.text(); }
  // at(0) throws when no dialog was opened, which fails the test instead of reading past the end.
  const platform::FileDialogRequest& request() const { return fakes.dialogs.saveRequests.at(0); }
};

struct ProposalCase {
  const char* name;
  SaveAsOrigin origin;
  const char* mask;
  const char* separator;  // RadioGroup_separateur_colonne
  const char* title;      // UTF-8
  const char* proposed;
};

class SaveAsProposalTest : public SaveAsTest, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(SaveAsProposalTest, TheDialogProposesANameInTheDescriptionDirectory) {
  const ProposalCase& row = GetParam();
  model.description.setValue(fields::Edit_masque, row.mask);
  model.description.setValue(fields::RadioGroup_separateur_colonne, row.separator);
  SaveDescriptionAs(model, row.origin);  // cancelled: nothing changes

  // The expected title is UTF-8 in this source and is converted first, or its accents would not
  // match.
  EXPECT_EQ(request().title, fromUtf8(row.title));
  EXPECT_EQ(request().proposedName, row.proposed);
  EXPECT_EQ(request().directory, home() + "descriptions/");
  EXPECT_EQ(request().filter, "Fichiers descriptifs (*.dsc)|*.dsc|Tous les fichiers (*.*)|*.*");
  EXPECT_TRUE(request().confirmOverwrite);
  EXPECT_EQ(model.description.descriptionName(), "sonde.dsc");
  EXPECT_EQ(model.controls.caption(Controls::kDescriptionNameLabel), "sonde.dsc");
  EXPECT_EQ(test::NamesIn(fakes.home.path() / "descriptions"), std::vector<std::string>{});
}

// For "*.CSV" the proposal keeps the stem "sonde" and adds the mask, with '*' and '.' each turned
// into '_', and the separator of choice "3", a comma. A new description keeps the current name,
// and mask "ppp" names the file after itself. The double space in two of the titles is part of the
// expected text.
INSTANTIATE_TEST_SUITE_P(
    Description, SaveAsProposalTest,
    ::testing::Values(ProposalCase{"layout_coded", SaveAsOrigin::SaveAs, "*.CSV", "3",
                                   "enregistrement  de la description des données",
                                   "sonde_(__CSV ,).dsc"},
                      ProposalCase{"new_keeps_the_name", SaveAsOrigin::NewDescription, "csv", "2",
                                   "Nom de la nouvelle description des données à créer",
                                   "sonde.dsc"},
                      ProposalCase{"clipboard", SaveAsOrigin::SaveAs, "ppp", "0",
                                   "enregistrement  de la description des données", "ppp.dsc"}),
    test::RowName());

TEST_F(SaveAsTest, TheChosenNameIsWrittenRememberedAndReadBack) {
  struct Case {
    const char* chosen;
    const char* name;
  };
  // "essai" gains the ending, while a name with ".dsc" inside it is kept though it ends otherwise.
  for (const Case row : {Case{"essai", "essai.dsc"}, Case{"essai.dsc.old", "essai.dsc.old"}}) {
    fakes.dialogs.saveAnswers.push_back(home() + "nouvelles/" + row.chosen);
    SaveDescriptionAs(model);
    EXPECT_EQ(model.description.descriptionName(), row.name);
    EXPECT_EQ(model.description.descriptionDirectory(), home() + "nouvelles/");
    EXPECT_EQ(model.controls.caption(Controls::kDescriptionNameLabel), row.name);
    EXPECT_EQ(model.controls.caption(Controls::kDescriptionDirectoryLabel), home() + "nouvelles/");
    EXPECT_TRUE(std::filesystem::is_regular_file(
        toolkit::NativePath(description::DescriptionFilePath(model.description))));
    EXPECT_EQ(toolkit::ReadFileLine(ProgramSettingsPath(model), 1),
              home() + "nouvelles/" + row.name);
    EXPECT_FALSE(model.description.descriptionModified()) << "written, then read back";
  }
}

// The program-settings file starts afresh from the new name, except for a
// clipboard description; the grey palette writes no colour lines, so the
// colours kept there show which.
TEST_F(SaveAsTest, OnlyAClipboardDescriptionKeepsTheProgramSettingsColours) {
  for (const char* mask : {"csv", "ppp"}) {
    model.greyPalette = true;
    toolkit::WriteFileLine("1,2,3", ProgramSettingsPath(model), 2, fakes.questions);
    model.description.setValue(fields::Edit_masque, mask);
    fakes.dialogs.saveAnswers.push_back(home() + "nouvelles/essai.dsc");
    SaveDescriptionAs(model);
    EXPECT_EQ(toolkit::ReadFileLine(ProgramSettingsPath(model), 1), home() + "nouvelles/essai.dsc");
    EXPECT_EQ(toolkit::ReadFileLine(ProgramSettingsPath(model), 2),
              std::string(mask) == "ppp" ? "1,2,3" : "")
        << mask;
  }
}

}  // namespace
}  // namespace varek::app
