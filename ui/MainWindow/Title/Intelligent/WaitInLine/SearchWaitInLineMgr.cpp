#include "ui/MainWindow/Title/Intelligent/WaitInLine/SearchWaitInLineMgr.h"

#include <Cravel/JsonConfigApp.h>

#include <QtCore/QDebug>

namespace Tessel
{
SearchWaitInLineMgr::SearchWaitInLineMgr(QObject* parent) : QObject(parent) {}

void SearchWaitInLineMgr::SetParams(const WaitInLineSearchParam& param)
{
    m_param = param;
}

std::vector<std::vector<unsigned int>> SearchWaitInLineMgr::GetMultiRegionResult() const
{
    return m_multiRegionResult;
}

std::vector<std::vector<std::vector<unsigned int>>> SearchWaitInLineMgr::GetMultiRegionMultiRankResult() const
{
    return m_multiRegionMultiRankResult;
}

void SearchWaitInLineMgr::OnCancelSearch()
{
    m_bCanceled.store(true);
}

std::string SearchWaitInLineMgr::GetReportType(IntelligentType::IntelligentReportType type) const
{
    switch (type)
    {
    case IntelligentType::MonthlyReport:
        return "monthly";
    case IntelligentType::WeeklyReport:
        return "weekly";
    default:
        return "daily";
    }
}

template <class Description, class Result, class Call> void SearchWaitInLineMgr::Run(Call call)
{
    const bool counting = m_param.statisticsType == 0;
    const std::vector<WaitInLineRank>& ranks = counting ? m_param.waitTimeRanks : m_param.countRanks;
    Description description;
    Result result{std::string()};
    description.strReportType = GetReportType(static_cast<IntelligentType::IntelligentReportType>(m_param.reportType));
    description.strTimeStart = m_param.searchTime;
    const auto search = [&](const WaitInLineCameraRegion& camera)
    {
        // Each camera's answer alone: a call that fails before it writes must not hand on the last camera's series.
        result = Result{std::string()};
        if (!call(description, result, m_uiLastError, camera.userID, camera.channelNo))
        {
            qDebug().noquote() << QStringLiteral("SearchPersonQueueCounting error: ") + QString::number(m_uiLastError);
        }
    };
    if (m_param.compareType == 0)
    {
        description.strType = counting ? "waitTime" : "count";
        if (!ranks.empty())
        {
            description.vecRanges.emplace_back(ranks.front().lower, ranks.front().upper);
        }
        for (const WaitInLineCameraRegion& camera : m_param.regions)
        {
            description.vecRegionID = camera.regionIDs;
            search(camera);
            // What came back counts even from a failed call.
            m_multiRegionResult.insert(m_multiRegionResult.end(), result.vecSeries.begin(), result.vecSeries.end());
        }
        if (m_multiRegionResult.empty() && m_uiLastError == 0)
        {
            m_uiLastError = kNoData;
        }
        return;
    }
    if (m_param.compareType != (counting ? 1 : 2))
    {
        return;
    }
    description.strType = "rule";
    for (const WaitInLineRank& rank : ranks)
    {
        description.vecRanges.emplace_back(rank.lower, rank.upper);
    }
    for (const WaitInLineCameraRegion& camera : m_param.regions)
    {
        for (int region : camera.regionIDs)
        {
            description.vecRegionID = {region};
            m_multiRegionResult.clear();
            search(camera);
            m_multiRegionResult = result.vecSeries;
            m_multiRegionMultiRankResult.push_back(m_multiRegionResult);
        }
    }
    if (m_uiLastError == 0)
    {
        m_uiLastError = kNoData;
    }
    for (const auto& entry : m_multiRegionMultiRankResult)
    {
        if (!entry.empty())
        {
            m_uiLastError = 0;
            break;
        }
    }
}

void SearchWaitInLineMgr::Search()
{
    m_bSuccess = true;
    m_bCanceled.store(false);
    m_multiRegionResult.clear();
    m_multiRegionMultiRankResult.clear();
    if (m_param.statisticsType == 0)
    {
        Run<Cravel::PersonQueueCountingDescription, Cravel::PersonQueueCountingResult>(
            &Cravel::JsonConfigApp::SearchPersonQueueCounting);
    }
    else if (m_param.statisticsType == 1)
    {
        Run<Cravel::PersonQueueTimeDescription, Cravel::PersonQueueTimeResult>(
            &Cravel::JsonConfigApp::SearchPersonQueueTime);
    }
    if (m_uiLastError != 0)
    {
        m_bSuccess = false;
    }
}
} // namespace Tessel
