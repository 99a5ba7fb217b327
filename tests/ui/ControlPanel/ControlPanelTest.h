#pragma once
// What the control panel tests share: a fresh application folder with its client configuration, the facade, a
// module entry of any name, the view elements made of such entries, and a control panel manager of the test's own
// lists for the frame and its layouts.

#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginAppParam.h"
#include "ui/ControlPanel/ControlPanelManager.h"
#include "ui/ControlPanel/IControlPanelManager.h"
#include "ui/ControlPanel/IControlPanelManagerObserver.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QPixmap>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
inline Vistrel::CClientConfigManager* Config()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

inline CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// A module entry that answers its frame ID and texts; no page.
class CNamedEntry final : public IAbstractWidget
{
public:
    explicit CNamedEntry(QString frameID, QString name = QString(), QString description = QString())
        : m_frameID(std::move(frameID)), m_name(name.isEmpty() ? m_frameID : std::move(name)),
          m_description(std::move(description))
    {
    }
    QString GetFrameID() const override { return m_frameID; }
    QString GetPanelName() const override { return m_name; }
    QString GetPanelDescription() const override { return m_description; }
    QPixmap GetPanelIcon() const override
    {
        QPixmap icon(48, 48);
        icon.fill(QColor(40, 160, 90));
        return icon;
    }
    QString GetTabName() const override { return m_name; }
    QPixmap GetTabIcon() const override { return {}; }
    QString GetMenuName() const override { return m_name; }
    QPixmap GetMenuIcon() const override { return {}; }
    QWidget* GetOperatorView() override { return nullptr; }
    void InitUi() override {}
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return {}; }
    void Close() override {}

private:
    QString m_frameID;
    QString m_name;
    QString m_description;
};

// The view elements the real manager reads: entries of the plug-in "FakePlugin" in the registry's operation list,
// copied into the view-element manager. The registry keeps no entry of them after the set is gone.
class CViewElementSet
{
public:
    explicit CViewElementSet(const QStringList& frameIDs)
    {
        for (const QString& frameID : frameIDs)
        {
            m_entries.push_back(std::make_unique<CNamedEntry>(frameID, frameID + " name", frameID + " description"));
            Registry()->AddOperationAbstractWidget(m_entries.back().get(), "FakePlugin");
        }
        Elements()->Init(Widgets(), {}, {});
    }
    ~CViewElementSet()
    {
        Registry()->UnInit();
        Elements()->Init({}, {}, {});
    }
    CViewElementSet(const CViewElementSet&) = delete;
    CViewElementSet& operator=(const CViewElementSet&) = delete;

    static Tessel::CViewStoregeManager* Registry()
    {
        return OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance();
    }
    static Tessel::CViewElementManager* Elements()
    {
        return OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance();
    }

private:
    static QVector<Tessel::AbstractWidgetParam> Widgets()
    {
        QVector<Tessel::AbstractWidgetParam> widgets;
        Registry()->GetAllAbstractWidgetParams(widgets);
        return widgets;
    }

    std::vector<std::unique_ptr<CNamedEntry>> m_entries;
};

// A control panel manager of the test's own lists: the unfiltered operation tiles, the filtered ones, the
// maintenance tiles. It records the modules it is asked to open and tells its observers when the test says so.
class CListManager final : public Tessel::IControlPanelManager
{
public:
    static Tessel::PanelElementStruct Tile(const QString& frameID, const QString& pluginID = "Plugin")
    {
        return {frameID, pluginID, frameID + " name", frameID + " description", QPixmap()};
    }
    static QVector<Tessel::PanelElementStruct> Tiles(int count, const QString& prefix = "Module")
    {
        QVector<Tessel::PanelElementStruct> tiles;
        for (int index = 0; index < count; ++index)
        {
            tiles.append(Tile(prefix + QString::number(index)));
        }
        return tiles;
    }

    void ShowOperatorView(const QString& frameID, const QString& pluginID) override
    {
        m_opened << frameID + "/" + pluginID;
    }
    QString GetOperationPanelName() const override { return "Operation title"; }
    bool GetOperationPanelElements(QVector<Tessel::PanelElementStruct>& elements) override
    {
        elements = m_operation;
        return true;
    }
    QString GetManagermentPanelName() const override { return "Maintenance title"; }
    bool GetManagermentPanelElements(QVector<Tessel::PanelElementStruct>& elements) override
    {
        elements = m_management;
        return true;
    }
    bool GetPanelElements(ViewType type, QVector<Tessel::PanelElementStruct>& elements) override
    {
        return type == OperationView ? GetOperationPanelElements(elements) : GetManagermentPanelElements(elements);
    }
    bool GetFilterOperatorPanelElement(QVector<Tessel::PanelElementStruct>& elements) override
    {
        elements = m_filtered;
        return true;
    }
    bool RegisterObserver(Tessel::IControlPanelManagerObserver* observer) override
    {
        m_observers.push_back(observer);
        return true;
    }
    bool UnregisterObserver(Tessel::IControlPanelManagerObserver* observer) override
    {
        const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
        if (found == m_observers.end())
        {
            return false;
        }
        m_observers.erase(found);
        return true;
    }

    // The visible operation modules change to these; every observer is told.
    void Filter(const QVector<Tessel::PanelElementStruct>& filtered)
    {
        m_filtered = filtered;
        for (Tessel::IControlPanelManagerObserver* observer :
             std::vector<Tessel::IControlPanelManagerObserver*>(m_observers))
        {
            observer->UpdateControlPanelManagerState({});
        }
    }

    QVector<Tessel::PanelElementStruct> m_operation;
    QVector<Tessel::PanelElementStruct> m_filtered;
    QVector<Tessel::PanelElementStruct> m_management;
    QStringList m_opened;
    std::vector<Tessel::IControlPanelManagerObserver*> m_observers;
};

// A fresh application folder with an empty client configuration and a facade; the supported device kinds and
// the personnel manager as the test sets them, back to defaults afterwards.
class CControlPanelTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        VistrelSim::SetPersonelManager(true, true);
        Config()->LoadConfigXml(QString::fromStdString(PathOf("Setup.xml")));
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void TearDown() override
    {
        delete OxelGUIToolkit::CObjectSingleton<Tessel::CControlPanelManager>::Current();
        if (Facade() != nullptr)
        {
            VistrelSim::ClearSupportAnswers(*Facade());
        }
        delete Facade();
        VistrelSim::SetPersonelManager(true, true);
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }

    // The facade supports exactly these device kinds from now on.
    static void Support(const std::list<tessel::Device::DeviceCategory>& kinds)
    {
        VistrelSim::SupportAnswers answers;
        answers.types = kinds;
        VistrelSim::SetSupportAnswers(*Facade(), answers);
    }
};
} // namespace tessel::test
