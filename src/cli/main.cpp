// varek-batch: the command-line run of one data description, without a window.

#include <iostream>
#include <string>
#include <vector>

#include "app/version.h"
#include "cli/batch_options.h"
#include "cli/batch_ports_texts.h"
#include "cli/batch_run.h"

int main(int argc, char* argv[]) {
  using namespace varek::cli;
  // The program name is left out here, since RunBatch receives it separately as programPath.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const ParsedArguments parsed = ParseBatchArguments(arguments);
  // Help and version need a successful parse, and help wins when both are set.
  if (parsed.ok && parsed.options.help) {
    std::cout << BatchUsage();
    return 0;
  }
  if (parsed.ok && parsed.options.version) {
    std::cout << "varek-batch " << varek::app::kVersion << '\n';
    return 0;
  }
  // The parser's error goes to standard error, so standard output carries no result path.
  if (!parsed.ok) {
    std::cerr << varek::toolkit::TextUtf8(varek::cli::batch_ports_texts::kUsageError, parsed.error);
    return kUsageError;
  }
  return RunBatch(parsed.options, argv[0], std::cout, std::cerr);
}
