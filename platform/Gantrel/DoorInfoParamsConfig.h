#pragma once
// Device-access layer: the parameters of one door of an access-control host.

#include <Gantrel/AbstractZeboConfigParams.h>

#include <Tamber/Singleton.h>

#include <string>

namespace gnt
{
// Door number in; the two card texts out (empty when the host keeps none). The other values are the layer's own.
struct DoorConfigParameters
{
    int iDoorNo = 0;
    int iMagneticType = 0;
    int iOpenButtonType = 0;
    int iOpenDuration = 5;
    int iDisabledOpenDuration = 15;
    int iMagneticAlarmTimeout = 30;
    long long llReserved = 0;
    std::string strCardText1;
    std::string strCardText2;
    std::string strText3;
    std::string strText4;
};

class CDoorInfoParamsConfig : public AbstractZeboConfigParams<DoorConfigParameters>,
                              public Tamber::CSingleton<CDoorInfoParamsConfig>
{
    friend class Tamber::CSingleton<CDoorInfoParamsConfig>;

protected:
    void CreateRequestXML() override { m_strRequestXML = details::ConfigRequest("4020", "doorNo", m_stParams.iDoorNo); }

    void FillConfigParams(DoorConfigParameters& params) override
    {
        params.strCardText1 = ParsedValue("specialCardText1");
        params.strCardText2 = ParsedValue("specialCardText2");
    }

    void PrepareParams(const DoorConfigParameters& params) override
    {
        m_strSetHeadXML = details::SetHead("4021");
        m_mapSetValues.clear();
        m_mapSetValues["doorNo"] = {std::to_string(params.iDoorNo), ""};
        m_mapSetValues["specialCardText1"] = {params.strCardText1, ""};
        m_mapSetValues["specialCardText2"] = {params.strCardText2, ""};
    }

private:
    CDoorInfoParamsConfig() = default;
};
} // namespace gnt
