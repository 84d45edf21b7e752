// The holder of the generation worker thread: one job at a time. Starting a job stops the one
// that exists first; pause and continue are cooperative, checked before each candidate.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "generate/job_control.hpp"

namespace qinghe {

class GenerationWorker {
public:
    ~GenerationWorker();

    // Called on the worker thread when a job ends by any exception other than JobStopped, with
    // a text that says what happened (UTF-8). The program must go on.
    using FailureHandler = std::function<void(const std::string& what)>;

    // Stops any job, then runs work on a new thread. work gets the job's control and ends by
    // returning (or by JobStopped, which the worker swallows); any other exception goes to
    // onFailure.
    void start(std::function<void(JobControl&)> work, FailureHandler onFailure = {});
    // The same with a control the caller made first (the window side of the job needs it
    // before the thread runs).
    void start(std::shared_ptr<JobControl> control, std::function<void(JobControl&)> work,
               FailureHandler onFailure = {});
    // Stops the job at its next checkpoint and waits for the thread. Returns true when a job
    // was still running (so the caller may reset what the job would have reset at its end).
    bool terminate();
    void suspend();
    void resume();
    bool running() const;
    bool paused() const;

private:
    std::thread thread_;
    std::shared_ptr<JobControl> control_;
    std::shared_ptr<std::atomic<bool>> finished_;
};

}  // namespace qinghe
