#include "ui/Kelva/ShowChanList.h"

#include "ui_ChannListWidget.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace
{
constexpr int kOnlineRole = Qt::UserRole + 1;
// The header box's margins on both sides.
constexpr int kBoxMargins = 8;

bool AllChecked(const QStandardItemModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        if (model.index(row, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            return false;
        }
    }
    return model.rowCount() > 0;
}
} // namespace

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
    // The header's box tells the rows as they are now: left ticked from an earlier list, it showed rows listed
    // afresh, all unticked, as all chosen.
    if (m_pModel != nullptr)
    {
        m_pModel->setHeaderData(0, Qt::Horizontal, AllChecked(*m_pModel) ? Qt::Checked : Qt::Unchecked,
                                Qt::CheckStateRole);
    }
    m_pUi->m_pChannelTable->setModel(m_pProxy);
    // Each column's own width, or what its header needs where that is more; the first header also carries its
    // box, beside which "Index" showed as "Ind".
    const int widths[] = {50, 250, 250, 100};
    QHeaderView* header = m_pUi->m_pChannelTable->header();
    const int box = header->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, header) + kBoxMargins;
    for (int column = 0; column < 4; ++column)
    {
        const int needed = header->sectionSizeHint(column) + (column == 0 ? box : 0);
        m_pUi->m_pChannelTable->setColumnWidth(column, std::max(widths[column], needed));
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
