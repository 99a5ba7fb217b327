#pragma once
// The logic layer's one place for picture bytes that leave or enter the client: writing a picture to a
// file, uploading an alarm picture to a storage server and following the upload, and downloading a
// picture by URL, whose buffer stays held under the URL until the caller hands it back. Failures come
// with the base library's last error.

#include <Tamber/Singleton.h>

#include <memory>
#include <string>

namespace tessel
{
class CPictureStorage
{
public:
    // Writes the picture to filePath as given: the callers make their names safe, nothing here checks that
    // the path lies inside folder. With makeFolder, creates folder (one level) first. Invalid arguments:
    // error (0, 3) and a log line; a file that cannot be opened or written: error (6, the runtime's code),
    // and a failed write leaves no file.
    bool WritePicture(unsigned char* data, unsigned int size, const char* folder, const char* filePath,
                      bool makeFolder);
    // The same, creating every folder level of folder that ends in a separator; invalid arguments give
    // false only.
    bool WritePicture(unsigned char* data, unsigned int size, const char* folder, const char* filePath);

    // The upload handle, -1 on failure.
    int WritePicure2StorageServer(int loginID, unsigned int channel, unsigned char* data, unsigned int size);
    // state -1 when the request gave none.
    bool GetStoreAlarmPictureState(int& state, int handle);
    // url empty on failure.
    bool GetStoreAlarmPictureUrl(std::string& url, int handle);
    bool CloseStoreHandle(int handle);

    // 0 with the picture in buffer (size bytes), held until FreeDownloadPicBuffer(url); the device library's
    // error code otherwise (-1 when it gave none), with buffer null. A URL downloaded again while its buffer
    // is still out shares that buffer: each successful download is handed back once.
    int DownloadPicFromStorageServer(unsigned char*& buffer, unsigned int& size, int loginID, const std::string& url);
    void FreeDownloadPicBuffer(const std::string& url);

private:
    friend class Tamber::CSingleton<CPictureStorage>;
    CPictureStorage();
    ~CPictureStorage();
    CPictureStorage(const CPictureStorage&) = delete;
    CPictureStorage& operator=(const CPictureStorage&) = delete;

    struct CDownloads;
    std::unique_ptr<CDownloads> m_downloads;
};
} // namespace tessel
