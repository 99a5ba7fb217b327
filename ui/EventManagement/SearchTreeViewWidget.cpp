#include "ui/EventManagement/SearchTreeViewWidget.h"

#include "ui_SearchTreeViewWidget.h"

#include <QtCore/QRegExp>
#include <QtGui/QBrush>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>

namespace ACC
{

CSearchTreeViewWidget::CSearchTreeViewWidget(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui_CSearchTreeViewWidget)
{
    m_pUi->setupUi(this);
    Init();
    connect(m_pUi->lineEdit_, &OxelGUIToolkit::CSearchLineEdit::SignalFilterChanged, this,
            &CSearchTreeViewWidget::OnTextChanged);
    connect(m_pUi->lineEdit_, &OxelGUIToolkit::CSearchLineEdit::SignalSearch, this,
            &CSearchTreeViewWidget::OnSearchBtnClicked);
    connect(m_pUi->treeView_, &OxelGUIToolkit::CTreeView::SignalClicked, this,
            &CSearchTreeViewWidget::OnTreeViewClicked);
    connect(m_pUi->treeView_, &OxelGUIToolkit::CTreeView::SignalClicked, this,
            &CSearchTreeViewWidget::SignalTraverseIndexChanged);
}

CSearchTreeViewWidget::~CSearchTreeViewWidget() = default;

void CSearchTreeViewWidget::Init()
{
    m_pUi->treeView_->header()->hide();
    // The header keeps no section mode before its model has columns: column 0 follows the tree's stretch instead.
    m_pUi->treeView_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pUi->lineEdit_->SetMaxLineEditLength(1024, this);
}

QTreeView* CSearchTreeViewWidget::GetTreeView() const
{
    return m_pUi->treeView_;
}

void CSearchTreeViewWidget::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    m_pUi->treeView_->setCurrentIndex(index);
    const int place = m_matches.indexOf(index);
    if (place >= 0)
    {
        m_iPosition = place;
    }
}

void CSearchTreeViewWidget::OnTextChanged(const QString& /*text*/)
{
    DoFreshTreeView();
}

void CSearchTreeViewWidget::DoFreshTreeView()
{
    m_bFirstMatched = false;
    m_matches.clear();
    m_iPosition = 0;
    auto* model = qobject_cast<QStandardItemModel*>(m_pUi->treeView_->model());
    if (model == nullptr)
    {
        return;
    }
    QModelIndex index = model->index(0, 0);
    if (!index.isValid())
    {
        return;
    }
    const QString text = m_pUi->lineEdit_->GetCurrentFilterText().trimmed();
    while (index.isValid())
    {
        DoMatch(text, model->itemFromIndex(index));
        index = index.sibling(index.row() + 1, 0);
    }
    if (!m_bFirstMatched)
    {
        m_pUi->treeView_->setCurrentIndex(QModelIndex());
        emit SignalTraverseIndexChanged(QModelIndex());
    }
}

void CSearchTreeViewWidget::DoMatch(const QString& text, QStandardItem* item)
{
    if (item == nullptr)
    {
        return;
    }
    const QRegExp pattern(QStringLiteral(".*") + QRegExp::escape(text) + QStringLiteral(".*"), Qt::CaseInsensitive,
                          QRegExp::RegExp);
    const QModelIndex index = item->index();
    if (!text.isEmpty() && pattern.exactMatch(item->data(Qt::DisplayRole).toString()))
    {
        m_matches.append(index);
        if (!m_bFirstMatched)
        {
            emit SignalTraverseIndexChanged(index);
            m_pUi->treeView_->setCurrentIndex(index);
            m_bFirstMatched = true;
        }
        item->setForeground(QBrush(QColor(220, 82, 82, 255)));
    }
    else
    {
        item->setForeground(QBrush(QColor(0, 0, 0, 255)));
    }
    for (int row = 0; row < item->rowCount(); ++row)
    {
        DoMatch(text, item->child(row, 0));
    }
}

void CSearchTreeViewWidget::OnSearchBtnClicked()
{
    if (m_matches.isEmpty())
    {
        if (m_pUi->lineEdit_->GetCurrentFilterText().isEmpty())
        {
            return;
        }
        m_pUi->treeView_->setCurrentIndex(QModelIndex());
        emit SignalTraverseIndexChanged(QModelIndex());
        return;
    }
    ++m_iPosition;
    if (m_iPosition >= m_matches.size())
    {
        m_iPosition = 0;
    }
    const QModelIndex index =
        m_iPosition >= 0 && m_iPosition < m_matches.size() ? QModelIndex(m_matches.at(m_iPosition)) : QModelIndex();
    m_pUi->treeView_->setCurrentIndex(index);
    emit SignalTraverseIndexChanged(index);
}

void CSearchTreeViewWidget::OnTreeViewClicked(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    const int place = m_matches.indexOf(index);
    if (place >= 0)
    {
        m_iPosition = place;
        return;
    }
    auto* model = qobject_cast<QStandardItemModel*>(m_pUi->treeView_->model());
    const QModelIndex next = DFSearchGoodItem(model != nullptr ? model->itemFromIndex(index) : nullptr);
    const int nextPlace = m_matches.indexOf(next);
    if (next.isValid() && nextPlace >= 0)
    {
        m_iPosition = nextPlace - 1;
    }
}

QModelIndex CSearchTreeViewWidget::FirstMatchIn(QStandardItem* item) const
{
    // A row may hold cells of other columns only.
    if (item == nullptr)
    {
        return QModelIndex();
    }
    if (m_matches.contains(item->index()))
    {
        return item->index();
    }
    for (int row = 0; row < item->rowCount(); ++row)
    {
        const QModelIndex found = FirstMatchIn(item->child(row, 0));
        if (found.isValid())
        {
            return found;
        }
    }
    return QModelIndex();
}

QModelIndex CSearchTreeViewWidget::DFSearchGoodItem(QStandardItem* item)
{
    if (item == nullptr || m_matches.isEmpty())
    {
        return QModelIndex();
    }
    const QModelIndex own = FirstMatchIn(item);
    if (own.isValid())
    {
        return own;
    }
    // Past the clicked item's subtree, in tree order: its next sibling, then each ancestor's next sibling.
    auto* model = item->model();
    for (QStandardItem* at = item; at != nullptr; at = at->parent())
    {
        QStandardItem* parent = at->parent();
        const int siblings = parent != nullptr ? parent->rowCount() : model->rowCount();
        for (int row = at->row() + 1; row < siblings; ++row)
        {
            QStandardItem* sibling = parent != nullptr ? parent->child(row, 0) : model->item(row, 0);
            if (sibling == nullptr)
            {
                continue;
            }
            const QModelIndex found = FirstMatchIn(sibling);
            if (found.isValid())
            {
                return found;
            }
        }
    }
    return QModelIndex();
}

} // namespace ACC
