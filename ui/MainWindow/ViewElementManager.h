#pragma once
// The user interface's catalogue of modules, copied once at GUI start-up from the module entries and the
// application plug-ins: the view elements, the order and fixing of the main frame's tabs, and the auxiliary
// screens the plug-ins offer. Reached through OxelGUIToolkit::CUiSingleton<Tessel::CViewElementManager>::Instance().
// GUI thread only.

#include "ui/ControlPanel/IControlPanelManager.h"
#include "ui/MainWindow/ViewElement.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QPixmap>

#include <vector>

namespace OxelGUIToolkit
{
template <class T> class CUiSingleton;
}

namespace tessel
{
class IAbstractWidget;
class IClientAppPluginAPI;
struct PluginAppParam;
} // namespace tessel

namespace Tessel
{
struct AbstractWidgetParam;

// Where a module's tab stands among the main frame's tabs, and whether it may be dragged or closed.
struct TabSortElement
{
    QString strFrameID;
    QString strPluginID;
    bool bFixed = false;
};

// An auxiliary screen an application plug-in offers.
struct AuxiliaryElement
{
    QString strPluginID;
    QString strName;
    QPixmap pixIcon;
};

// Switches for the video-wall and alarm-host plug-ins; both stay shown.
bool IsShowTvWall();
bool IsShowAlarmHostApp();

class CViewElementManager
{
public:
    virtual ~CViewElementManager();
    CViewElementManager(const CViewElementManager&) = delete;
    CViewElementManager& operator=(const CViewElementManager&) = delete;

    // From the view storage's entries and the loaded application plug-ins; after the view storage's Init.
    void Init();
    // The same over given entries and plug-ins (plug-ins and params at the same index). Starts afresh.
    void Init(const QVector<AbstractWidgetParam>& widgets, const std::vector<tessel::IClientAppPluginAPI*>& plugins,
              const std::vector<tessel::PluginAppParam>& params);
    // The lists live until the process ends.
    void UnInit();

    void AddViewElement(const tessel::IAbstractWidget* widget, const QString& pluginID);
    bool HasViewElement(const QString& frameID, const QString& pluginID) const;
    // Null when there is none; valid until the next Init.
    const CViewElement* GetViewElement(const QString& frameID, const QString& pluginID) const;
    // Appends the elements of one panel; false, and the vector untouched, for an unknown type.
    bool GetViewElements(IControlPanelManager::ViewType type, QVector<CViewElement>& elements) const;
    void GetAllViewElements(QVector<CViewElement>& elements) const;
    void GetOperationSortTabs(QVector<TabSortElement>& tabs) const;
    bool IsFixed(const QString& frameID, const QString& pluginID) const;
    void GetAllAuxiliaryElements(QVector<AuxiliaryElement>& elements) const;

private:
    friend class OxelGUIToolkit::CUiSingleton<CViewElementManager>;
    CViewElementManager();

    void InitViewElement(const QVector<AbstractWidgetParam>& widgets);
    void InitSortTabElement(const std::vector<tessel::IClientAppPluginAPI*>& plugins,
                            const std::vector<tessel::PluginAppParam>& params);
    void InitAuxiliaryElement(const std::vector<tessel::IClientAppPluginAPI*>& plugins);

    QVector<CViewElement> m_vecViewElements;
    QVector<TabSortElement> m_vecSortTabs;
    QVector<AuxiliaryElement> m_vecAuxiliaryElements;
};
} // namespace Tessel
