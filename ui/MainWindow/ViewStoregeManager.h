#pragma once
// The module registry (view storage): every module entry the main window hosts, in three lists (plug-in
// entries, built-in management modules, the alarm panel and the control panel). A module is the pair (frame ID,
// plug-in ID); built-in modules have an empty plug-in ID. The registry owns the built-in entries only; plug-in
// entries belong to their plug-ins. GUI thread only.

#include <OxelGUIToolkit/UiSingleton.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace tessel
{
class IAbstractWidget;
}

namespace Tessel
{
struct AbstractWidgetParam
{
    tessel::IAbstractWidget* pWidget = nullptr; // not owned by the record
    QString strPluginID;
};

// Reached through OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance().
class CViewStoregeManager : public OxelGUIToolkit::CUiSingleton<CViewStoregeManager>
{
public:
    CViewStoregeManager(const CViewStoregeManager&) = delete;
    CViewStoregeManager& operator=(const CViewStoregeManager&) = delete;
    virtual ~CViewStoregeManager();

    // Builds the built-in entries and collects the plug-ins' main entries; a second call does nothing.
    void Init();
    // InitUi on every stored entry but those that build theirs when first shown or opened.
    void InitGui();
    // Deletes the built-in entries and empties every list; plug-in entries stay alive.
    void UnInit();

    // The entry of the module, or null. A plug-in's further entry is created on the first look-up and kept; one
    // listed to be built when opened gets its InitUi on the first look-up.
    tessel::IAbstractWidget* GetAbstractWidget(const QString& frameID, const QString& pluginID);

    // When an operation entry's user interface is built.
    enum class BuildUi
    {
        AtStart,     // by InitGui, before the main window
        WhenOpened,  // by the first look-up, as a further entry the plug-in creates on demand
    };
    // An application plug-in's entry for the operation list; the registry never deletes it. Listed, it has its
    // tile, menu item and user switch from the start whenever its page is built.
    void AddOperationAbstractWidget(tessel::IAbstractWidget* widget, const QString& pluginID,
                                    BuildUi build = BuildUi::AtStart);

    // Operation list, manager list, other list, in that order, null entries included.
    void GetAllAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllOperationAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllManagerAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllOtherAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllAbstractWidgets(QVector<tessel::IAbstractWidget*>& widgets) const;

    // Close on every entry, in list order.
    void CloseAllFrame();
    // The work state of every loaded application plug-in with a user interface, in plug-in order.
    void SaveAllFrameWorkState();
    void RestoreAllFrameWorkState();
    void RestorePluginWorkState(const QString& pluginID);

private:
    friend class OxelGUIToolkit::CUiSingleton<CViewStoregeManager>;
    CViewStoregeManager();

    QVector<AbstractWidgetParam> m_operations;
    QVector<AbstractWidgetParam> m_managers; // built-in, owned
    QVector<AbstractWidgetParam> m_others;   // built-in, owned
    // The built-in entries that are widgets: a window they were re-parented to may have deleted them already.
    QHash<const tessel::IAbstractWidget*, QPointer<QObject>> m_widgetEntries;
    // Operation entries listed to be built when first opened, until their first look-up.
    QSet<const tessel::IAbstractWidget*> m_builtWhenOpened;
};
} // namespace Tessel
