#pragma once
// Capability library: the record that describes the person of a face uploaded into a face picture library.
// The library's own element names are not known; StructToXML writes a document of our own form, with the
// record's texts inserted as they are (the caller escapes what must be escaped):
//
//     <FaceAppendData>
//       <bornTime>2000-01-01T00:00:00</bornTime><name>Alice</name><sex>female</sex>
//       <province>13</province><city>05</city><certificateType>ID</certificateType>
//       <certificateNumber>...</certificateNumber>      (only when its given flag is set)
//       <phoneNumber>...</phoneNumber>                  (only when its given flag is set)
//       <PersonInfoExtendList>
//         <PersonInfoExtend><id>1</id><enable>true</enable><name>Dept</name><value>Sales</value></PersonInfoExtend>
//       </PersonInfoExtendList>
//     </FaceAppendData>

#include <cstddef>
#include <string>
#include <vector>

namespace Cravel
{
// One extended person item of a face record.
struct PersonInfoExtendCfg
{
    PersonInfoExtendCfg() = default;
    // The library reads an item from its XML node; from a null node it is a default item (enabled, ID 0, no
    // texts). This stand-in reads no node.
    explicit PersonInfoExtendCfg(std::nullptr_t) {}

    bool bEnable = true;
    int iID = 0; // 1-based
    std::string strName;
    std::string strValue;
};

struct FaceDataRecordCfg
{
    std::string strBornTime;
    std::string strName;
    std::string strSex;
    std::string strProvince;
    std::string strCity;
    std::string strCertificateType;
    std::string strCertificateNumber;
    bool bCertificateNumber = false;
    std::vector<PersonInfoExtendCfg> vecPersonInfoExtend;
    std::string strPhoneNumber;
    bool bPhoneNumber = false;

    static std::string StructToXML(const FaceDataRecordCfg& record);
};
} // namespace Cravel
