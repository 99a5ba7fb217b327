#include "logical/Local/PictureStorage.h"

#include "logical/NetworkComm/StorageServerCloseStoreHandle.h"
#include "logical/NetworkComm/StorageServerDownloadPic.h"
#include "logical/NetworkComm/StorageServerGetStorePicState.h"
#include "logical/NetworkComm/StorageServerStoragePic.h"
#include "logical/NetworkComm/StorageServerStorePicUrl.h"

#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/zux.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <map>

namespace tessel
{
namespace
{
const char* const kLogCategory = "CPictureStorage";
const std::size_t kFolderLimit = 260;
const int kModuleLogic = 0;
const int kModuleDevice = 1;
const int kModuleRuntime = 6;
const int kErrorInvalidArgument = 3;
const int kErrorNoPicture = -1; // the download gave neither a picture nor an error code
const int kOpenFlags = ZUX_FILE_WRITE | ZUX_FILE_CREATE | ZUX_FILE_TRUNCATE; // 22: created, or replaced
const int kOpenAttributes = ZUX_FILE_ATTR_NORMAL;                            // 8192

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

void LogRuntimeFailure(int code)
{
    TLOG_ERROR(kLogCategory, "Filed to ZUX_WriteFile, zux error code: %d.", code);
}

// Opens, writes and closes; a failed write deletes the file again.
bool WriteFile(const unsigned char* data, unsigned int size, const char* filePath)
{
    ZUX_File file = ZUX_OpenFile(filePath, kOpenFlags, kOpenAttributes);
    if (file == nullptr)
    {
        const int code = ZUX_GetLastError();
        Tamber::Error::SetLastError(kModuleRuntime, code);
        LogRuntimeFailure(code);
        return false;
    }
    unsigned int written = 0;
    if (ZUX_WriteFile(file, data, size, &written) != 0)
    {
        const int code = ZUX_GetLastError();
        ZUX_DeleteFile(filePath);
        ZUX_CloseFile(file);
        Tamber::Error::SetLastError(kModuleRuntime, code);
        LogRuntimeFailure(code);
        return false;
    }
    ZUX_CloseFile(file);
    return true;
}
} // namespace

// One held download per URL, shared by the callers that downloaded it until each has handed it back.
struct CPictureStorage::CDownloads
{
    struct CEntry
    {
        unsigned char* buffer = nullptr;
        unsigned int size = 0;
        int holders = 0;
    };

    boost::shared_mutex mutex;
    std::map<std::string, CEntry> entries;
};

CPictureStorage::CPictureStorage() : m_downloads(std::make_unique<CDownloads>()) {}

CPictureStorage::~CPictureStorage()
{
    for (auto& entry : m_downloads->entries)
    {
        delete[] entry.second.buffer;
    }
}

bool CPictureStorage::WritePicture(unsigned char* data, unsigned int size, const char* folder, const char* filePath,
                                   bool makeFolder)
{
    if (size == 0 || data == nullptr || folder == nullptr || filePath == nullptr)
    {
        Tamber::Error::SetLastError(kModuleLogic, kErrorInvalidArgument);
        if (size == 0)
        {
            TLOG_ERROR(kLogCategory, "Filed to ZUX_WriteFile, Picture size = 0");
        }
        else
        {
            TLOG_ERROR(kLogCategory, "Filed to ZUX_WriteFile, Picture size != 0");
        }
        return false;
    }
    if (makeFolder)
    {
        ZUX_MakeDir(std::string(folder).substr(0, kFolderLimit).c_str());
    }
    return WriteFile(data, size, filePath);
}

bool CPictureStorage::WritePicture(unsigned char* data, unsigned int size, const char* folder, const char* filePath)
{
    if (size == 0 || data == nullptr || folder == nullptr || filePath == nullptr)
    {
        return false;
    }
    const std::string folderText = folder;
    for (std::size_t index = 0; index < folderText.size(); ++index)
    {
        if (IsSeparator(folderText[index]))
        {
            ZUX_MakeDir(folderText.substr(0, std::min(index, kFolderLimit)).c_str());
        }
    }
    return WriteFile(data, size, filePath);
}

int CPictureStorage::WritePicure2StorageServer(int loginID, unsigned int channel, unsigned char* data,
                                               unsigned int size)
{
    StorageServerStoragePic result;
    result.iHandle = -1;
    StorageServerStoragePic::RequestStorageServerStorePic(result, loginID, channel, data, size);
    return result.iHandle;
}

bool CPictureStorage::GetStoreAlarmPictureState(int& state, int handle)
{
    StorageServerGetStorePicState result;
    result.iState = -1;
    StorageServerGetStorePicState::RequestStorageServerStorePicState(result, handle);
    state = result.iState;
    return result.iFailed == 0;
}

bool CPictureStorage::GetStoreAlarmPictureUrl(std::string& url, int handle)
{
    StorageServerStorePicUrl result;
    StorageServerStorePicUrl::RequestStorageServerStorePicUrl(result, handle);
    url = result.strUrl;
    return result.iFailed == 0;
}

bool CPictureStorage::CloseStoreHandle(int handle)
{
    StorageServerCloseStoreHandle result;
    StorageServerCloseStoreHandle::RequestStorageServerCloseStoreHandle(result, handle);
    return result.iFailed == 0;
}

int CPictureStorage::DownloadPicFromStorageServer(unsigned char*& buffer, unsigned int& size, int loginID,
                                                  const std::string& url)
{
    StorageServerDownloadPic result;
    StorageServerDownloadPic::RequestStorageServerDownloadPic(result, loginID, url);
    if (result.iFailed != 0)
    {
        delete[] result.pBuffer;
        buffer = nullptr;
        // A failure is never answered with 0, whatever code the library left.
        const int code = result.iErrorCode != 0 ? result.iErrorCode : kErrorNoPicture;
        Tamber::Error::SetLastError(kModuleDevice, code);
        return code;
    }
    // A length past the buffer would send every reader of the picture past it: no picture came.
    if (result.pBuffer == nullptr || result.uiLength > StorageServerDownloadPic::kBufferSize)
    {
        delete[] result.pBuffer;
        buffer = nullptr;
        Tamber::Error::SetLastError(kModuleLogic, kErrorNoPicture);
        return kErrorNoPicture;
    }

    boost::unique_lock<boost::shared_mutex> lock(m_downloads->mutex);
    CDownloads::CEntry& entry = m_downloads->entries[url];
    if (entry.holders > 0)
    {
        // The held buffer may be read right now: it stays, and the new copy goes.
        delete[] result.pBuffer;
    }
    else
    {
        entry.buffer = result.pBuffer;
        entry.size = result.uiLength;
    }
    ++entry.holders;
    buffer = entry.buffer;
    size = entry.size;
    return 0;
}

void CPictureStorage::FreeDownloadPicBuffer(const std::string& url)
{
    boost::unique_lock<boost::shared_mutex> lock(m_downloads->mutex);
    const auto found = m_downloads->entries.find(url);
    if (found == m_downloads->entries.end())
    {
        return;
    }
    if (--found->second.holders <= 0)
    {
        delete[] found->second.buffer;
        m_downloads->entries.erase(found);
    }
}
} // namespace tessel
