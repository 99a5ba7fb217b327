#include "logical/Entity/View.h"

#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <algorithm>
#include <mutex>

namespace tessel
{
namespace
{
constexpr unsigned int kNone = 0xFFFFFFFF;
// The table could not give a new ID.
constexpr int kErrorNoNewID = 1;

CustomSplitStruct NoCustomSplit()
{
    return CustomSplitStruct();
}
} // namespace

CView::CView(unsigned int id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
             const std::vector<unsigned int>& cameraIDs)
    : CView(id, name, viewType, splitType, cameraIDs, NoCustomSplit())
{
}

CView::CView(unsigned int id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
             const std::vector<unsigned int>& cameraIDs, const CustomSplitStruct& customSplit)
    : CEntity(id), m_strName(name), m_eViewType(viewType), m_eSplitType(splitType), m_vecCameraIDs(cameraIDs),
      m_customSplit(customSplit)
{
    FillUpToWindowCount();
}

CView::~CView()
{
    // A notification running on the notification thread still walks the observer list: let it end first.
    m_factory.RevokeAll();
}

std::string CView::GetName() const
{
    return m_strName;
}

ViewStruct CView::ToStruct() const
{
    return ViewStruct(GetID(), m_strName, m_eViewType, m_eSplitType, m_vecCameraIDs, m_customSplit);
}

bool CView::IsCameraIn(unsigned int cameraID) const
{
    return IsValid() && std::find(m_vecCameraIDs.begin(), m_vecCameraIDs.end(), cameraID) != m_vecCameraIDs.end();
}

bool CView::GetCameraIDs(std::vector<unsigned int>& cameraIDs) const
{
    const std::size_t windows = WindowCount();
    if (!IsDefaultView())
    {
        cameraIDs.assign(m_vecCameraIDs.begin(), m_vecCameraIDs.begin() + static_cast<std::ptrdiff_t>(windows));
        return true;
    }
    if (windows == 0)
    {
        return true;
    }
    std::vector<CGroupManager::GroupRef> groups;
    Tamber::CSingleton<CGroupManager>::Instance()->GetAllGroups(groups);
    for (const CGroupManager::GroupRef& group : groups)
    {
        std::vector<CGroup::CameraRef> cameras;
        group->GetAllCameras(cameras);
        for (const CGroup::CameraRef& camera : cameras)
        {
            cameraIDs.push_back(camera->GetID());
        }
    }
    cameraIDs.insert(cameraIDs.end(), windows, kNone);
    return true;
}

bool CView::SetName(const std::string& name)
{
    if (!IsValid() || IsDefaultView())
    {
        return false;
    }
    if (name == m_strName)
    {
        return true;
    }
    m_strName = name;
    ViewSession::UpdateName(m_strName, GetID());
    Notify(IViewObserver::NAME_CHANGED, NoCustomSplit());
    return true;
}

bool CView::SetSplitType(View::SplitType splitType)
{
    if (!IsValid() || IsDefaultView())
    {
        return false;
    }
    if (splitType == m_eSplitType)
    {
        return true;
    }
    m_eSplitType = splitType;
    FillUpToWindowCount();
    ViewSession::UpdateSplitType(m_eSplitType, GetID());
    Notify(IViewObserver::SPLIT_CHANGED, m_customSplit);
    return true;
}

bool CView::SetCameraIDs(const std::vector<unsigned int>& cameraIDs)
{
    if (!IsValid() || IsDefaultView())
    {
        return false;
    }
    const std::size_t windows = WindowCount();
    if (cameraIDs.size() != windows)
    {
        return false;
    }
    const auto shownEnd = m_vecCameraIDs.begin() + static_cast<std::ptrdiff_t>(windows);
    if (std::equal(cameraIDs.begin(), cameraIDs.end(), m_vecCameraIDs.begin()) &&
        std::all_of(shownEnd, m_vecCameraIDs.end(), [](unsigned int id) { return id == kNone; }))
    {
        return true;
    }
    std::copy(cameraIDs.begin(), cameraIDs.end(), m_vecCameraIDs.begin());
    std::fill(m_vecCameraIDs.begin() + static_cast<std::ptrdiff_t>(windows), m_vecCameraIDs.end(), kNone);
    ViewSession::UpdateCameraIDs(m_vecCameraIDs, GetID());
    Notify(IViewObserver::CAMERAS_CHANGED, NoCustomSplit());
    return true;
}

bool CView::SetCustomSplit(const CustomSplitStruct& customSplit)
{
    if (!IsValid() || IsDefaultView())
    {
        return false;
    }
    if (CompairCustomSplits(customSplit, m_customSplit))
    {
        return true;
    }
    const unsigned int current = m_customSplit.uiID;
    const int count = customSplit.iGridNum;
    CustomSplitStruct stored = customSplit;
    stored.uiID = current;
    if (current == kNone && count > 0)
    {
        if (!InsertNewCustomSplit(stored))
        {
            return false;
        }
        ViewSession::UpdateCustomSplitID(stored.uiID, GetID());
    }
    else if (current != kNone && count == 0)
    {
        CustomSplitSession::Remove(current);
        ViewSession::UpdateCustomSplitID(kNone, GetID());
        stored.uiID = kNone;
    }
    else if (current != kNone && count > 0)
    {
        CustomSplitSession::Update(stored);
    }
    m_customSplit = stored;
    FillUpToWindowCount();
    // Observers get the split as the caller gave it.
    Notify(IViewObserver::SPLIT_CHANGED, customSplit);
    return true;
}

void CView::RemoveCameraID(unsigned int cameraID)
{
    if (!IsValid())
    {
        return;
    }
    auto found = std::find(m_vecCameraIDs.begin(), m_vecCameraIDs.end(), cameraID);
    if (found == m_vecCameraIDs.end())
    {
        return;
    }
    *found = kNone;
    ViewSession::UpdateCameraIDs(m_vecCameraIDs, GetID());
    Notify(IViewObserver::CAMERAS_CHANGED, NoCustomSplit());
}

int CView::ValidSplitNum(View::SplitType splitType)
{
    switch (splitType)
    {
    case View::SPLIT_1:
        return 1;
    case View::SPLIT_4:
    case View::SPLIT_4_EX:
        return 4;
    case View::SPLIT_6:
    case View::SPLIT_6_EX:
        return 6;
    case View::SPLIT_7_EX:
        return 7;
    case View::SPLIT_8:
        return 8;
    case View::SPLIT_9:
    case View::SPLIT_9_EX:
        return 9;
    case View::SPLIT_12_EX:
        return 12;
    case View::SPLIT_13:
        return 13;
    case View::SPLIT_16:
    case View::SPLIT_16_EX:
        return 16;
    case View::SPLIT_24_EX:
        return 24;
    case View::SPLIT_25:
        return 25;
    case View::SPLIT_32:
        return 32;
    case View::SPLIT_36:
    case View::SPLIT_36_EX:
        return 36;
    case View::SPLIT_48_EX:
        return 48;
    case View::SPLIT_64:
        return 64;
    default:
        return 0;
    }
}

bool CView::CompairCustomSplits(const CustomSplitStruct& left, const CustomSplitStruct& right)
{
    return left.iGridNum == right.iGridNum && left.iRowStretch == right.iRowStretch &&
           left.iColumnStretch == right.iColumnStretch && left.vecGridPositions == right.vecGridPositions;
}

bool CView::RegisterObserver(IViewObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CView::AsyncUnregisterObserver(IViewObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CView::SyncUnregisterObserver(IViewObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CView::AddToNotifyQueue(const IViewObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CView::NotifyObserversEIT, param));
}

void CView::NotifyObserversEIT(const IViewObserver::Param& param)
{
    m_observers.NotifyObservers(&IViewObserver::UpdateViewState, param);
}

bool CView::InsertNewCustomSplit(CustomSplitStruct& customSplit)
{
    static std::mutex idMutex;
    std::lock_guard<std::mutex> lock(idMutex);
    unsigned int maxId = 0;
    // All bits set means none, and the ID after it wraps to 0.
    if (!CustomSplitSession::QueryMaxID(maxId) || maxId + 1 == kNone || maxId + 1 == 0)
    {
        Tamber::Error::SetLastError(0, kErrorNoNewID);
        return false;
    }
    customSplit.uiID = maxId + 1;
    CustomSplitSession::Insert(customSplit);
    return true;
}

std::size_t CView::WindowCount() const
{
    const int windows = m_eSplitType == View::CUSTOM_SPLIT ? m_customSplit.iGridNum : ValidSplitNum(m_eSplitType);
    return windows > 0 ? static_cast<std::size_t>(windows) : 0;
}

void CView::FillUpToWindowCount()
{
    const std::size_t windows = WindowCount();
    if (m_vecCameraIDs.size() < windows)
    {
        m_vecCameraIDs.resize(windows, kNone);
    }
}

void CView::Notify(int kind, const CustomSplitStruct& customSplit)
{
    IViewObserver::Param param;
    param.uiViewID = GetID();
    param.iType = kind;
    param.strName = m_strName;
    param.eSplitType = m_eSplitType;
    param.vecCameraIDs.assign(m_vecCameraIDs.begin(),
                              m_vecCameraIDs.begin() + static_cast<std::ptrdiff_t>(WindowCount()));
    param.customSplit = customSplit;
    AddToNotifyQueue(param);
}
} // namespace tessel
