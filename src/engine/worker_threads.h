#pragma once
// Threads for the side-by-side stages of a run (the reading of the files,
// the formatting of the result lines), kept from one stage to the next: a
// thread takes a fraction of a millisecond to start and to end on a busy
// machine, its stack and its allocator's memory fresh each time, and a run
// needs a dozen or more of them per stage.
//
// A team runs its jobs on threads of the program's own, started when none
// is free and kept, idle, afterwards until the program ends.

#include <condition_variable>
#include <functional>
#include <mutex>

namespace varek::engine {

class WorkerTeam {
 public:
  WorkerTeam() = default;
  // Waits for every job given.
  ~WorkerTeam() { wait(); }
  WorkerTeam(const WorkerTeam&) = delete;
  WorkerTeam& operator=(const WorkerTeam&) = delete;

  // Runs `job` on a thread of its own. Throws std::system_error when no
  // thread is free and none can be started. A job must not throw.
  void add(std::function<void()> job);
  // Waits for every job given so far to return.
  void wait();
  // Whether a job was given.
  bool empty() const { return added_ == 0; }

 private:
  friend class WorkerThreadPool;
  void jobDone();

  std::mutex mutex_;
  std::condition_variable done_;
  int running_ = 0;  // under mutex_
  int added_ = 0;    // on the thread that adds
};

}  // namespace varek::engine
