#pragma once
// One queue statistics search of the page's cameras and regions: queue counting per waiting-time level or queue
// time per queue-length level, as one series per region or one series per level of each region. Search() blocks
// and runs on a pool thread; the page reads the results and the error once it has returned.

#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineSearchParam.h"

#include <QtCore/QObject>

#include <atomic>
#include <string>
#include <vector>

namespace Tessel
{
class SearchWaitInLineMgr : public QObject
{
    Q_OBJECT

public:
    // Nothing came back and no call failed.
    static constexpr unsigned int kNoData = 100000;

    explicit SearchWaitInLineMgr(QObject* parent = nullptr);

    void SetParams(const WaitInLineSearchParam& param);
    void Search();

    std::vector<std::vector<unsigned int>> GetMultiRegionResult() const;
    std::vector<std::vector<std::vector<unsigned int>>> GetMultiRegionMultiRankResult() const;
    bool Success() const { return m_bSuccess; }
    bool Canceled() const { return m_bCanceled.load(); }
    unsigned int LastError() const { return m_uiLastError; }

    std::string GetReportType(IntelligentType::IntelligentReportType type) const;

public slots:
    void OnCancelSearch();

private:
    template <class Description, class Result, class Call> void Run(Call call);

    WaitInLineSearchParam m_param;
    std::vector<std::vector<unsigned int>> m_multiRegionResult;
    std::vector<std::vector<std::vector<unsigned int>>> m_multiRegionMultiRankResult;
    bool m_bSuccess = true;
    std::atomic<bool> m_bCanceled{false};
    unsigned int m_uiLastError = 0;
};
} // namespace Tessel
