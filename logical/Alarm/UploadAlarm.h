#pragma once
// Upload tasks: one alarm's pictures carried to the storage server that records the alarm's camera, and
// the resulting URLs handed to the URL uploader. Made by the picture uploader and run on its thread only.
// A task that ends without having handed on a URL withdraws the URL uploader's waiting entry.

#include <string>
#include <vector>

namespace tessel
{
class IAbstractChannel;

class CUploadAlarm
{
public:
    CUploadAlarm(const std::string& pluginID, unsigned int alarmID, const std::string& objectGUID, unsigned int pulseNo,
                 const std::string& channelGUID);
    CUploadAlarm(const CUploadAlarm&) = delete;
    CUploadAlarm& operator=(const CUploadAlarm&) = delete;
    virtual ~CUploadAlarm();

    // Starts the upload; false ends the task.
    virtual bool UploadPic();
    // 1 done, 2 uploading, 3 and 4 failed (4 also when the channel is gone), 0 without a store handle.
    virtual int GetUploadState();
    virtual int GetPicCount();
    // Releases the task's pictures and store handles.
    virtual bool FinisUploadPic();
    virtual bool HasStoreHandle();

    // The storage-server channel that records the camera and the storage server's login, when it takes
    // alarm pictures.
    bool CanStorePic2Server(unsigned int& channelNo, int& userID);
    // 0 when the storage server records no channel of the camera. Reads only the server's channel table, so the
    // alarm picture windows ask it too.
    static unsigned int GetChannelNoInStorageServer(IAbstractChannel* channel, int userID);
    bool IsSupportAlarmImage(unsigned int channelNo, int userID);

    const std::string& GetPluginID() const { return m_strPluginID; }
    unsigned int GetAlarmID() const { return m_uiAlarmID; }
    const std::string& GetObjectGUID() const { return m_strObjectGUID; }
    unsigned int GetPulseNo() const { return m_uiPulseNo; }
    const std::string& GetChannelGUID() const { return m_strChannelGUID; }

protected:
    // The stored picture into a store handle: false when it is not stored or the store fails (logged).
    bool StorePicture(unsigned int picID, int userID, unsigned int channelNo, int& handle, bool& stored);
    bool StoreBytes(unsigned char* data, unsigned int length, int userID, unsigned int channelNo, int& handle);
    void LogFailedStore();
    static void CloseHandle(int& handle);
    static void FreePicture(unsigned int picID);
    // The end of every FinisUploadPic: closes the store handles and withdraws a URL never handed on, so
    // nobody waits for it. True.
    bool FinishStores();

    std::string m_strPluginID;
    unsigned int m_uiAlarmID;
    std::string m_strObjectGUID;
    unsigned int m_uiPulseNo;
    int m_iStoreHandle = -1;
    int m_iStoreHandle2 = -1;
    std::vector<int> m_vecSubStoreHandles;
    std::string m_strChannelGUID;

private:
    // Reads the URL of a finished handle; false when it cannot be read or is empty.
    static bool ReadUrl(int handle, std::string& url);
    // The URL that starts the text of a finished handle; an empty one is logged. False: nothing to hand on.
    static bool FirstUrl(int handle, std::string& url, const std::string& deviceName, int channelNo);
    // The store's state of the handle; a failed store (3 or 4) is logged.
    static int ReadState(int handle, const std::string& deviceName, int channelNo);
    void WithdrawUnlessDelivered();
    void HandOn(const std::string& url, const std::string& deviceName, int channelNo);

    bool m_bUrlDelivered = false;
};

class CUploadAlarmWithPic : public CUploadAlarm
{
public:
    CUploadAlarmWithPic(const std::string& pluginID, unsigned int alarmID, const std::string& objectGUID,
                        unsigned int pulseNo, unsigned int picID, const std::string& channelGUID);
    bool UploadPic() override;
    bool FinisUploadPic() override;

private:
    unsigned int m_uiPicID;
};

class CUploadAlarmWith2Pic : public CUploadAlarm
{
public:
    CUploadAlarmWith2Pic(const std::string& pluginID, unsigned int alarmID, const std::string& objectGUID,
                         unsigned int pulseNo, unsigned int picID, unsigned int picID2, const std::string& channelGUID);
    bool UploadPic() override;
    int GetPicCount() override;
    bool FinisUploadPic() override;

private:
    unsigned int m_uiPicID;
    unsigned int m_uiPicID2;
};

class CUploadAlarmWithMultiPic : public CUploadAlarm
{
public:
    CUploadAlarmWithMultiPic(const std::string& pluginID, unsigned int alarmID, const std::string& objectGUID,
                             unsigned int pulseNo, unsigned int picID, const std::string& channelGUID,
                             const std::vector<unsigned int>& subPicIDs);
    bool UploadPic() override;
    bool FinisUploadPic() override;

private:
    unsigned int m_uiPicID;
    std::vector<unsigned int> m_vecSubPicIDs;
};

// Captures a fresh picture from the camera (once) and uploads it.
class CUploadAlarmNotWithPic : public CUploadAlarm
{
public:
    CUploadAlarmNotWithPic(const std::string& pluginID, unsigned int alarmID, const std::string& objectGUID,
                           unsigned int pulseNo, const std::string& channelGUID);
    ~CUploadAlarmNotWithPic() override;
    bool UploadPic() override;
    bool FinisUploadPic() override;

private:
    unsigned char* m_pCapPic = nullptr;
    unsigned int m_uiCapPicLen = 0;
    bool m_bCaptured = false;
};
} // namespace tessel
