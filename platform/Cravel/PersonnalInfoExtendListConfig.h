#pragma once
// Capability library: the person-information extension document of a face comparison alarm. The
// library's own element names are not known; this stand-in reads documents of our own form:
//
//     <PersonInfoExtendList>
//       <PersonInfoExtend><enable>true</enable><name>Dept</name><value>Sales</value></PersonInfoExtend>
//       ...
//     </PersonInfoExtendList>
//
// "true" or "1" enables an entry. A document that does not parse leaves the list empty.

#include <string>
#include <vector>

namespace Cravel
{
struct PersonnalInfoExtend
{
    unsigned char byEnable = 0;
    std::string strName;
    std::string strValue;
};

class PersonnalInfoExtendListConfig
{
public:
    explicit PersonnalInfoExtendListConfig(const std::string& document = std::string());

    // The extended person items the device defines for all its face libraries, and those of one library
    // (CravelSim::SetFaceLibraries). False (error code and the network library's last error set) for an unknown
    // login, a device without such items or one set to refuse; the list is then left as it was.
    static bool GetPersonnalInfoExtendListCfg(PersonnalInfoExtendListConfig& list, unsigned int& error, int loginID);
    static bool GetPersonnalInfoExtendFDCfg(const std::string& libraryID, PersonnalInfoExtendListConfig& list,
                                            unsigned int& error, int loginID);

    void Parse(const std::string& document);
    // In document order.
    const std::vector<PersonnalInfoExtend>& GetList() const { return m_vecList; }

private:
    std::vector<PersonnalInfoExtend> m_vecList;
};
} // namespace Cravel
