#include "ui/Kelva/ShowChanList.h"

#include "ui_ChannListWidget.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kOnlineRole = Qt::UserRole + 1;
}

CShowChanList::CShowChanList(QStandardItemModel* model, QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::ChannListWidget>()), m_pModel(model),
      m_pProxy(new QSortFilterProxyModel(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Channel List"));
    SetConfirmBtnText(tr("Add"));
    setFixedSize(530, 560);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterKeyColumn(3);
    m_pProxy->setFilterRole(kOnlineRole);
    m_pUi->m_pChannelTable->setModel(m_pProxy);
    const int widths[] = {50, 250, 250, 100};
    for (int column = 0; column < 4; ++column)
    {
        m_pUi->m_pChannelTable->setColumnWidth(column, widths[column]);
    }
    m_pUi->m_pChenckBoxOnlineOnly->hide();
}

CShowChanList::~CShowChanList()
{
    m_pUi->m_pChannelTable->setModel(nullptr);
}

void CShowChanList::OnOkBtnClicked()
{
    m_listSelectedRows.clear();
    for (int row = 0; row < m_pProxy->rowCount(); ++row)
    {
        const QModelIndex index = m_pProxy->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            continue;
        }
        const QModelIndex source = m_pProxy->mapToSource(index);
        if (source.isValid())
        {
            m_listSelectedRows.append(source.row());
        }
    }
    if (m_listSelectedRows.isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please select channel first!"), nullptr, false, false, false);
        return;
    }
    accept();
}

void CShowChanList::OnShowOnlineOnly(int state)
{
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxy->setFilterFixedString(state == Qt::Checked ? QStringLiteral("1") : QString());
}
