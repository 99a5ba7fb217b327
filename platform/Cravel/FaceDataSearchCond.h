#pragma once
// Capability library: a search of a device's face libraries by person name.

#include <string>

namespace Cravel
{
class FaceDataSearchCond
{
public:
    explicit FaceDataSearchCond(const std::string& description = std::string());
    bool bRes = false;
    std::string strSearchID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0; // 0: all
    std::string strRes1;
    std::string strStartTime; // ISO 8601
    std::string strEndTime;
    std::string strName; // part of the person's name, empty: any
    std::string strRes2;
    std::string strRes3;
    std::string strRes4;
    std::string strRes5;
    std::string strRes6;
    std::string strRes7;
    std::string strRes8;
};

// The answer settings of a face-library search; built and handed on as it is.
class FaceDataSearchResultCfg
{
public:
    explicit FaceDataSearchResultCfg(const std::string& description = std::string());
    std::string strSearchID;
};
} // namespace Cravel
