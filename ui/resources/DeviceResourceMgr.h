#pragma once
// The device-type tree of the device management page: one node per device family the manager plug-ins provide
// and the client has switched on, then "Add Device Type" while an offered family is still off. The family's
// description is written into the label under the tree.

#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtWidgets/QFrame>

#include <memory>

class CDeviceResourceModel;
class QItemSelection;
class QShowEvent;

namespace Ui
{
class CDeviceResourceMgr;
}

class CDeviceResourceMgr : public QFrame
{
    Q_OBJECT

public:
    explicit CDeviceResourceMgr(QWidget* parent = nullptr);
    ~CDeviceResourceMgr() override;

    // Makes the first node current (after the add-device-type dialog closed).
    void SelectRootNode();
    // Text and tool tip of the description under the tree.
    void SetLableInfo(QString text);
    void SetLableInfoToolTip(const QString& text);

    // The family of a node of the tree's model (CDeviceResourceModel::enumServerItemType), -1 for anything else.
    int GetItemTypeByIndex(const QModelIndex& index);
    void ShowAddDeviceTypeNode(bool show);
    void ReFreshDeviceTypeNode();

    CDeviceResourceModel* GetModel() const { return m_pModel; }

signals:
    // The chosen node, an index of the tree's model.
    void SignalShowDeviceFram(const QModelIndex* index);

public slots:
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CDeviceResourceMgr> m_pUi;
    CDeviceResourceModel* m_pModel = nullptr;
    bool m_bFirstShown = false;
};
