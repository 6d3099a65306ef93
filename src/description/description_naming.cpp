/*
 * Builds a proposed description name from a base name, the file mask and the column separator. The
 * overload taking a description reads the mask and separator from it and hands them to the other.
 */
#include "description/description_naming.h"

#include "description/data_description.h"

namespace varek::description {

namespace {

std::string_view BaseName(std::string_view name) {
  const size_t code = name.find("_(");
  // Searching for "_(" before the dot drops an earlier code whole: sonde_(csv ;).dsc gives sonde.
  if (code != std::string_view::npos) return name.substr(0, code);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string_view SeparatorCode(ColumnSeparator separator) {
  switch (separator) {
    case ColumnSeparator::Tab:
      return " Tab";
    case ColumnSeparator::Space:
      return " esp";
    case ColumnSeparator::Semicolon:
      return " ;";
    case ColumnSeparator::Comma:
      return " ,";
  }
  // Reached for a choice number outside 0 to 3, which the enum can hold.
  return "";
}

}  // namespace

std::string ProposeDescriptionName(std::string_view name, std::string_view mask,
                                   ColumnSeparator separator) {
  // The mask "*.csv" becomes "__csv", so sonde.dsc with Tab gives sonde_(__csv Tab).dsc.
  std::string code(mask);
  for (char& c : code)
    if (c == '*' || c == '.') c = '_';
  return std::string(BaseName(name)) + "_(" + code + std::string(SeparatorCode(separator)) +
         ").dsc";
}

std::string ProposeDescriptionName(std::string_view name, const TDataDescription& description) {
  return ProposeDescriptionName(name, description.value(fields::Edit_masque),
                                columnSeparator(description));
}

}  // namespace varek::description
