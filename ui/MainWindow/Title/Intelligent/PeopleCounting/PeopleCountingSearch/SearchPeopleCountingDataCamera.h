#pragma once
// The people counting search source of one camera: it checks that the device counts people, asks the camera's
// storage server or else its device for the counts of one period, on a worker thread of its own.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataParam.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraSearch.h"

#include <DaxoSDK/DaxoPeopleCounting.h>
#include <Tamber/NonThreadSafe.h>

#include <string>
#include <vector>

namespace Tessel
{
class CSearchPeopleCountingDataCamera : public CStatisticsCameraSearch<PeopleCountingDataStruct>,
                                        public Tamber::CNonThreadSafe
{
public:
    CSearchPeopleCountingDataCamera();
    ~CSearchPeopleCountingDataCamera() override;

    // GUI thread: false with the last error set when the request is refused.
    bool SearchPeopleCountingData(const SearchPeopleCountingDataParam& param);
    // The worker thread's body.
    void StartSearchEIT(const SearchPeopleCountingDataParamThread& param);
    // One session with a device or storage server.
    bool SearchPeopleCountingData(PeopleCountingDataStruct& data, int loginID, const tagDAXO_PDC_QUERY_COND& condition);
    void GetPeopleCountingData(PeopleCountingDataStruct& data) const;
    bool GetStorageServerInfo(int& storageLoginID, unsigned int& storageChannel, bool& storageFlag,
                              const tessel::ICamera* camera);
    // Whether the storage server keeps the channel's statistics (1290, byte 68).
    bool IsSupportAddInfo(int loginID, unsigned int channel);
    void DisableParams();

private:
    // Whether the device counts people: the VCA record's general or counting flag or the basic counting flag,
    // with the two counting flags and the VCA record's counting modes; false with the last error set.
    bool CheckCapability(int loginID, int channel, bool& vcaCounting, bool& basicCounting,
                         std::vector<std::string>& modes);
};
} // namespace Tessel
