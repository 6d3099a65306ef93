#pragma once
// The names given to descriptions: a proposed name codes the input layout
// (the file mask and the column separator), so that descriptions of several
// layouts of one family sort side by side.

#include <string>
#include <string_view>

#include "description/options.h"

namespace varek::description {

// base + "_(" + the mask with every "*" and "." made "_" + the separator's
// code (" Tab", " esp", " ;", " ,"; nothing outside the table) + ").dsc".
// The base is the name without its extension, or the part before the first
// "_(" when it holds one, so that proposing again gives the same name:
// sonde.dsc, "csv", Point-virgule gives sonde_(csv ;).dsc.
std::string ProposeDescriptionName(std::string_view name, std::string_view mask,
                                   ColumnSeparator separator);
// The same with the description's mask and separator.
std::string ProposeDescriptionName(std::string_view name, const TDataDescription& description);

}  // namespace varek::description
