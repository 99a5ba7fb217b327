#pragma once
// A unit of work for the thread pool; the worker that runs it deletes it.

namespace Tessel
{
class CoxelThreadPoolTask
{
public:
    virtual ~CoxelThreadPoolTask() = default;
    virtual void run() = 0;
};
} // namespace Tessel
