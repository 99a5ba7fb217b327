#pragma once
// The tag search of one camera, and the insertion, renaming and deletion of its tags.

#include "playwindow/controller/Playback/AbstractSearchFileController.h"

#include <memory>
#include <string>

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
class CSearchLabelFile;
}

namespace OxelPlayWindow
{
class CSearchLabelFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    explicit CSearchLabelFileController(QObject* parent = nullptr);
    ~CSearchLabelFileController() override;

    void Interrupt() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Rekmo::CPlaybackFile*>& files) const override;
    void Clear() override;
    // Tags have no size: always 0.
    std::uint64_t CalculateTotalSizeByTime(long begin, long end) const override;
    QString GetSearchFailedUiInfo() const override;

    // The tags within the record files; an empty list is refused silently.
    bool SearchLabelFiles(const tessel::ICamera* camera, std::vector<Rekmo::CPlaybackFile*> recordFiles,
                          const std::string& text);
    // The new tag's index, or unsigned -1. The name is in the local 8-bit encoding.
    unsigned int InsertLabelFile(long time, int streamHandle, std::string name);
    bool ModifyLabelFile(unsigned int index, const std::string& name);
    bool DeleteLabelFiles(unsigned int index);

    const tessel::ICamera* GetCamera() const;

signals:
    void SignalInsertLabelFile(unsigned int index);
    void SignalDeleteLabelFile(unsigned int index);
    void SignalModifyLabelName(unsigned int index, const std::string& name);

private:
    std::unique_ptr<Rekmo::CSearchLabelFile> m_pSearch;
    const tessel::ICamera* m_pCamera = nullptr;
};
} // namespace OxelPlayWindow
