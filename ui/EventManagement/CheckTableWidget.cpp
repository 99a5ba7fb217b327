/*
 * Enforces the limit on checked rows from two sides. OnModelDataChanged answers edits of single
 * rows by unchecking what exceeds the limit, and OnHeadClicked sets the rows in one go from the
 * header box. Both are connected in SetMaxCheckedNum, so a table without a limit runs neither.
 */
#include "ui/EventManagement/CheckTableWidget.h"

#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

namespace
{
constexpr int kLimitRole = Qt::UserRole + 1;
constexpr int kNoLimit = -1;
} // namespace

CCheckTableWidget::CCheckTableWidget(QWidget* parent) : OxelGUIToolkit::CTableWidget(parent)
{
    SetColumnCount(1);
    SetHeaderCheckable(0, true);
    SetHeaderCheckState(0, false);
    m_nMaxCheckedNum = kNoLimit;
}

CCheckTableWidget::~CCheckTableWidget() = default;

void CCheckTableWidget::ClearCheckState()
{
    for (int row = 0; row < TopLevelItemCount(); ++row)
    {
        SetCheckState(row, 0, false);
    }
}

void CCheckTableWidget::SetMaxCheckedNum(int max)
{
    if (max == m_nMaxCheckedNum)
    {
        return;
    }
    m_nMaxCheckedNum = max;
    auto* header = qobject_cast<OxelGUIToolkit::CHeaderView*>(horizontalHeader());
    if (header == nullptr)
    {
        return;
    }
    header->SetAutoChangeCheckbox(false);
    header->setSectionsClickable(true);
    // Dropping the earlier connection first keeps one per slot when the limit changes; a second
    // one would run the slot twice for a click.
    disconnect(header, &OxelGUIToolkit::CHeaderView::SignalHeadClicked, this, &CCheckTableWidget::OnHeadClicked);
    connect(header, &OxelGUIToolkit::CHeaderView::SignalHeadClicked, this, &CCheckTableWidget::OnHeadClicked);
    if (header->model() != nullptr)
    {
        header->model()->setHeaderData(0, Qt::Horizontal, max, kLimitRole);
    }
    if (model() != nullptr)
    {
        disconnect(model(), &QAbstractItemModel::dataChanged, this, &CCheckTableWidget::OnModelDataChanged);
        connect(model(), &QAbstractItemModel::dataChanged, this, &CCheckTableWidget::OnModelDataChanged);
    }
}

void CCheckTableWidget::OnModelDataChanged(const QModelIndex& /*topLeft*/, const QModelIndex& /*bottomRight*/)
{
    const int rows = TopLevelItemCount();
    int checked = 0;
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex index = GetIndex(row, 0);
        if (!index.isValid() || !index.data(Qt::CheckStateRole).toBool())
        {
            continue;
        }
        // Rows are kept from the top, not by order of checking: with a limit of 2 and rows 1 and 2
        // checked, checking row 0 unchecks row 2. The row taken back still counts, so checked ends
        // at 3 and the notice below appears.
        if (checked >= m_nMaxCheckedNum)
        {
            SetCheckState(row, 0, false);
        }
        ++checked;
    }
    if (checked > m_nMaxCheckedNum)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Reach maximum number %1.").arg(m_nMaxCheckedNum), this, false, false, false);
    }
}

void CCheckTableWidget::OnHeadClicked(Qt::CheckState state)
{
    if (state == Qt::PartiallyChecked)
    {
        return;
    }
    const int rows = TopLevelItemCount();
    int checked = 0;
    for (int row = 0; row < rows; ++row)
    {
        // With a limit of 2 and five rows, a checked header checks rows 0 and 1 and unchecks the
        // others.
        if (state == Qt::Checked && checked < m_nMaxCheckedNum)
        {
            SetCheckState(row, 0, true);
            ++checked;
        }
        else
        {
            SetCheckState(row, 0, false);
        }
    }
}
