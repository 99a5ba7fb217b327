#pragma once
// Manual thermometry rules of a thermal camera's live view: the rules the operator places and deletes, and
// the rule lists the device reports back while the callbacks run.
//
// Until the device side of manual thermometry is built here, a rule cannot reach the device: placing or
// deleting one fails with the device library's "not supported" code, and the rule lists are the ones handed
// to DeliverManualThermometryData.

#include <QtCore/QObject>

#include <vector>

struct tagDAXO_SDK_MANUAL_THERMOMETRY;
namespace tessel
{
class ICamera;
}

class CLiveManualThermometryData : public QObject
{
    Q_OBJECT

public:
    static constexpr int kErrorNotSupported = 23;

    explicit CLiveManualThermometryData(QObject* parent = nullptr);
    ~CLiveManualThermometryData() override;

    bool StartCallBack(tessel::ICamera* camera);
    bool StopCallBack();
    bool DeleteAllManualTherData();
    bool GetManualThermalCallBackState() const;

    // The picture size the rule coordinates are divided by.
    void SetWndSize(int iWidth, int iHeight);
    // iType 3 an area (x0, y0)-(x1, y1), 2 a point (x0, y0); in picture pixels.
    bool ManualTherData(float x0, float y0, float x1, float y1, int iType, tessel::ICamera* camera);
    bool DeleteManualTherData(tessel::ICamera* camera, int iRuleID);
    int GetSDKErrorCode() const;

    // A rule list reported for the camera whose callbacks run; passed on by SignalManualThermometryData.
    void DeliverManualThermometryData(const std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& rules);

Q_SIGNALS:
    void SignalManualThermometryData(const std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& rules);

private:
    tessel::ICamera* m_pCamera = nullptr;
    bool m_bCallBack = false;
    int m_iWndWidth = 0;
    int m_iWndHeight = 0;
    int m_nSDKErrorCode = 0;
};
