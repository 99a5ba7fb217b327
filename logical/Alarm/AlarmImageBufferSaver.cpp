#include "logical/Alarm/AlarmImageBufferSaver.h"

#include <Tamber/Log.h>

#include <cstring>

namespace tessel
{
namespace details
{
unsigned int iLastSize = 0;
} // namespace details

namespace
{
constexpr const char* kLogCategory = "AlarmImageBufferSaver";
constexpr unsigned int kLogKBAbove = 512000;
} // namespace

CAlarmImageBufferSaver::CAlarmImageBufferSaver() : m_pRing(new unsigned char[kRingSize]())
{
    m_pWrite = m_pRing.get();
}

void CAlarmImageBufferSaver::CopyIntoRing(AlarmPictureBufferInfo& picture, std::size_t count)
{
    const unsigned int length = picture.uiPicLen;
    if (length == details::iLastSize)
    {
        TLOG_DEBUG(kLogCategory, ">>>> Factory Image Buffer Same Size = %u", length);
        TLOG_DEBUG(kLogCategory, ">>>>> vsPicIn Size = %zu", count);
    }
    details::iLastSize = length;
    if (length < m_uiFreeSize)
    {
        std::memcpy(m_pWrite, picture.pPicData, length);
        picture.pPicData = m_pWrite;
        m_pWrite += length;
        m_uiFreeSize -= length;
        return;
    }
    // Wrap: whatever lay in the overwritten part is gone.
    std::memcpy(m_pRing.get(), picture.pPicData, length);
    picture.pPicData = m_pRing.get();
    m_pWrite = m_pRing.get() + length;
    m_uiFreeSize = kRingSize - length;
}

void CAlarmImageBufferSaver::RestoreAlarmPicBuffer(std::vector<AlarmPictureBufferInfo>& pictures)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (AlarmPictureBufferInfo& picture : pictures)
    {
        if (picture.uiPicLen > kRingSize)
        {
            TLOG_DEBUG(kLogCategory, ">>>> Alarm Image Buffer Size Too Big. PicLen =%u", picture.uiPicLen);
            TLOG_ERROR(kLogCategory, "Alarm Image Buffer Size = %d MB.", static_cast<int>(picture.uiPicLen / 1048576));
            picture.uiPicLen = 0;
            picture.pPicData = nullptr;
            continue;
        }
        if (picture.uiPicLen > kLogKBAbove)
        {
            TLOG_INFO(kLogCategory, "Alarm Image Buffer Size = %d KB.", static_cast<int>(picture.uiPicLen / 1024));
        }
        if (picture.uiPicLen == 0 || picture.pPicData == nullptr)
        {
            continue;
        }
        CopyIntoRing(picture, pictures.size());
    }
}

std::vector<AlarmPictureBufferInfo> CAlarmImageBufferSaver::PushAlarmPic(std::vector<AlarmPictureBufferInfo>& pictures)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<AlarmPictureBufferInfo> copies;
    for (const AlarmPictureBufferInfo& picture : pictures)
    {
        if (picture.uiPicLen > kRingSize)
        {
            TLOG_DEBUG(kLogCategory, ">>>> Alarm Image Buffer Size Too Big. PicLen =%u", picture.uiPicLen);
            continue;
        }
        if (picture.uiPicLen == 0 || picture.pPicData == nullptr)
        {
            continue;
        }
        AlarmPictureBufferInfo copy = picture;
        CopyIntoRing(copy, pictures.size());
        copies.push_back(copy);
    }
    return copies;
}
} // namespace tessel
