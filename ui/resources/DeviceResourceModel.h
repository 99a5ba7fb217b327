#pragma once
// The device-type tree's model: the device lists of the families' plug-ins shown one after another, and a
// last row "Add Device Type" while some offered family is switched off. The part models belong to the
// plug-ins' device pages; only the add-node model is the tree's own.

#include <OxelGUIToolkit/Combination_Model.h>

#include <QtCore/QList>
#include <QtGui/QIcon>

#include <memory>
#include <string>

class QStandardItemModel;

class CDeviceResourceModel : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    enum enumServerItemType
    {
        ADD_DEVICE_TYPE = 0,
        NORV_DEVICE = 1,
        QUELT_DEVICE = 2,
        STREAM_MEDIA_SERVER = 3,
        TRANSPORT_THIRD_PARTY_DEVICE = 4,
        CALVOR_DEVICE = 5,
        UPGRADE_SERVER = 6,
    };

    // The add node's marker value under role 257.
    static constexpr int kAddNodeMarker = 0;

    explicit CDeviceResourceModel(QObject* parent = nullptr);
    ~CDeviceResourceModel() override;

    // Attaches the families switched on since the last refresh and decides whether the add node ends the tree.
    void ReFreshDeviceTypeNode();
    void ShowAddDeviceTypeNode(bool show);
    // The family behind a node of this model (enumServerItemType); -1 for the add node and anything else.
    int GetItemTypeByIndex(const QModelIndex& index) const;
    QModelIndex GetSourceIndex(const QModelIndex& index) const;
    static QIcon GetGroupIcon(enumServerItemType type);

    // The first family of `order` (enumServerItemType values) whose device manager exists and reports the
    // plug-in's name, byte for byte; -1 when none does.
    static int FindPluginFamily(const std::string& pluginName, const QList<int>& order);
    // Whether the client runs in language 1, in which the alarm-panel family is never offered.
    static bool IsCalvorLanguage();

private:
    void AttachAddNode();
    void DetachAddNode();

    bool m_bShowAddNode = true;
    std::unique_ptr<QStandardItemModel> m_pAddNodeModel;
    QAbstractItemModel* m_pNorvModel = nullptr;
    QAbstractItemModel* m_pQueltModel = nullptr;
    QAbstractItemModel* m_pStreamMediaModel = nullptr;
    QAbstractItemModel* m_pTransportModel = nullptr;
    QAbstractItemModel* m_pCalvorModel = nullptr;
    QAbstractItemModel* m_pUpgradeServerModel = nullptr;
};
