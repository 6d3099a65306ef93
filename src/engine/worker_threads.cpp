#include "engine/worker_threads.h"

#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace varek::engine {

// The program's threads: each waits for a job, runs it, and waits again.
// The pool is never destroyed: its idle threads end with the program, which
// need not wake and join them one by one once its work is done.
class WorkerThreadPool {
 public:
  static WorkerThreadPool& instance() {
    static WorkerThreadPool* const pool = new WorkerThreadPool;
    return *pool;
  }

  void run(WorkerTeam& team, std::function<void()> job) {
    std::unique_lock lock(mutex_);
    Thread* idle = nullptr;
    if (!idle_.empty()) {
      idle = idle_.back();
      idle_.pop_back();
    } else {
      auto created = std::make_unique<Thread>();
      idle = created.get();
      idle->thread = std::thread([this, idle] { serve(*idle); });  // may throw
      threads_.push_back(std::move(created));
    }
    idle->job = std::move(job);
    idle->team = &team;
    lock.unlock();
    idle->wake.notify_one();
  }

 private:
  struct Thread {
    std::thread thread;
    std::condition_variable wake;
    std::function<void()> job;  // under the pool's mutex_
    WorkerTeam* team = nullptr;
  };

  WorkerThreadPool() = default;

  void serve(Thread& self) {
    std::unique_lock lock(mutex_);
    for (;;) {
      self.wake.wait(lock, [&] { return self.team != nullptr; });
      std::function<void()> job = std::move(self.job);
      WorkerTeam* const team = std::exchange(self.team, nullptr);
      lock.unlock();
      job();
      job = nullptr;  // what it holds goes before the team hears of the end
      // Idle again before the team hears of the end: a team that follows
      // at once finds this thread.
      lock.lock();
      idle_.push_back(&self);
      lock.unlock();
      team->jobDone();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::vector<std::unique_ptr<Thread>> threads_;  // under mutex_
  std::vector<Thread*> idle_;                     // under mutex_
};

void WorkerTeam::add(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    ++running_;
  }
  try {
    WorkerThreadPool::instance().run(*this, std::move(job));
  } catch (...) {
    jobDone();
    throw;
  }
  ++added_;
}

void WorkerTeam::wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
}

void WorkerTeam::jobDone() {
  const std::lock_guard lock(mutex_);
  --running_;
  done_.notify_all();
}

}  // namespace varek::engine
