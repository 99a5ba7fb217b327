#include "playwindow/controller/LiveView/LiveManualThermometryData.h"

#include "controller/Plugin/ICamera.h"

#include <Journal/Journal.h>

CLiveManualThermometryData::CLiveManualThermometryData(QObject* parent) : QObject(parent) {}

CLiveManualThermometryData::~CLiveManualThermometryData() = default;

bool CLiveManualThermometryData::StartCallBack(tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return false;
    }
    Journal::Record("CLiveManualThermometryData::StartCallBack", camera->GetCameraID());
    m_pCamera = camera;
    m_bCallBack = true;
    return true;
}

bool CLiveManualThermometryData::StopCallBack()
{
    Journal::Record("CLiveManualThermometryData::StopCallBack");
    m_bCallBack = false;
    m_pCamera = nullptr;
    return true;
}

bool CLiveManualThermometryData::DeleteAllManualTherData()
{
    Journal::Record("CLiveManualThermometryData::DeleteAllManualTherData");
    return true;
}

bool CLiveManualThermometryData::GetManualThermalCallBackState() const
{
    return m_bCallBack;
}

void CLiveManualThermometryData::SetWndSize(int iWidth, int iHeight)
{
    m_iWndWidth = iWidth;
    m_iWndHeight = iHeight;
}

bool CLiveManualThermometryData::ManualTherData(float x0, float y0, float x1, float y1, int iType,
                                                tessel::ICamera* camera)
{
    if (camera == nullptr || m_iWndWidth == 0 || m_iWndHeight == 0 || (iType != 2 && iType != 3))
    {
        return false;
    }
    const float w = static_cast<float>(m_iWndWidth);
    const float h = static_cast<float>(m_iWndHeight);
    if (iType == 3)
    {
        Journal::Record("CLiveManualThermometryData::ManualTherData", camera->GetCameraID(), iType, x0 / w, y0 / h,
                        x1 / w, y0 / h, x1 / w, y1 / h, x0 / w, y1 / h);
    }
    else
    {
        Journal::Record("CLiveManualThermometryData::ManualTherData", camera->GetCameraID(), iType, x0 / w, y0 / h);
    }
    // No device call places the rule yet.
    m_nSDKErrorCode = kErrorNotSupported;
    return false;
}

bool CLiveManualThermometryData::DeleteManualTherData(tessel::ICamera* camera, int iRuleID)
{
    if (camera == nullptr)
    {
        return false;
    }
    Journal::Record("CLiveManualThermometryData::DeleteManualTherData", camera->GetCameraID(), iRuleID);
    m_nSDKErrorCode = kErrorNotSupported;
    return false;
}

int CLiveManualThermometryData::GetSDKErrorCode() const
{
    return m_nSDKErrorCode;
}

void CLiveManualThermometryData::DeliverManualThermometryData(const std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& rules)
{
    if (m_bCallBack)
    {
        emit SignalManualThermometryData(rules);
    }
}
