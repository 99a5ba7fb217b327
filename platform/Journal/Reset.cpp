#include <Journal/Reset.h>

#include <Journal/Journal.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace Journal
{
namespace
{
using Step = void (*)();

struct Steps
{
    std::mutex mutex;
    std::vector<Step> objects;
    std::vector<Step> states;
};

Steps& Registry()
{
    // Never destroyed: objects may register while the process exits.
    static Steps* steps = new Steps;
    return *steps;
}

void Register(std::vector<Step>& list, Step step)
{
    list.erase(std::remove(list.begin(), list.end(), step), list.end());
    list.push_back(step);
}
} // namespace

void AtResetObject(void (*destroy)())
{
    Steps& steps = Registry();
    std::lock_guard<std::mutex> lock(steps.mutex);
    Register(steps.objects, destroy);
}

void AtResetState(void (*reset)())
{
    Steps& steps = Registry();
    std::lock_guard<std::mutex> lock(steps.mutex);
    Register(steps.states, reset);
}

void ResetProcessState()
{
    Steps& steps = Registry();
    // One object at a time, outside the lock: a destructor may use, and so make, another singleton, which
    // then registers again and goes next.
    for (;;)
    {
        Step step = nullptr;
        {
            std::lock_guard<std::mutex> lock(steps.mutex);
            if (steps.objects.empty())
            {
                break;
            }
            step = steps.objects.back();
            steps.objects.pop_back();
        }
        step();
    }
    std::vector<Step> states;
    {
        std::lock_guard<std::mutex> lock(steps.mutex);
        states = steps.states;
    }
    for (auto it = states.rbegin(); it != states.rend(); ++it)
    {
        (*it)();
    }
    Clear();
}
} // namespace Journal
