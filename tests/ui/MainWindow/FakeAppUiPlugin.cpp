// An application plug-in with a user-interface object, for the module registry's tests; built several times
// with different FAKE_* definitions. Its module entries and view report every call to the test executable.
//   FAKE_PLUGIN_ID   the plug-in's name
//   FAKE_UI          0: no user-interface object
//   FAKE_MAIN_FRAME  frame ID of the main entry; "" gives no main entry
//   FAKE_FURTHER     the frame IDs CreateWidget answers, separated by ','
//   FAKE_AUXILIARY   the auxiliary screen's name

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "tests/ui/MainWindow/AppPluginStub.h"
#include "ui/MainWindow/AbstractWidget.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>
#include <vector>

extern "C" void FakeAppUiRecord(const char* pluginId, const char* call);

namespace
{
void Record(const std::string& call)
{
    FakeAppUiRecord(FAKE_PLUGIN_ID, call.c_str());
}

class CFakeEntry final : public tessel::IAbstractWidget
{
public:
    explicit CFakeEntry(QString frameID) : m_frameID(std::move(frameID)) {}
    ~CFakeEntry() override
    {
        delete m_pPage.data();
        Record("Deleted:" + m_frameID.toStdString());
    }
    CFakeEntry(const CFakeEntry&) = delete;
    CFakeEntry& operator=(const CFakeEntry&) = delete;

    QString GetFrameID() const override { return m_frameID; }
    QString GetPanelName() const override { return m_frameID; }
    QString GetPanelDescription() const override { return {}; }
    QPixmap GetPanelIcon() const override { return {}; }
    QString GetTabName() const override { return m_frameID; }
    QPixmap GetTabIcon() const override { return {}; }
    QString GetMenuName() const override { return m_frameID; }
    QPixmap GetMenuIcon() const override { return {}; }
    QWidget* GetOperatorView() override
    {
        if (m_pPage.isNull())
        {
            m_pPage = new QFrame();
        }
        return m_pPage.data();
    }
    void InitUi() override { Record("InitUi:" + m_frameID.toStdString()); }
    bool ShowView() override
    {
        Record("ShowView:" + m_frameID.toStdString());
        return true;
    }
    void HideView() override { Record("HideView:" + m_frameID.toStdString()); }
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return {}; }
    void Close() override { Record("Close:" + m_frameID.toStdString()); }

private:
    QString m_frameID;
    QPointer<QFrame> m_pPage;
};

class CFakeAppUi final : public tessel::IAbstractAppUI
{
public:
    CFakeAppUi()
    {
        if (!QString(FAKE_MAIN_FRAME).isEmpty())
        {
            m_main = std::make_unique<CFakeEntry>(FAKE_MAIN_FRAME);
        }
    }

    tessel::IAbstractWidget* GetWidget() override { return m_main.get(); }
    tessel::IAbstractWidget* CreateWidget(const std::string& frameID) override
    {
        Record("CreateWidget:" + frameID);
        const QString id = QString::fromStdString(frameID);
        const QString further = FAKE_FURTHER;
        // "X," also answers an empty frame ID: the plug-in's additional view.
        if (further.isEmpty() || !further.split(',').contains(id))
        {
            return nullptr;
        }
        m_further.push_back(std::make_unique<CFakeEntry>(id));
        return m_further.back().get();
    }
    QString GetAuxiliaryName() override { return FAKE_AUXILIARY; }
    QPixmap GetAuxiliaryIcon() override { return {}; }
    void RestoreWorkState() override { Record("RestoreWorkState"); }
    void SaveWorkState() override { Record("SaveWorkState"); }

private:
    std::unique_ptr<CFakeEntry> m_main;
    std::vector<std::unique_ptr<CFakeEntry>> m_further;
};
} // namespace

class CFakeAppUiPlugin : public QObject, public tessel::test::CAppPluginStub
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSEL_CLIENT_APP_PLUGIN_IID)
    Q_INTERFACES(tessel::IClientAppPluginAPI)
public:
    std::string GetPluginID() const override { return FAKE_PLUGIN_ID; }
    // The entries die with the view, as a plug-in's own entries do when it is unloaded.
    void Uninit() override { m_view.reset(); }
    tessel::IAbstractAppUI* GetModuleProvider() override { return FAKE_UI ? m_view.get() : nullptr; }

private:
    std::unique_ptr<CFakeAppUi> m_view = std::make_unique<CFakeAppUi>();
};

#include "FakeAppUiPlugin.moc"
