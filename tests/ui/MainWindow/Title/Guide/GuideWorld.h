#pragma once
// Fixture of the set-up guide tests: a fresh application folder (with its settings tables and the backup manager), the
// module registry over the guide test plug-ins the test loads, and a main frame that shows the device management page
// (and the access-control page when asked) as the main window does.

#include "tests/logical/System/SystemTableTest.h"

#include <QtCore/QString>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace Tessel
{
class CBaseDragFrame;
class CResourceMgr;
} // namespace Tessel

namespace tessel::test
{
class CGuideWorld : public CSystemTableTest
{
protected:
    static constexpr char kAccessFrame[] = "AccessControllerFrame";
    static constexpr char kAccessPlugin[] = "AccessControllerPlugin";

    void SetUp() override;
    void TearDown() override;

    // Loads the plug-ins (file names without ".so") and fills the module registry unless told not to.
    void LoadPlugins(const std::vector<std::string>& plugins, bool registry = true);
    // The main frame with the device management tab, then the access-control tab when there is one, the device
    // management tab current unless `accessCurrent`.
    void OpenMainFrame(bool accessTab, bool accessCurrent = false);

    Tessel::CBaseDragFrame* Frame() const { return m_pFrame; }
    QWidget* StackPage() const; // what the frame's page stack shows
    Tessel::CResourceMgr* ResourcePage() const;
    QWidget* AccessPage() const;
    // The journal's names (and arguments) of the calls starting with the prefix, as "name(args)".
    static std::vector<std::string> Calls(const std::string& prefix);
    static std::vector<std::string> ToolTips();
    // The client's interface language from now on (1 Chinese), as its configuration keeps it; 0 again after the test.
    void SetLanguage(int language);
    // The borrowed page's state as the guides leave it: its tab header hidden, its device tree's add-device-type
    // node shown.
    bool TabHeaderHidden() const;
    bool AddNodeShown() const;

private:
    std::unique_ptr<QWidget> m_pWindow;
    Tessel::CBaseDragFrame* m_pFrame = nullptr;
    bool m_bPlugins = false;
    bool m_bLanguage = false;
};
} // namespace tessel::test
