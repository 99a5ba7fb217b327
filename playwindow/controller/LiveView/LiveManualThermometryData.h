#pragma once
// The manual thermometry rules of a thermal camera's live view: rules drawn by the operator are written to
// the device, deleted from it, and the device's measurements of every rule arrive through a remote
// configuration on the device library's thread; complete cycles are published to the play window.

#include <DaxoSDK/DaxoThermometry.h>

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtGui/QPolygon>

#include <mutex>
#include <vector>

namespace tessel
{
class ICamera;
}

// The values of the published rule that matches a drawn rule.
struct ManualThermometryResultStruct
{
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
    float value4 = 0.0f;
    float pointTemperature = 0.0f;
    int unit = 0;
    int calibType = 0;
    bool dataError = false;
};

class CLiveManualThermometryData : public QObject
{
    Q_OBJECT

public:
    struct LiveManualStruct
    {
        DAXO_SDK_MANUAL_THERMOMETRY data;
        QPolygon points; // the rule's outline or point in window pixels
    };

    CLiveManualThermometryData();
    ~CLiveManualThermometryData() override;

    bool StartCallBack(tessel::ICamera* camera);
    bool StopCallBack();
    void SetWndSize(int width, int height);
    // A drawing in window pixels: type 3 the rectangle (x1, y1)-(x2, y2), type 2 the point (x1, y1).
    bool ManualTherData(float x1, float y1, float x2, float y2, int type, tessel::ICamera* camera);
    // One point, or three to ten points of an outline, as fractions of the picture.
    bool SetManualThermometryPoint(tessel::ICamera* camera, std::vector<DAXO_VCA_POINT> points);
    bool DeleteManualTherData(tessel::ICamera* camera, int ruleID);
    bool DeleteAllManualTherData(tessel::ICamera* camera);
    bool DeleteAllManualTherData();
    ManualThermometryResultStruct GetDataByRegion(const DAXO_SDK_MANUALTHERM_RULE& rule);
    static bool PointCompare(DAXO_VCA_POINT first, DAXO_VCA_POINT second);
    static bool RegionCompare(DAXO_VCA_POLYGON first, DAXO_VCA_POLYGON second);
    int GetSDKErrorCode() const;
    bool GetManualThermalCallBackState() const;
    // One buffer of the remote configuration; called on the device library's thread.
    void GetDataCallBackFromSDK(void* buffer, unsigned long length);

Q_SIGNALS:
    void SignalManualThermometryRect(QMap<int, CLiveManualThermometryData::LiveManualStruct> rules);
    void SignalManualThermometryData(std::vector<DAXO_SDK_MANUAL_THERMOMETRY> records);
    void SignalManualThermometryCancelID(int ruleID);

private:
    // Records the failed device call's code as the thread's last error; `keep` also keeps it here.
    bool Failed(bool keep);

    mutable std::mutex m_mutex; // the device library's thread writes what the GUI thread reads
    DAXO_SDK_MANUAL_THERMOMETRY m_stLastData{};
    std::vector<DAXO_SDK_MANUAL_THERMOMETRY> m_vecThermometryData;
    std::vector<DAXO_SDK_MANUAL_THERMOMETRY> m_vecCycleData;
    long m_lRemoteConfigHandle = -1;
    int m_nWndWidth = 0;
    int m_nWndHeight = 0;
    bool m_bDataError = false;
    QMap<int, LiveManualStruct> m_mapManualRules;
    int m_nSDKErrorCode = 0;
    bool m_bCallBackState = false;
};

// The remote configuration's callback; `user` is the CLiveManualThermometryData.
void RealTemperatrueCallBack(unsigned int type, void* buffer, unsigned int length, void* user);

Q_DECLARE_METATYPE(DAXO_SDK_MANUAL_THERMOMETRY)
Q_DECLARE_METATYPE(CLiveManualThermometryData::LiveManualStruct)
