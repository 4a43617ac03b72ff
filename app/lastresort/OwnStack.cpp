// SPDX-License-Identifier: MIT
#include "app/lastresort/OwnStack.h"

#include <pthread.h>

namespace {
// Provides threads with enough stack, by raising the default for new threads or by running one
// piece of work on a thread made for it. RunOnOwnStack hands a Job to RunJob and reads the result
// after the join.
struct Job
{
    const std::function<int()> *work;
    int result = 0;
};

void *RunJob(void *argument)
{
    auto *job = static_cast<Job *>(argument);
    // An exception must not leave work here: it cannot reach the thread that waits and would end
    // the process.
    job->result = (*job->work)();
    return nullptr;
}
} // namespace

void KeepThreadStacksRoomy()
{
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0)
        return;
    std::size_t size = 0;
    if (pthread_attr_getstacksize(&attributes, &size) == 0 && size < LeastThreadStackSize &&
        pthread_attr_setstacksize(&attributes, LeastThreadStackSize) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

int RunOnOwnStack(std::size_t stackSize, const std::function<int()> &work)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        Job job{&work};
        pthread_t thread;
        const bool started = pthread_attr_setstacksize(&attributes, stackSize) == 0 &&
                             pthread_create(&thread, &attributes, RunJob, &job) == 0;
        pthread_attr_destroy(&attributes);
        if (started) {
            // The new thread uses job, which lives in this frame, so returning before the join
            // would leave it a dangling pointer.
            pthread_join(thread, nullptr);
            return job.result;
        }
    }
    return work();
}
