#pragma once
// A cloud camera for the stream-key overlay: a copy over a camera rebuilt from its row, whose key questions
// are the test's own. It records every key it is asked about and every key stored.

#include "controller/Plugin/QueltCameraDelegate.h"
#include "logical/Entity/QueltCamera.h"

#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
class CFakeStreamKeyCamera final : public CQueltCameraDelegate
{
public:
    explicit CFakeStreamKeyCamera(std::string rightKey, std::string storedKey = std::string())
        : CQueltCameraDelegate(Tamber::CScopedRefptr<CQueltCamera>(
              new CQueltCamera(5, "Cloud", nullptr, 9, "quelt-plugin", Stream::MAIN_STREAM, Stream::MAIN_STREAM,
                               Stream::PROTOCOL_TCP, Stream::ROTATE_NORMAL, 0xFFFFFFFF, 0xFFFFFFFF, 0,
                               Stream::CLARITY_SUPER_DEFINITION, 0xFFFFFFFF, Stream::STREAM_PROTOCOL_PRIVATE, 0))),
          m_strRightKey(std::move(rightKey)), m_strStoredKey(std::move(storedKey))
    {
    }

    std::string GetStreamKey() const override { return m_strStoredKey; }
    bool IsStreamKeyCorrect(const std::string& key) const override
    {
        m_vecAsked.push_back(key);
        return key == m_strRightKey;
    }
    bool SetStreamKey(const std::string& key, bool allChannels) const override
    {
        m_vecStored.emplace_back(key, allChannels);
        m_strStoredKey = key;
        return true;
    }

    mutable std::vector<std::string> m_vecAsked;
    mutable std::vector<std::pair<std::string, bool>> m_vecStored;

private:
    std::string m_strRightKey;
    mutable std::string m_strStoredKey;
};
} // namespace tessel::test
