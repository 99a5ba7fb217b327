#pragma once
// The local file index over tables VideoFile and PictureFile. Changes of each table are serialised by its
// own lock, so the ID read back after an addition is that addition's; look-ups take no lock.

#include <PluginAPI/Local/ILocalFile.h>

#include <zux/zux.h>

namespace tessel
{
class CLocalFile : public ILocalFile
{
public:
    CLocalFile();
    ~CLocalFile() override;
    CLocalFile(const CLocalFile&) = delete;
    CLocalFile& operator=(const CLocalFile&) = delete;

    unsigned int AddVideoFile(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                              const std::string& picturePath, long occurTime, long beginTime, long endTime,
                              unsigned int fileSize) override;
    void ModifyVideoFile(unsigned int id, const std::string& fileName, const std::string& filePath,
                         const std::string& picturePath, long occurTime, long beginTime, long endTime,
                         unsigned int fileSize, unsigned int cameraID) override;
    void RemoveVideoFile(unsigned int id) override;
    void RemoveVideoFileByPath(const std::string& path) override;
    bool FindVideoFile(VideoFileStruct& out, unsigned int id) const override;
    bool FindVideoFileByPath(VideoFileStruct& out, const std::string& path) const override;
    bool FindVideoFilesByCameraID(std::vector<VideoFileStruct>& out, unsigned int cameraID, long from,
                                  long to) const override;
    bool FindVideoFilesByGroupID(std::vector<VideoFileStruct>& out, unsigned int groupID, long from,
                                 long to) const override;
    unsigned int AddPictureFile(unsigned int cameraID, const std::string& fileName, const std::string& filePath,
                                long occurTime, unsigned int fileSize) override;
    void RemovePictureFile(unsigned int id) override;
    bool FindPictureFile(PictureFileStruct& out, unsigned int id) const override;
    bool FindPictureFileByPath(PictureFileStruct& out, const std::string& path) const override;
    bool FindPictureFilesByCameraID(std::vector<PictureFileStruct>& out, unsigned int cameraID, long from,
                                    long to) const override;
    bool FindPictureFilesByGroupID(std::vector<PictureFileStruct>& out, unsigned int groupID, long from,
                                   long to) const override;

private:
    ZUX_Mutex m_videoLock = nullptr;
    ZUX_Mutex m_pictureLock = nullptr;
};
} // namespace tessel
