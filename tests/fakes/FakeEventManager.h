#pragma once

#include "logical/Device/AbstractEventManager.h"

#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// Logs "<name>:<camera ID>" for each deleted camera into a log that several event managers may share, so
// a test sees the order in which they were told.
class CFakeEventManager final : public IAbstractEventManager
{
public:
    CFakeEventManager(std::string name, std::vector<std::string>& log) : m_strName(std::move(name)), m_log(log) {}

    void OnCameraDeleted(unsigned int cameraId) override
    {
        static std::mutex mutex;
        std::lock_guard<std::mutex> lock(mutex);
        m_log.push_back(m_strName + ":" + std::to_string(cameraId));
    }

private:
    std::string m_strName;
    std::vector<std::string>& m_log;
};
} // namespace tessel::test
