#pragma once

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/ViewDefine.h"
#include "logical/Entity/ViewObserver.h"

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tessel
{
// A saved live-view layout: a window division and the camera of each window (4294967295 for an empty
// one), kept in its row of ViewInfo. Default views (made by the manager) keep their name, division and
// cameras. Used from one thread at a time; changes reach the observers on the notification thread.
// The camera list always holds at least one entry per window, so shorter stored lists read as empty windows.
class CView : public CEntity, private Tamber::CNonThreadSafe
{
public:
    CView(unsigned int id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
          const std::vector<unsigned int>& cameraIDs);
    CView(unsigned int id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
          const std::vector<unsigned int>& cameraIDs, const CustomSplitStruct& customSplit);

    std::string GetName() const;
    bool IsDefaultView() const { return m_eViewType == View::DEFAULT_VIEW; }
    View::SplitType GetSplitType() const { return m_eSplitType; }
    CustomSplitStruct GetCustomSplit() const { return m_customSplit; }
    // The whole camera list.
    ViewStruct ToStruct() const;
    bool IsCameraIn(unsigned int cameraID) const;
    // A user view gives one entry per window. A default view appends every camera of the tree (groups
    // in display order), then one empty entry per window, so the list cuts into whole pages.
    bool GetCameraIDs(std::vector<unsigned int>& cameraIDs) const;

    // The setters refuse an invalid or a default view.
    bool SetName(const std::string& name);
    bool SetSplitType(View::SplitType splitType);
    // One entry per window; entries past the window count become empty.
    bool SetCameraIDs(const std::vector<unsigned int>& cameraIDs);
    // False with error 1 when the table gives no new ID for a new division.
    bool SetCustomSplit(const CustomSplitStruct& customSplit);
    // Empties the first window that shows the camera.
    void RemoveCameraID(unsigned int cameraID);

    // The windows of a built-in division; 0 for the custom split and for unknown values.
    static int ValidSplitNum(View::SplitType splitType);
    // IDs are not compared.
    static bool CompairCustomSplits(const CustomSplitStruct& left, const CustomSplitStruct& right);

    bool RegisterObserver(IViewObserver* observer);
    bool AsyncUnregisterObserver(IViewObserver* observer);
    bool SyncUnregisterObserver(IViewObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const IViewObserver::Param& param);
    // Runs one notification; meant for the notification thread.
    void NotifyObserversEIT(const IViewObserver::Param& param);
    // A view is bound to no device element: nothing to let go of.
    void Invalid() {}

protected:
    ~CView() override;

private:
    friend class CViewManager;

    // Gives the split a new ID and inserts its row; false with error 1 when the table gives no ID. One
    // lock over the largest-ID read and the insert keeps IDs unique across threads.
    static bool InsertNewCustomSplit(CustomSplitStruct& customSplit);

    std::size_t WindowCount() const;
    // Keeps at least one entry per window.
    void FillUpToWindowCount();
    void Notify(int kind, const CustomSplitStruct& customSplit);

    std::string m_strName;
    const View::ViewType m_eViewType;
    View::SplitType m_eSplitType;
    std::vector<unsigned int> m_vecCameraIDs;
    CustomSplitStruct m_customSplit;
    Tamber::CScopedRunnableMethodFactory<CView> m_factory{this};
    CObserverableWrap<IViewObserver> m_observers;
};
} // namespace tessel
