#pragma once
// Everything a processing run runs in, scripted: the input world (fake
// ports, description, input state, log, date parser, controls, recording
// input hooks) plus the grid, the run, its results and recording engine hooks.

#include <cstdlib>
#include <string>

#include "engine/engine_context.h"
#include "support/input_world.h"

namespace varek::test {

class RecordingEngineHooks final : public engine::EngineHooks {
 public:
  int descriptionSaves = 0;
  int descriptionSavesAs = 0;
  int periodFileWrites = 0;
  void writeDescription() override { ++descriptionSaves; }
  void saveDescriptionAs() override { ++descriptionSavesAs; }
  void writePeriodFile() override { ++periodFileWrites; }
};

// The reading jobs of a world's runs: VAREK_TEST_READING_JOBS, 4 when unset,
// so that every engine test runs with the files read side by side and, run
// again with 1, one after another.
inline int TestReadingJobs() {
  const char* jobs = std::getenv("VAREK_TEST_READING_JOBS");
  return jobs && *jobs ? std::stoi(jobs) : 4;
}

struct EngineWorld : InputWorld {
  grid::GridState grid;
  engine::TProcessingRun run;
  engine::ProcessingResults results;
  RecordingEngineHooks engineHooks;
  engine::EngineContext engine{description, input,    grid,          run,   results,    log,
                               dateParser,  controls, fakes.ports(), hooks, engineHooks};

  EngineWorld() { run.readingJobs = TestReadingJobs(); }

  // An output directory below the home, set as "dossier_choisi_sortie".
  std::string useOutputDirectory(const std::string& relativeUtf8 = "export") {
    const std::string directory = fakes.home.text() + toolkit::fromUtf8(relativeUtf8) + "/";
    std::filesystem::create_directories(toolkit::NativePath(directory));
    description.setValue(description::fields::dossier_choisi_sortie, directory);
    return directory;
  }
};

}  // namespace varek::test
