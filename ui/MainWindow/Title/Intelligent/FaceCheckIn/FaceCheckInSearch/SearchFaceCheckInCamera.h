#pragma once
// The worker of a face check-in search: one page of one camera's device on a thread of its own, the records
// of the last page, the device's face picture libraries and its export package.

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInInfo.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <Tamber/NonThreadSafe.h>

#include <atomic>
#include <chrono>
#include <string>

namespace Cravel
{
class FDLibSearchDescription;
}

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace Tessel
{
class CSearchFaceCheckInCamera : public CIntelligentSearchData, public Tamber::CNonThreadSafe
{
public:
    // A device that keeps reporting less than 100 is given up after this long in all; polls are this far apart.
    static constexpr std::chrono::seconds kProgressLimit{200};
    static constexpr std::chrono::milliseconds kPollPause{100};

    // Tests only: a shorter bound than kProgressLimit.
    static void SetProgressLimit(std::chrono::milliseconds limit);

    CSearchFaceCheckInCamera();
    ~CSearchFaceCheckInCamera() override;
    void ClearData() override;

    // Starts the search thread; always true.
    bool SearchFaceCheckInResult(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info);
    // The search thread's body.
    void StartSearchEIT(SearchFaceCheckInInfo info);
    // The device requests of one page; false with the last error set (but for an unknown answer status).
    bool SearchFaceCheckInOnce(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info);
    // Copies from first (from 1) to the end; none when last is 0 or first lies beyond the records.
    QList<FaceCheckInMatch> GetFaceCheckInData(unsigned int first, unsigned int last) const;
    unsigned int GetSearchTotalNum() const { return m_uiTotal; }
    // A new array (array delete) on success; false leaves both untouched.
    static bool DownLoadDataByurl(unsigned char*& buffer, unsigned int& length, const tessel::LoginParam& login,
                                  const std::string& url);
    bool ExportSearchDataPackage(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info, std::string& url);
    static bool GetFDLib(const tessel::ICamera* camera, FaceDataLibrary& libraries);

    // The request a condition gives, the channels in the HTTP interface's numbering.
    static Cravel::FDLibSearchDescription Description(const SearchFaceCheckInInfo& info, int loginID);
    // "3,4,5".
    static std::string ChannelText(const std::vector<unsigned int>& channels, int loginID);

    std::string GetTaskID() const { return m_strTaskID; }

private:
    const tessel::ICamera* m_pCamera = nullptr;
    QList<FaceCheckInMatch> m_listRecords;
    std::atomic<unsigned int> m_uiTotal{0};
    std::string m_strTaskID;
};
} // namespace Tessel
