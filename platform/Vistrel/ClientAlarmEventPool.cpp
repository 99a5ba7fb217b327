#include <Vistrel/ClientAlarmEventPool.h>

namespace Vistrel
{
std::vector<AlarmPictureBufferInfo> CClientAlarmEventPool::GetAlarmPicBufferInfo() const
{
    std::vector<AlarmPictureBufferInfo> buffers;
    buffers.reserve(m_record.m_vecPictures.size());
    for (const Picture& picture : m_record.m_vecPictures)
    {
        AlarmPictureBufferInfo buffer;
        if (!picture.data.isEmpty())
        {
            // The record's field is not const; the bytes are never written through it.
            buffer.pPicData = reinterpret_cast<unsigned char*>(const_cast<char*>(picture.data.constData()));
            buffer.uiPicLen = static_cast<unsigned int>(picture.data.size());
        }
        buffer.vecRects = picture.vecRects;
        buffer.llFlag = picture.llFlag;
        buffers.push_back(buffer);
    }
    return buffers;
}
} // namespace Vistrel
