#pragma once
// The choice among the channels that the add-channel dialog found for one device or one address range.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QList>

#include <memory>

class QSortFilterProxyModel;
class QStandardItemModel;

namespace Ui
{
class ChannListWidget;
}

class CShowChanList : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CShowChanList(QStandardItemModel* model, QWidget* parent);
    ~CShowChanList() override;

    // The source rows chosen, in table order; read after acceptance.
    QList<int> m_listSelectedRows;

public slots:
    void OnOkBtnClicked();
    void OnShowOnlineOnly(int state);

private:
    std::unique_ptr<Ui::ChannListWidget> m_pUi;
    QStandardItemModel* m_pModel;
    QSortFilterProxyModel* m_pProxy;
};
