#pragma once
// The organisation manager of the UI data controller, handed out by CPublicClientController::GetOrgnizationExManager
// (null when the installation has none).

#include <string>

// One organisation: three texts and two numbers.
struct OrgnizationExStruct
{
    std::string strName;
    std::string strGUID;
    std::string strParentGUID;
    int iID = 0;
    int iParentID = -1;
};

class COrgnizationExManager
{
public:
    // Fills the record with the root organisation; an installation without one leaves the texts empty.
    // false when there is none.
    bool GetRootOrgnization(OrgnizationExStruct& root) const;
};
