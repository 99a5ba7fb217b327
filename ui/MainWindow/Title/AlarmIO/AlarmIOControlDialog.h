#pragma once
// The alarm output control dialog "I/O Control": every alarm output of the maker's encoding devices with its
// state, switched by a click on its Operation cell, and a device filter. Kept and shown modeless by Show; the
// table is rebuilt on every showing and filter change.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QModelIndex>

class CAlarmControlModel;
class QSortFilterProxyModel;
class Ui_AlarmIOControlDialog;

namespace OxelGUIToolkit
{
class CComboBoxModel;
}

namespace Vistrel
{
class CINorvDeviceManagerModel;
}

class CAlarmIOControlDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAlarmIOControlDialog(QWidget* parent);
    ~CAlarmIOControlDialog() override;

    void Show();
    void Init();
    void UpdateKeyNum();

public slots:
    void OnClickAction(const QModelIndex& index);
    void OnFilterChanged(int index);
    void OnCloseBtnClicked();
    void OnAboutToUnintPlugin();

private:
    QSortFilterProxyModel* m_pProxy = nullptr;
    CAlarmControlModel* m_pModel = nullptr;
    Ui_AlarmIOControlDialog* m_pUi;
    OxelGUIToolkit::CComboBoxModel* m_pComboModel = nullptr;
    Vistrel::CINorvDeviceManagerModel* m_pDeviceListModel = nullptr;
};
