/*
 * Checks how a Windows filter string of description|pattern pairs becomes Qt's name filters, and
 * how a request is laid onto a QFileDialog. The conversion is tested from a table and then against
 * real files through QDir. The dialog tests call configureFileDialog and read the settings back
 * without opening the dialog.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <ostream>
#include <string>

#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "support/row_name.h"

namespace varek::platform {
namespace {

struct FilterRow {
  const char* name;
  // Windows-1252 text: descriptions and patterns alternate, parted by bars, with semicolons
  // between the patterns of one entry.
  std::string windows;
  const char* qt;  // UTF-8
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FilterRow; a failure then prints the row's name instead of raw bytes.
void PrintTo(const FilterRow& row, std::ostream* out) {
  *out << row.name;
}

class QtFileFilter : public ::testing::TestWithParam<FilterRow> {};

TEST_P(QtFileFilter, Converts) {
  EXPECT_EQ(qtFileFilter(GetParam().windows), QString::fromUtf8(GetParam().qt));
}

// The brackets are filled from the patterns, not from the description: "(*.txt;*.csv)" followed by
// "*.txt;*.csv;*.*" gives "(*.txt *.csv *)", with the third pattern that the description leaves
// out.
INSTANTIATE_TEST_SUITE_P(
    Windows, QtFileFilter,
    ::testing::Values(
        FilterRow{"empty", "", ""},
        FilterRow{"all_files_alone", "Tous les fichiers (*.*)|*.*", "Tous les fichiers (*)"},
        FilterRow{"descriptions_then_all",
                  "Fichiers descriptifs (*.dsc)|*.dsc|Tous les fichiers (*.*)|*.*",
                  "Fichiers descriptifs (*.dsc);;Tous les fichiers (*)"},
        FilterRow{"text_then_all", "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*",
                  "Fichiers texte (*.txt);;Tous les fichiers (*)"},
        FilterRow{"brackets_rewritten_from_the_patterns",
                  "Fichiers (*.*)|*.*|Tous les fichiers (*.*)|*.*",
                  "Fichiers (*);;Tous les fichiers (*)"},
        FilterRow{"several_patterns",
                  "Donn\xE9"
                  "es (*.txt;*.csv)|*.txt;*.csv;*.*",
                  "Données (*.txt *.csv *)"},
        FilterRow{"description_without_brackets", "Mesures|*.mes", "Mesures (*.mes)"},
        FilterRow{"description_without_pattern", "Mesures", "Mesures (*)"},
        FilterRow{"pattern_without_description", "|*.dsc", "*.dsc"},
        FilterRow{"trailing_bar", "Fichiers texte (*.txt)|*.txt|", "Fichiers texte (*.txt)"},
        FilterRow{"blanks_around_patterns", "Textes | *.txt ; *.TXT ", "Textes (*.txt *.TXT)"}),
    test::RowName());

// Qt filters by the patterns between the brackets: "*", unlike "*.*",
// takes in a file without a dot.
TEST(QtFileFilterPatterns, AllFilesTakesInFilesWithoutADot) {
  test::TempHome home;
  home.writeFile("sonde.dsc", "");
  home.writeFile("LISEZMOI", "");
  const QString all = qtFileFilter("Tous les fichiers (*.*)|*.*");
  // Keeps what lies between the brackets: "Tous les fichiers (*)" is cut to "*)" and then to "*".
  const QString patterns = all.section(QLatin1Char('('), 1).chopped(1);
  const QDir folder(QString::fromStdString(home.path().string()));
  // entryList sorts by name by default, so the expected order is fixed.
  EXPECT_EQ(folder.entryList(patterns.split(QLatin1Char(' ')), QDir::Files),
            (QStringList{QStringLiteral("LISEZMOI"), QStringLiteral("sonde.dsc")}));
}

class ConfigureFileDialog : public ::testing::Test {
 protected:
  // A QFileDialog is a widget and needs a QApplication; the suite's set-up runs before any
  // fixture, and so any dialog_, is built.
  static void SetUpTestSuite() { test::ensureQApplication(); }
  test::TempHome home_;
  // Takes its folder from home_, which must therefore stay declared above it.
  FileDialogRequest request_{"Enregistrer les r\xE9sultats", home_.text(), "r\xE9sultat.txt",
                             "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*"};
  QFileDialog dialog_;
};

TEST_F(ConfigureFileDialog, SaveTakesTheTitleFolderNameAndFilters) {
  request_.confirmOverwrite = true;
  configureFileDialog(dialog_, request_, FileDialogKind::Save);
  EXPECT_EQ(dialog_.windowTitle(), QString::fromUtf8("Enregistrer les résultats"));
  EXPECT_EQ(dialog_.directory().absolutePath(), QString::fromStdString(home_.path().string()));
  EXPECT_EQ(dialog_.nameFilters(), (QStringList{QStringLiteral("Fichiers texte (*.txt)"),
                                                QStringLiteral("Tous les fichiers (*)")}));
  EXPECT_EQ(dialog_.selectedNameFilter(), QStringLiteral("Fichiers texte (*.txt)"));
  EXPECT_EQ(dialog_.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(dialog_.testOption(QFileDialog::DontConfirmOverwrite));
  // The suggested name is resolved in the request's folder, and its Windows-1252 \xE9 has become a
  // Unicode é.
  EXPECT_EQ(dialog_.selectedFiles().value(0),
            QString::fromStdString((home_.path() / "résultat.txt").string()));
}

TEST_F(ConfigureFileDialog, SaveWithoutConfirmationReplacesWithoutAsking) {
  request_.confirmOverwrite = false;
  configureFileDialog(dialog_, request_, FileDialogKind::Save);
  EXPECT_TRUE(dialog_.testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(ConfigureFileDialog, OpenTakesAnExistingFileOnlyWhenAsked) {
  request_.mustExist = true;
  configureFileDialog(dialog_, request_, FileDialogKind::Open);
  EXPECT_EQ(dialog_.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog_.fileMode(), QFileDialog::ExistingFile);

  // A fresh dialog, so that ExistingFile from the first call cannot carry over into this check.
  QFileDialog free;
  request_.mustExist = false;
  configureFileDialog(free, request_, FileDialogKind::Open);
  EXPECT_EQ(free.fileMode(), QFileDialog::AnyFile);
}

}  // namespace
}  // namespace varek::platform
