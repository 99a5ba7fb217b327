#include "ui/EventManagement/EventConfigPlaceholder.h"

CEventConfigPlaceholder::CEventConfigPlaceholder(Ui::CEventManagement& form, QWidget* frame)
    : CBaseEventConfig(form, frame)
{
}

CEventConfigPlaceholder::~CEventConfigPlaceholder() = default;

bool CEventConfigPlaceholder::Load(unsigned int /*resourceID*/)
{
    return false;
}

bool CEventConfigPlaceholder::IsChanged()
{
    return false;
}

bool CEventConfigPlaceholder::Save()
{
    return false;
}

bool CEventConfigPlaceholder::CheckInputValid() const
{
    // Nothing is entered, so nothing is invalid.
    return true;
}

void CEventConfigPlaceholder::Update() {}

void CEventConfigPlaceholder::Clear() {}

void CEventConfigPlaceholder::Restore() {}

void CEventConfigPlaceholder::SetConfigable(bool configable)
{
    m_bConfigable = configable;
}

void CEventConfigPlaceholder::OnBtnSave() {}

void CEventConfigPlaceholder::OnCopyto() {}

void CEventConfigPlaceholder::GetRemoteParameters() {}

void CEventConfigPlaceholder::SaveRemoteParameters() {}

bool CEventConfigPlaceholder::SaveDVRRemoteParameters(const ParameterStruct& /*target*/)
{
    return false;
}
