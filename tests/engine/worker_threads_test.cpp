#include "engine/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace varek::engine {
namespace {

// Jobs that each wait for all of them to have started: they finish only
// when the team runs them side by side. A team that ran them one after the
// other would leave them waiting; the wait gives up after a while so that
// the test fails instead of hanging.
class AllStarted {
 public:
  explicit AllStarted(int count) : count_(count) {}
  bool arriveAndWait() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    all_.notify_all();
    return all_.wait_for(lock, std::chrono::seconds(20), [&] { return arrived_ == count_; });
  }

 private:
  const int count_;
  int arrived_ = 0;
  std::mutex mutex_;
  std::condition_variable all_;
};

TEST(WorkerTeam, RunsItsJobsSideBySideAndWaitsForEveryOne) {
  constexpr int kJobs = 6;
  AllStarted started(kJobs);
  std::atomic<int> together{0}, finished{0};
  {
    WorkerTeam team;
    EXPECT_TRUE(team.empty());
    for (int i = 0; i < kJobs; ++i)
      team.add([&] {
        if (started.arriveAndWait()) ++together;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++finished;
      });
    EXPECT_FALSE(team.empty());
  }  // the team's end waits for its jobs
  EXPECT_EQ(together.load(), kJobs);
  EXPECT_EQ(finished.load(), kJobs);
}

TEST(WorkerTeam, AWaitAfterAnotherSeesTheJobsAddedSince) {
  WorkerTeam team;
  std::atomic<int> finished{0};
  team.add([&] { ++finished; });
  team.wait();
  EXPECT_EQ(finished.load(), 1);
  team.add([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ++finished;
  });
  team.wait();
  EXPECT_EQ(finished.load(), 2);
  team.wait();  // nothing more to wait for
  EXPECT_EQ(finished.load(), 2);
}

// The threads of a team that ended serve the next one: a run's stages do
// not start threads of their own one after the other. A thread counts the
// jobs it ran (an identifier alone may come back with a new thread).
thread_local int jobsRunHere = 0;

TEST(WorkerTeam, TheNextTeamRunsOnTheThreadsOfTheOneBefore) {
  constexpr int kJobs = 4;
  const auto jobsRunBefore = [&] {
    AllStarted started(kJobs);
    std::mutex mutex;
    std::multiset<int> before;
    WorkerTeam team;
    for (int i = 0; i < kJobs; ++i)
      team.add([&] {
        started.arriveAndWait();
        const std::lock_guard lock(mutex);
        before.insert(jobsRunHere++);
      });
    team.wait();
    return before;
  };
  jobsRunBefore();
  const std::multiset<int> second = jobsRunBefore();
  ASSERT_EQ(second.size(), static_cast<size_t>(kJobs));
  EXPECT_GE(*second.begin(), 1);  // every thread had run a job of the first team
  EXPECT_EQ(jobsRunHere, 0);      // none ran on the test's thread
}

}  // namespace
}  // namespace varek::engine
