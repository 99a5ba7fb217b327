#pragma once

#include "controller/DBOperation/IdentifyData.h"

#include <Tamber/Singleton.h>

#include <string>

class TiXmlDocument;

namespace tessel
{
// The client's side of the authentication settings it shares with the server components, through
// Tamber::CSingleton<CAuthenticationManager>::Instance(). GUI thread.
class CAuthenticationManager
{
public:
    // The result of InitIdentifyLib; 0 marks the manager initialised.
    int AuthenticationInit();
    // True when the library was released.
    bool AuthenticationFini();
    bool IsAuthCfgInfoValid();
    // Stores fresh default settings with two new random keys.
    bool SetAuthCfgInfo();
    // Writes the stored settings to an identify file (XML).
    bool ExportAuthCfgInfo(const std::string& path);
    // Reads an identify file and stores it when every rule holds; otherwise the stored settings stay.
    bool ImportAuthCfgInfo(const std::string& path);

    // The keys are written encoded under the upgrade library's default pair, which every installation
    // shares, so a file moves between installations.
    void BuildIdentifyInfoXml(const IdentifyData& data, TiXmlDocument* document);
    void ParseIdentifyInfoXml(TiXmlDocument* document, IdentifyData& data);
    bool CheckParam(const IdentifyData& data);
    // True for an empty text or one of the digits 0 to 9 only.
    bool isDigit(const std::string& text);

private:
    friend class Tamber::CSingleton<CAuthenticationManager>;
    CAuthenticationManager() = default;
    ~CAuthenticationManager() = default;

    bool m_bInitialised = false;
};
} // namespace tessel
