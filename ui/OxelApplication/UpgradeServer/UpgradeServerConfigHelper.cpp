/*
 * Reads and writes two values in the upgrade server's XML file and remembers them in static
 * members. Each access loads the document anew; ChangePort edits the port element and saves, while
 * GetQueltAddr reads the file only until it has found an address.
 */
#include "ui/OxelApplication/UpgradeServer/UpgradeServerConfigHelper.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/GenericDS.h>
#include <Tamber/Log.h>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "UpgradeServerConfigHelper";
const char kConfigFile[] = "ServerConfg.xml";
const char kPortElement[] = "WebSocketPort";
const char kAddressElement[] = "QueltAddr";

// Logs the failure itself, so callers just return.
bool Load(OxelGUIToolkit::CGenericDS& document, const QString& path)
{
    if (document.LoadXML(path))
    {
        return true;
    }
    TLOG_ERROR(kLogCategory, "Failed to load server config file.");
    return false;
}
} // namespace

unsigned short CUpgradeServerConfigHelper::uWebSocketPort = 0;
std::string CUpgradeServerConfigHelper::m_strQueltAddr;

void CUpgradeServerConfigHelper::ChangePort(unsigned short port)
{
    const QString path = OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kConfigFile));
    OxelGUIToolkit::CGenericDS document;
    if (!Load(document, path))
    {
        return;
    }
    bool bSet = false;
    for (int i = 0; i < document.GetChildrenCount() && !bSet; ++i)
    {
        OxelGUIToolkit::CGenericDS child = document.GetChild(i);
        // The name is tested first, so SetValue touches only a matching child. The loop ends at
        // the first successful set; if SetValue fails, the search goes on.
        bSet = child.GetName() == QLatin1String(kPortElement) && child.SetValue(QString::number(port));
    }
    if (!document.SaveXML(path))
    {
        TLOG_ERROR(kLogCategory, "Failed to save server config file.");
        return;
    }
    // A file without the element does not carry the port, so it is not the port in use.
    if (bSet)
    {
        // Taken over only after the save, so GetPort keeps the earlier port when saving fails.
        uWebSocketPort = port;
    }
}

unsigned short CUpgradeServerConfigHelper::GetPort()
{
    return uWebSocketPort;
}

std::string CUpgradeServerConfigHelper::GetQueltAddr()
{
    if (!m_strQueltAddr.empty())
    {
        return m_strQueltAddr;
    }
    OxelGUIToolkit::CGenericDS document;
    if (!Load(document, OxelGUIToolkit::GetTargetPathFile(QString::fromLatin1(kConfigFile))))
    {
        return std::string();
    }
    // Runs through all children without stopping, so a later address element replaces an earlier
    // one.
    for (int i = 0; i < document.GetChildrenCount(); ++i)
    {
        const OxelGUIToolkit::CGenericDS child = document.GetChild(i);
        if (child.GetName() == QLatin1String(kAddressElement))
        {
            m_strQueltAddr = child.GetValue().toUtf8().toStdString();
        }
    }
    return m_strQueltAddr;
}
} // namespace Tessel
