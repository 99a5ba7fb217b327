#pragma once
// What the UI data controller keeps for the live views: which voice talk runs on which camera, the talk channel
// chosen last, the manual-track switch of each camera, and where the snapshot index is read. GUI thread only.

#include <map>

namespace tessel
{
class ILocalFile;
}

namespace Vistrel
{
class CControllerLiveView
{
public:
    enum class Talk
    {
        None,
        Device, // the voice talk with the camera's device
        IP,     // the IP voice talk of the channel
    };

    Talk TalkOf(unsigned int cameraID) const;
    void SetTalk(unsigned int cameraID, Talk talk);
    bool AnyTalk() const { return !m_talks.empty(); }

    void SetVoiceChannel(unsigned int channel) { m_uiVoiceChannel = channel; }
    unsigned int GetVoiceChannel() const { return m_uiVoiceChannel; }

    // 1 on, 2 off (the default).
    int TrackOf(unsigned int cameraID) const;
    void SetTrack(unsigned int cameraID, int state);

    void SetLocalFile(tessel::ILocalFile* localFile) { m_pLocalFile = localFile; }
    tessel::ILocalFile* GetLocalFile() const { return m_pLocalFile; }

    void Clear();

private:
    std::map<unsigned int, Talk> m_talks;
    std::map<unsigned int, int> m_tracks;
    unsigned int m_uiVoiceChannel = 0;
    tessel::ILocalFile* m_pLocalFile = nullptr;
};
} // namespace Vistrel
