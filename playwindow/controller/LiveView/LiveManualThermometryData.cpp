#include "playwindow/controller/LiveView/LiveManualThermometryData.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>

#include <QtCore/QString>

#include <cstring>

namespace
{
constexpr int kDeviceModule = 1;
constexpr std::size_t kMaxPolygonPoints = sizeof(DAXO_VCA_POLYGON::struPos) / sizeof(DAXO_VCA_POINT);

bool IsZero(float value)
{
    return value >= -0.00001f && value <= 0.00001f;
}

float Rounded(float value)
{
    return QString::number(static_cast<double>(value), 'f', 1).toFloat();
}

// A device-given point count, cut to what the outline holds.
std::size_t PointCount(const DAXO_VCA_POLYGON& polygon)
{
    return std::min<std::size_t>(polygon.dwPointNum, kMaxPolygonPoints);
}

QPoint WindowPoint(const DAXO_VCA_POINT& point, int width, int height)
{
    return QPoint(static_cast<int>(point.fX * static_cast<float>(width)),
                  static_cast<int>(point.fY * static_cast<float>(height)));
}

void RegisterTypes()
{
    static const bool registered = []
    {
        qRegisterMetaType<DAXO_SDK_MANUAL_THERMOMETRY>("DAXO_SDK_MANUAL_THERMOMETRY");
        qRegisterMetaType<QMap<int, CLiveManualThermometryData::LiveManualStruct>>(
            "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
        using Records = std::vector<DAXO_SDK_MANUAL_THERMOMETRY>;
        qRegisterMetaType<Records>("std::vector<DAXO_SDK_MANUAL_THERMOMETRY>");
        qRegisterMetaType<Records>("vector<DAXO_SDK_MANUAL_THERMOMETRY>");
        qRegisterMetaType<Records>("std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>");
        qRegisterMetaType<Records>("vector<tagDAXO_SDK_MANUAL_THERMOMETRY>");
        return true;
    }();
    (void)registered;
}
} // namespace

void RealTemperatrueCallBack(unsigned int /*type*/, void* buffer, unsigned int length, void* user)
{
    if (buffer != nullptr && user != nullptr)
    {
        static_cast<CLiveManualThermometryData*>(user)->GetDataCallBackFromSDK(buffer, length);
    }
}

CLiveManualThermometryData::CLiveManualThermometryData()
{
    RegisterTypes();
}

CLiveManualThermometryData::~CLiveManualThermometryData()
{
    // The library returns once no measurement of the handle runs: none reaches this object afterwards.
    if (m_lRemoteConfigHandle != -1)
    {
        DAXO_StopRemoteConfig(m_lRemoteConfigHandle);
    }
}

bool CLiveManualThermometryData::Failed(bool keep)
{
    const int code = static_cast<int>(DAXO_GetLastError());
    if (keep)
    {
        m_nSDKErrorCode = code;
    }
    Tamber::Error::SetLastError(kDeviceModule, code);
    return false;
}

bool CLiveManualThermometryData::StartCallBack(tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return false;
    }
    if (m_lRemoteConfigHandle != -1)
    {
        DAXO_StopRemoteConfig(m_lRemoteConfigHandle);
        m_lRemoteConfigHandle = -1;
    }
    tagDAXO_MANUALTHERM_COND condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<std::uint32_t>(camera->GetChannelNo());
    m_lRemoteConfigHandle = DAXO_StartRemoteConfig(camera->GetUserID(), DAXO_GET_MANUALTHERM_INFO, &condition,
                                                   sizeof(condition), &RealTemperatrueCallBack, this);
    m_bCallBackState = m_lRemoteConfigHandle >= 0;
    return m_bCallBackState || Failed(true);
}

bool CLiveManualThermometryData::StopCallBack()
{
    if (m_lRemoteConfigHandle == -1)
    {
        return false;
    }
    DAXO_StopRemoteConfig(m_lRemoteConfigHandle);
    m_lRemoteConfigHandle = -1;
    return true;
}

void CLiveManualThermometryData::SetWndSize(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nWndWidth = width;
    m_nWndHeight = height;
}

bool CLiveManualThermometryData::ManualTherData(float x1, float y1, float x2, float y2, int type,
                                                tessel::ICamera* camera)
{
    float width = 0.0f;
    float height = 0.0f;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        width = static_cast<float>(m_nWndWidth);
        height = static_cast<float>(m_nWndHeight);
    }
    if (camera == nullptr || width == 0.0f || height == 0.0f)
    {
        return false;
    }
    std::vector<DAXO_VCA_POINT> points;
    if (type == 3) // an area: its corners clockwise from the first
    {
        points = {
            {x1 / width, y1 / height}, {x2 / width, y1 / height}, {x2 / width, y2 / height}, {x1 / width, y2 / height}};
    }
    else if (type == 2) // a point
    {
        points = {{x1 / width, y1 / height}};
    }
    return SetManualThermometryPoint(camera, points);
}

bool CLiveManualThermometryData::SetManualThermometryPoint(tessel::ICamera* camera, std::vector<DAXO_VCA_POINT> points)
{
    // Two points make neither a point nor an outline; more than ten do not fit the device's outline.
    if (camera == nullptr || m_lRemoteConfigHandle == -1 || points.empty() || points.size() == 2 ||
        points.size() > kMaxPolygonPoints)
    {
        return false;
    }
    DAXO_SDK_MANUAL_THERMOMETRY record{};
    record.dwSize = sizeof(record);
    record.dwChannel = static_cast<std::uint32_t>(camera->GetChannelNo());
    record.struRuleInfo.byEnable = 1;
    if (points.size() == 1)
    {
        record.struRuleInfo.byRuleCalibType = 0;
        record.struRuleInfo.struPointTherm.struPoint = points.front();
    }
    else
    {
        record.struRuleInfo.byRuleCalibType = 1;
        DAXO_VCA_POLYGON& outline = record.struRuleInfo.struRegionTherm.struRegion;
        outline.dwPointNum = static_cast<std::uint32_t>(points.size());
        std::copy(points.begin(), points.end(), outline.struPos);
    }
    std::uint32_t channel = record.dwChannel;
    tagDAXO_STD_CONFIG config{};
    config.lpCondBuffer = &channel;
    config.dwCondSize = sizeof(channel);
    config.lpInBuffer = &record;
    config.dwInSize = sizeof(record);
    return DAXO_SetSTDConfig(camera->GetUserID(), DAXO_SET_MANUALTHERM, &config) || Failed(true);
}

bool CLiveManualThermometryData::DeleteManualTherData(tessel::ICamera* camera, int ruleID)
{
    if (camera == nullptr)
    {
        return false;
    }
    emit SignalManualThermometryCancelID(ruleID);
    tagDAXO_MANUALTHERM_DELETE deletion{};
    deletion.dwSize = sizeof(deletion);
    deletion.dwChannel = static_cast<std::uint32_t>(camera->GetChannelNo());
    deletion.byRuleID = static_cast<std::uint8_t>(ruleID);
    tagDAXO_STD_CONTROL control{};
    control.lpCondBuffer = &deletion;
    control.dwCondSize = sizeof(deletion);
    // The published rules stay: the rule leaves them with the device's next cycle.
    return DAXO_STDControl(camera->GetUserID(), DAXO_DEL_MANUALTHERM_RULE, &control) || Failed(true);
}

bool CLiveManualThermometryData::DeleteAllManualTherData(tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return false;
    }
    std::vector<DAXO_SDK_MANUAL_THERMOMETRY> published;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        published = m_vecThermometryData;
    }
    std::uint32_t channel = static_cast<std::uint32_t>(camera->GetChannelNo());
    for (DAXO_SDK_MANUAL_THERMOMETRY record : published)
    {
        record.struRuleInfo.byEnable = 0;
        record.dwSize = sizeof(record);
        tagDAXO_STD_CONFIG config{};
        config.lpCondBuffer = &channel;
        config.dwCondSize = sizeof(channel);
        config.lpInBuffer = &record;
        config.dwInSize = sizeof(record);
        if (!DAXO_SetSTDConfig(camera->GetUserID(), DAXO_SET_MANUALTHERM, &config))
        {
            return Failed(false);
        }
    }
    return DeleteAllManualTherData();
}

bool CLiveManualThermometryData::DeleteAllManualTherData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecThermometryData.clear();
    return true;
}

bool CLiveManualThermometryData::PointCompare(DAXO_VCA_POINT first, DAXO_VCA_POINT second)
{
    const float dx = first.fX - second.fX;
    const float dy = first.fY - second.fY;
    return dx > -0.00001f && dx < 0.00001f && dy > -0.00001f && dy < 0.00001f;
}

bool CLiveManualThermometryData::RegionCompare(DAXO_VCA_POLYGON first, DAXO_VCA_POLYGON second)
{
    if (first.dwPointNum != second.dwPointNum)
    {
        return false;
    }
    const std::size_t count = PointCount(first);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!PointCompare(first.struPos[i], second.struPos[i]))
        {
            return false;
        }
    }
    return true;
}

ManualThermometryResultStruct CLiveManualThermometryData::GetDataByRegion(const DAXO_SDK_MANUALTHERM_RULE& rule)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ManualThermometryResultStruct result;
    result.dataError = m_bDataError;
    if (result.dataError)
    {
        return result;
    }
    const DAXO_SDK_MANUAL_THERMOMETRY* match = nullptr;
    for (const DAXO_SDK_MANUAL_THERMOMETRY& record : m_vecThermometryData)
    {
        const DAXO_SDK_MANUALTHERM_RULE& published = record.struRuleInfo;
        if ((rule.byRuleCalibType == 1 &&
             RegionCompare(published.struRegionTherm.struRegion, rule.struRegionTherm.struRegion)) ||
            (rule.byRuleCalibType == 0 &&
             PointCompare(published.struPointTherm.struPoint, rule.struPointTherm.struPoint)))
        {
            match = &record;
            break;
        }
    }
    if (match == nullptr)
    {
        return result;
    }
    const DAXO_SDK_MANUALTHERM_RULE& found = match->struRuleInfo;
    const DAXO_SDK_REGION_THERMOMETRY& region = found.struRegionTherm;
    result.unit = match->byThermometryUnit;
    result.calibType = found.byRuleCalibType;
    if (found.byRuleCalibType == 0)
    {
        result.pointTemperature = Rounded(found.struPointTherm.fPointTemperature);
        return result;
    }
    result.value1 = Rounded(region.fMaxTemperature);
    result.value2 = Rounded(region.fMinTemperature);
    result.value3 = Rounded(region.fAverageTemperature);
    if (found.byRuleCalibType == 1)
    {
        result.value4 = Rounded(region.fTemperatureDiff);
    }
    return result;
}

int CLiveManualThermometryData::GetSDKErrorCode() const
{
    return m_nSDKErrorCode;
}

bool CLiveManualThermometryData::GetManualThermalCallBackState() const
{
    return m_bCallBackState;
}

void CLiveManualThermometryData::GetDataCallBackFromSDK(void* buffer, unsigned long length)
{
    QMap<int, LiveManualStruct> rules;
    std::vector<DAXO_SDK_MANUAL_THERMOMETRY> published;
    bool cycleClosed = false;
    bool listChanged = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (buffer == nullptr || length != sizeof(DAXO_SDK_MANUAL_THERMOMETRY))
        {
            m_bDataError = true;
            return;
        }
        m_bDataError = false;
        std::memcpy(&m_stLastData, buffer, sizeof(m_stLastData));
        const DAXO_SDK_MANUAL_THERMOMETRY& record = m_stLastData;
        const DAXO_SDK_MANUALTHERM_RULE& rule = record.struRuleInfo;
        if (rule.byRuleID == 0)
        {
            // The device has no rule: nothing is published, the cycle being received goes on.
            m_vecThermometryData.clear();
            listChanged = true;
        }
        else
        {
            if (rule.byRuleCalibType == 1 || rule.byRuleCalibType == 2)
            {
                const DAXO_VCA_POLYGON& outline = rule.struRegionTherm.struRegion;
                QPolygon points;
                for (std::size_t i = 0; i < PointCount(outline); ++i)
                {
                    if (!IsZero(outline.struPos[i].fX) || !IsZero(outline.struPos[i].fY))
                    {
                        points << WindowPoint(outline.struPos[i], m_nWndWidth, m_nWndHeight);
                    }
                }
                if (!points.isEmpty())
                {
                    m_mapManualRules.insert(rule.byRuleID, LiveManualStruct{record, points});
                }
            }
            else if (rule.byRuleCalibType == 0)
            {
                const DAXO_VCA_POINT& point = rule.struPointTherm.struPoint;
                if (IsZero(point.fX) && IsZero(point.fY))
                {
                    return; // a point rule without a place is no measurement at all
                }
                m_mapManualRules.insert(rule.byRuleID, LiveManualStruct{record, QPolygon() << WindowPoint(
                                                                                    point, m_nWndWidth, m_nWndHeight)});
            }
            m_vecCycleData.push_back(record);
            cycleClosed = record.byDataType == 2;
            if (cycleClosed)
            {
                rules.swap(m_mapManualRules);
                m_vecThermometryData = m_vecCycleData;
                m_vecCycleData.clear();
            }
        }
        listChanged = listChanged || cycleClosed;
        published = m_vecThermometryData;
    }
    if (cycleClosed)
    {
        emit SignalManualThermometryRect(rules);
    }
    if (listChanged)
    {
        emit SignalManualThermometryData(published);
    }
}
