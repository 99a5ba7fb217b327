#pragma once
// One process-wide 12 MiB ring that keeps the pictures the intelligent-analysis records hold by pointer.
// The factories' memory lasts only a moment, so the pictures are copied in and the entries pointed at
// the copies. Nothing is ever freed: a copy stays valid until the ring has wrapped around past it.

#include <PluginAPI/Alarm/AlarmPictureBufferInfo.h>

#include <Tamber/Singleton.h>

#include <memory>
#include <mutex>
#include <vector>

namespace tessel
{
class CAlarmImageBufferSaver : public Tamber::CSingleton<CAlarmImageBufferSaver>
{
public:
    static constexpr unsigned int kRingSize = 0xC00000;

    // Copies every entry's picture into the ring and points the entry at the copy. A picture above
    // 12 MiB is dropped from its entry (length 0, data null).
    void RestoreAlarmPicBuffer(std::vector<AlarmPictureBufferInfo>& pictures);
    // Entries pointing at ring copies; entries without a picture or above 12 MiB are left out.
    std::vector<AlarmPictureBufferInfo> PushAlarmPic(std::vector<AlarmPictureBufferInfo>& pictures);

private:
    friend class Tamber::CSingleton<CAlarmImageBufferSaver>;
    CAlarmImageBufferSaver();

    // Under the mutex.
    void CopyIntoRing(AlarmPictureBufferInfo& picture, std::size_t count);

    std::unique_ptr<unsigned char[]> m_pRing;
    unsigned char* m_pWrite = nullptr;
    unsigned int m_uiFreeSize = kRingSize;
    std::mutex m_mutex;
};

namespace details
{
extern unsigned int iLastSize;
} // namespace details
} // namespace tessel
