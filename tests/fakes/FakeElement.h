#pragma once

#include <PluginAPI/Device/AbstractNorvDeviceElement.h>

#include <memory>
#include <string>

namespace tessel::test
{
// The data of one fake element, shared by all its copies. Record is the element's device-layer record:
// the head of device properties (plug-in ID, device ID, names ...) followed by the element's own fields.
template <class Record> struct FakeElementData
{
    Record stRecord;
    // The device properties that the head does not carry.
    bool bMultiStreamProto = false;
    unsigned char bySupport2 = 0;
    std::string strSoftwareVersion;
};

// Answers the queries every element has from the shared data; Data derives from FakeElementData.
template <class I, class Data> class CFakeElementT : public I
{
public:
    explicit CFakeElementT(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

    const std::shared_ptr<Data>& GetData() const { return m_data; }

    std::string GetPluginID() const override { return m_data->stRecord.strPluginID; }
    unsigned int GetDeviceID() const override { return m_data->stRecord.uiDeviceID; }
    int GetUserID() const override { return m_data->stRecord.iUserID; }
    std::string GetDeviceName() const override { return m_data->stRecord.strDeviceName; }
    Device::DeviceCategory GetDeviceCategoty() const override { return m_data->stRecord.eDeviceCategory; }
    int GetCompanyType() const override { return m_data->stRecord.iCompanyType; }
    LoginParam GetLoginParam() const override { return m_data->stRecord.stLoginParam; }
    int GetDeviceType() const override { return m_data->stRecord.iDeviceType; }
    unsigned char GetCharEncodeType() const override { return m_data->stRecord.byCharEncodeType; }
    std::string GetSN() const override { return m_data->stRecord.strSN; }
    std::string GetIPAddress() const override { return m_data->stRecord.strIPAddress; }
    unsigned short GetPort() const override { return m_data->stRecord.usPort; }
    int GetStartAChanNo() const override { return m_data->stRecord.iStartAChanNo; }
    bool GetMultiStreamProto() const override { return m_data->bMultiStreamProto; }
    unsigned char GetSupport2() const override { return m_data->bySupport2; }
    std::string GetSoftwareVersion() const override { return m_data->strSoftwareVersion; }
    std::string GetDeviceGUID() const override { return m_data->stRecord.strDeviceGUID; }

protected:
    std::shared_ptr<Data> m_data;
};
} // namespace tessel::test
