#include "logical/Entity/ViewManager.h"

#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/DestroyEntityTask.h"

#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/MessageLoop.h>

#include <cstdint>
#include <iterator>

namespace tessel
{
namespace
{
constexpr const char* kLogCategory = "Entity";
constexpr unsigned int kNone = 0xFFFFFFFF;
// Every view the manager creates holds at least this many windows.
constexpr std::size_t kMinCameraIDs = 64;
// The table could not give a new ID: its largest ID was unreadable, or the ID after it is in use.
constexpr int kErrorNoNewID = 1;

const View::SplitType kDefaultSplits[] = {View::SPLIT_1, View::SPLIT_4, View::SPLIT_9, View::SPLIT_16};

Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}

bool FitsWindowCount(const std::vector<unsigned int>& cameraIDs, int windows)
{
    return cameraIDs.empty() || static_cast<long long>(cameraIDs.size()) == windows;
}
} // namespace

CViewManager::CViewManager() = default;

CViewManager::~CViewManager()
{
    // A notification running on the notification thread still walks the observer list: let it end first.
    m_factory.RevokeAll();
}

void CViewManager::InitManager()
{
    std::vector<ViewStruct> rows;
    ViewSession::Query(rows);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const ViewStruct& row : rows)
        {
            if (m_mapViews.count(row.uiID) != 0)
            {
                continue;
            }
            ViewRef view(
                row.eSplitType == View::CUSTOM_SPLIT
                    ? new CView(row.uiID, row.strName, row.eViewType, row.eSplitType, row.vecCameraIDs, row.customSplit)
                    : new CView(row.uiID, row.strName, row.eViewType, row.eSplitType, row.vecCameraIDs));
            m_mapViews.emplace(row.uiID, view);
        }
        if (!m_mapViews.empty())
        {
            return;
        }
    }
    // An empty result may be a failed read: default views would then take the IDs of stored ones.
    unsigned int maxId = 0;
    if (!ViewSession::QueryMaxID(maxId) || maxId != 0)
    {
        TLOG_ERROR(kLogCategory, "Failed to read the saved views; no default view is made.");
        return;
    }
    for (const View::SplitType splitType : kDefaultSplits)
    {
        CreateViewWithoutLock("", View::DEFAULT_VIEW, splitType, {});
    }
}

void CViewManager::UninitManager() {}

CViewManager::ViewRef CViewManager::CreateView(const std::string& name, View::SplitType splitType,
                                               const std::vector<unsigned int>& cameraIDs)
{
    if (!FitsWindowCount(cameraIDs, CView::ValidSplitNum(splitType)))
    {
        return nullptr;
    }
    return CreateViewWithoutLock(name, View::USER_VIEW, splitType, cameraIDs);
}

CViewManager::ViewRef CViewManager::CreateView(const std::string& name, View::SplitType splitType,
                                               const std::vector<unsigned int>& cameraIDs,
                                               const CustomSplitStruct& customSplit)
{
    const int windows = splitType == View::CUSTOM_SPLIT ? customSplit.iGridNum : CView::ValidSplitNum(splitType);
    if (!FitsWindowCount(cameraIDs, windows))
    {
        return nullptr;
    }
    return CreateViewWithoutLock(name, View::USER_VIEW, splitType, cameraIDs, customSplit);
}

CViewManager::ViewRef CViewManager::CreateViewWithoutLock(const std::string& name, View::ViewType viewType,
                                                          View::SplitType splitType,
                                                          const std::vector<unsigned int>& cameraIDs)
{
    return Create(name, viewType, splitType, cameraIDs, nullptr);
}

CViewManager::ViewRef CViewManager::CreateViewWithoutLock(const std::string& name, View::ViewType viewType,
                                                          View::SplitType splitType,
                                                          const std::vector<unsigned int>& cameraIDs,
                                                          const CustomSplitStruct& customSplit)
{
    return Create(name, viewType, splitType, cameraIDs, &customSplit);
}

CViewManager::ViewRef CViewManager::Create(const std::string& name, View::ViewType viewType, View::SplitType splitType,
                                           const std::vector<unsigned int>& cameraIDs,
                                           const CustomSplitStruct* customSplit)
{
    std::vector<unsigned int> padded = cameraIDs;
    if (padded.size() < kMinCameraIDs)
    {
        padded.resize(kMinCameraIDs, kNone);
    }
    CustomSplitStruct split = customSplit != nullptr ? *customSplit : CustomSplitStruct();
    split.uiID = kNone;

    std::lock_guard<std::mutex> lock(m_mutex);
    // The view's ID is taken before anything is written, so a refusal leaves no CustomSplit row behind.
    unsigned int maxId = 0;
    if (!ViewSession::QueryMaxID(maxId) || maxId + 1 == kNone || maxId + 1 == 0 || m_mapViews.count(maxId + 1) != 0)
    {
        Tamber::Error::SetLastError(0, kErrorNoNewID);
        return nullptr;
    }
    if (customSplit != nullptr && splitType == View::CUSTOM_SPLIT && !CView::InsertNewCustomSplit(split))
    {
        return nullptr;
    }
    const unsigned int id = maxId + 1;
    ViewSession::Insert(ViewStruct(id, name, viewType, splitType, padded, split));
    ViewRef view(new CView(id, name, viewType, splitType, padded, split));
    m_mapViews.emplace(id, view);
    AddToNotifyQueue({IViewManagerObserver::VIEW_CREATED, id});
    return view;
}

bool CViewManager::DeleteView(unsigned int viewID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mapViews.find(viewID);
    if (found == m_mapViews.end() || found->second->IsDefaultView())
    {
        return false;
    }
    ViewRef view = found->second;
    m_mapViews.erase(found);
    view->Invalid();
    NotifyLoop()->PostDelayTask(new CDestroyEntityTask(view.get()));
    ViewSession::Remove(viewID);
    AddToNotifyQueue({IViewManagerObserver::VIEW_DELETED, viewID});
    return true;
}

bool CViewManager::GetAllViews(std::vector<ViewRef>& views) const
{
    GetViews(views, true, true);
    return true;
}

bool CViewManager::GetAllDefaultViews(std::vector<ViewRef>& views) const
{
    GetViews(views, true, false);
    return true;
}

bool CViewManager::GetAllCustomViews(std::vector<ViewRef>& views) const
{
    GetViews(views, false, true);
    return true;
}

bool CViewManager::RemoveCameraID(unsigned int cameraID)
{
    std::vector<ViewRef> views;
    GetViews(views, true, true);
    for (const ViewRef& view : views)
    {
        view->RemoveCameraID(cameraID);
    }
    return true;
}

CViewManager::ViewRef CViewManager::FindViewByID(unsigned int viewID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mapViews.find(viewID);
    return found != m_mapViews.end() ? found->second : nullptr;
}

CViewManager::ViewRef CViewManager::FindViewOffset(unsigned int viewID, int offset) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mapViews.find(viewID);
    if (found == m_mapViews.end())
    {
        return nullptr;
    }
    const std::int64_t count = static_cast<std::int64_t>(m_mapViews.size());
    const std::int64_t position = std::distance(m_mapViews.begin(), found);
    // The remainder keeps the sign of the offset; adding the count first keeps the sum positive.
    const std::int64_t target = (position + count + offset % count) % count;
    return std::next(m_mapViews.begin(), static_cast<std::ptrdiff_t>(target))->second;
}

bool CViewManager::RegisterObserver(IViewManagerObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CViewManager::AsyncUnregisterObserver(IViewManagerObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CViewManager::SyncUnregisterObserver(IViewManagerObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CViewManager::AddToNotifyQueue(const IViewManagerObserver::Param& param)
{
    NotifyLoop()->PostTask(m_factory.NewRunnableMethod(&CViewManager::NotifyObserversEIT, param));
}

void CViewManager::NotifyObserversEIT(const IViewManagerObserver::Param& param)
{
    m_observers.NotifyObservers(&IViewManagerObserver::UpdateViewManagerState, param);
}

void CViewManager::GetViews(std::vector<ViewRef>& views, bool defaults, bool users) const
{
    views.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [id, view] : m_mapViews)
    {
        if (view->IsDefaultView() ? defaults : users)
        {
            views.push_back(view);
        }
    }
}
} // namespace tessel
