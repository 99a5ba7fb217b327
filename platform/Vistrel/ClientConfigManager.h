#pragma once
// Client configuration of the UI data controller, reached through
// OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance().

namespace Vistrel
{
class CClientConfigManager
{
public:
    // Loading the client XML configuration (Setup.xml) is not built yet: the values come from the setters.
    CClientConfigManager() = default;

    int GetClientLanguage() const;
    void SetClientLanguage(int language);

    int GetVersionType() const;
    void SetVersionType(int versionType);

private:
    int m_language = 0;
    int m_versionType = 0;
};
} // namespace Vistrel
