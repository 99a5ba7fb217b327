#pragma once
// The module registry: every module entry the main window hosts, in list order (plug-in entries, built-in
// management modules, other built-in modules). The registry owns the built-in entries only.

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
class CViewStoregeManager
{
public:
    CViewStoregeManager() = default;
    CViewStoregeManager(const CViewStoregeManager&) = delete;
    CViewStoregeManager& operator=(const CViewStoregeManager&) = delete;
    virtual ~CViewStoregeManager();

    void Init();
    // Builds the user interface of every stored entry but those that build theirs when first shown.
    void InitGui();
    void UnInit();

    // An application plug-in's entry, kept in the operation list; the registry never deletes it.
    void AddOperationAbstractWidget(tessel::IAbstractWidget* widget, const QString& pluginID);

    void GetAllAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllAbstractWidgets(QVector<tessel::IAbstractWidget*>& widgets) const;

private:
    QVector<AbstractWidgetParam> m_operations;
    QVector<AbstractWidgetParam> m_managers; // built-in, owned
    QVector<AbstractWidgetParam> m_others;   // built-in, owned
};
} // namespace Tessel
