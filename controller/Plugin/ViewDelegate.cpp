#include "controller/Plugin/ViewDelegate.h"

#include "logical/Entity/View.h"

namespace tessel
{
CViewDelegate::CViewDelegate(const Tamber::CScopedRefptr<CView>& view) : m_pView(view) {}

CViewDelegate::~CViewDelegate() = default;

unsigned int CViewDelegate::GetID() const
{
    return m_pView->GetID();
}

std::string CViewDelegate::GetName() const
{
    return m_pView->GetName();
}

bool CViewDelegate::IsDefaultView() const
{
    return m_pView->IsDefaultView();
}

View::SplitType CViewDelegate::GetSplitType() const
{
    return m_pView->GetSplitType();
}

bool CViewDelegate::GetCameraIDs(std::vector<unsigned int>& cameraIDs) const
{
    return m_pView->GetCameraIDs(cameraIDs);
}

CustomSplitStruct CViewDelegate::GetCustomSplit() const
{
    return m_pView->GetCustomSplit();
}

ViewStruct CViewDelegate::ToStruct() const
{
    return m_pView->ToStruct();
}

bool CViewDelegate::IsCameraIn(unsigned int cameraID) const
{
    return m_pView->IsCameraIn(cameraID);
}

bool CViewDelegate::SetName(const std::string& name)
{
    return m_pView->SetName(name);
}

bool CViewDelegate::SetSplitType(View::SplitType split)
{
    return m_pView->SetSplitType(split);
}

bool CViewDelegate::SetCameraIDs(const std::vector<unsigned int>& cameraIDs)
{
    return m_pView->SetCameraIDs(cameraIDs);
}

bool CViewDelegate::SetCustomSplit(const CustomSplitStruct& customSplit)
{
    return m_pView->SetCustomSplit(customSplit);
}

bool CViewDelegate::RegisterObserver(IViewObserver* observer)
{
    return m_pView->RegisterObserver(observer);
}

bool CViewDelegate::AsyncUnregisterObserver(IViewObserver* observer)
{
    return m_pView->AsyncUnregisterObserver(observer);
}

bool CViewDelegate::SyncUnregisterObserver(IViewObserver* observer)
{
    return m_pView->SyncUnregisterObserver(observer);
}
} // namespace tessel
