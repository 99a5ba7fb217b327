#pragma once
// The dialog in which the operator describes a new frequent-person comparison task: a device, a span of at
// most seven days, the capture interval and the frequency threshold. It validates and hands the input back;
// it creates nothing on the device.

#include <PluginAPI/Device/DeviceDefine.h>

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>
#include <string>

class Ui_CCreatTaskWnd;
class CDeviceCombinationModel;

namespace OxelGUIToolkit
{
class CSortFilterModel;
}
namespace Rekmo
{
struct HFPDCollisionInputData;
}
namespace tessel
{
class IAbstractDevice;
}

class CCreatTaskWnd : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The longest span a task may cover, in seconds.
    static constexpr long long kMaxSpanSeconds = 7LL * 24 * 3600;

    explicit CCreatTaskWnd(QWidget* parent = nullptr);
    ~CCreatTaskWnd() override;

    void GetIPDevice(std::string& guid, tessel::Device::DeviceCategory& category) const;
    void GetCollisionTaskData(Rekmo::HFPDCollisionInputData& data) const;
    const tessel::IAbstractDevice* GetDevice() const { return m_pDevice; }
    Ui_CCreatTaskWnd* GetUi() const { return m_pUi.get(); }

    // Escape and the window's own close end here too, so they forget the device as Cancel does.
    void reject() override;

public slots:
    void OnApplyBtn();
    void OnCancelBtn();

private:
    void Refuse(const QString& text);

    std::unique_ptr<Ui_CCreatTaskWnd> m_pUi;
    CDeviceCombinationModel* m_pDeviceModel = nullptr;
    OxelGUIToolkit::CSortFilterModel* m_pFilter = nullptr;
    const tessel::IAbstractDevice* m_pDevice = nullptr;
    std::string m_strStartTime;
    std::string m_strEndTime;
    int m_iCaptureInterval = 0;
    int m_iSimilarity = 0;
    int m_iThreshold = 0;
    std::string m_strDeviceGUID;
    tessel::Device::DeviceCategory m_deviceCategory = tessel::Device::DeviceCategory(0);
};
