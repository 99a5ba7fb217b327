#pragma once
// The alarm picture store and uploader. Pictures that arrive with device alarms are copied here under a
// picture ID (the records carry the IDs); for each alarm the centre hands over, the uploader decides
// which pictures go to the storage server that records the alarm's camera, and runs those uploads as
// tasks on its own thread (every 100 ms).
//
// Locks: pending, working, picture store, always taken in that order.

#include <Tamber/SingleBaseThread.h>
#include <Tamber/Singleton.h>

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <string>

namespace tessel
{
class CUploadAlarm;
class IAlarm;
struct AbstractDeviceStruct;

struct AlarmPicBufferStruct
{
    unsigned char* pData = nullptr; // owned by the store
    unsigned int uiLength = 0;
};

class CAlarmImageUploader : public Tamber::CSingleton<CAlarmImageUploader>, public Tamber::CSingleBaseThread
{
    friend class Tamber::CSingleton<CAlarmImageUploader>;

public:
    ~CAlarmImageUploader() override;

    void InitAlarmImageUploader();
    // Ends the thread, then finishes every task (its pictures freed, its store handles closed).
    void UninitAlarmImageUploader();

    // The picture's ID, or 0xFFFFFFFF when refused (not running, no data, out of memory, or written to
    // the temporary file instead).
    unsigned int PushAlarmPic(unsigned char* data, unsigned int length, bool writeTempFile);
    // Always true; a lone usable picture comes out as the first.
    bool PushAlarmPicWith2(unsigned char* data1, unsigned int length1, unsigned char* data2, unsigned int length2,
                           unsigned int& picID1, unsigned int& picID2);
    // The stored bytes stay the store's.
    bool GetAlarmPic(unsigned char*& data, unsigned int& length, unsigned int picID);
    bool FreePic(unsigned int picID);
    // Downloads from the device; the buffer is the caller's, given back through FreePicBuffer.
    bool GetAlarmPicByUrl(unsigned char*& data, unsigned int& length, const std::string& url,
                          const AbstractDeviceStruct& device);
    void FreePicBuffer(unsigned char*& data);

    // Picks the upload of the alarm; its pictures are freed at once when no task uploads them (no task, or a
    // capture of a fresh picture).
    bool PushAlarm(IAlarm* alarm);
    bool IsAlarmInList(unsigned int alarmID, unsigned int pulseNo, const std::string& channelGUID);

    // One cycle of the thread.
    void Run() override;

    // Gives the alarm's pictures (first, second and sub-pictures) back to the store.
    static void FreeAlarmPictures(const IAlarm* alarm);

private:
    CAlarmImageUploader() = default;

    // Under the pending lock.
    CUploadAlarm* MakeTask(IAlarm* alarm);
    static void WriteTempFile(const unsigned char* data, unsigned int length);

    std::list<CUploadAlarm*> m_lstPending;
    std::mutex m_pendingMutex;
    std::list<CUploadAlarm*> m_lstWorking;
    std::mutex m_workingMutex;
    std::map<unsigned int, AlarmPicBufferStruct*> m_mapPictures;
    std::mutex m_pictureMutex;
    std::atomic<bool> m_bRunning{false};
};

// A channel alarm whose pictures came with its report although its pulses carry a URL (a face comparison
// sent with its pictures): its pictures are uploaded as a channel alarm's are, so that its log row gets them.
bool CarriesPicturesOfUrlChannel(const IAlarm* alarm);

namespace details
{
extern unsigned int uPicIDRefCount;
} // namespace details
} // namespace tessel
