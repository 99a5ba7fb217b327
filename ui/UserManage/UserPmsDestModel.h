#pragma once
// The right permission tree: the resources the type chosen on the left applies to. Check and enabled states
// come from the left tree's model, the control model; each row carries the key of its grant.

#include <PluginAPI/System/Permission.h>

#include <OxelGUIToolkit/StandardItemModel.h>

#include <string>

class CUserPmsModel;
class QTreeView;

namespace OxelGUIToolkit
{
class CStandardItem;
}

class CUserPmsDestModel : public OxelGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    CUserPmsDestModel(QTreeView* view, bool editable);

    void SetControlModel(CUserPmsModel* control);
    void ReLoadStreams(tessel::Permission::Type type);
    void ReLoadDevices(tessel::Permission::Type type);
    void ReloadAccessCtroller();
    void ReloadAlarmHostCtroller();
    void ReLoadOthers();

public slots:
    void OnUiSelectChanged(tessel::Permission::Type type);

private:
    OxelGUIToolkit::CStandardItem* MakeRow(const QString& text, tessel::Permission::Type type, int iParam,
                                           const std::string& sParam, const std::string& guid) const;
    void ReloadSubPermissions(tessel::Permission::Type type, int last);

    bool m_bEditable = false;
    CUserPmsModel* m_pControl = nullptr;
};
