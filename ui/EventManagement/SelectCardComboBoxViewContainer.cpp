#include "ui/EventManagement/SelectCardComboBoxViewContainer.h"

#include "ui/EventManagement/CardPersonModel.h"
#include "ui_SelectCardComboBoxViewContainer.h"

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

namespace ACC
{

CSelectCardComboBoxViewContainer::CSelectCardComboBoxViewContainer(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui_CSelectCardComboBoxViewContainer), m_pCardModel(new CCardPersonModel(this)),
      m_pFilterModel(new QSortFilterProxyModel(this))
{
    m_pUi->setupUi(this);
    setWindowFlags(Qt::Popup);
    m_pFilterModel->setSourceModel(m_pCardModel);
    m_pFilterModel->setFilterKeyColumn(-1);
    m_pUi->treeView->setModel(m_pFilterModel);
    m_pUi->treeView->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pUi->treeView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pUi->treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pUi->treeView, &QAbstractItemView::pressed, this, &CSelectCardComboBoxViewContainer::SignalPressed);
    connect(m_pUi->treeView, &QAbstractItemView::clicked, this, &CSelectCardComboBoxViewContainer::SignalClicked);
    connect(m_pUi->widget, &OxelGUIToolkit::CSearchLineEdit::SignalFilterChanged, this,
            &CSelectCardComboBoxViewContainer::OnFilterChanged);
    connect(m_pUi->widget, &OxelGUIToolkit::CSearchLineEdit::SignalSearch, this,
            &CSelectCardComboBoxViewContainer::OnSearchNext);
    setMinimumHeight(250);
    m_pUi->treeView->setSortingEnabled(true);
    m_pUi->widget->SetMaxLineEditLength(32, this);
}

CSelectCardComboBoxViewContainer::~CSelectCardComboBoxViewContainer() = default;

QSortFilterProxyModel* CSelectCardComboBoxViewContainer::GetModel() const
{
    return m_pFilterModel;
}

QAbstractItemView* CSelectCardComboBoxViewContainer::GetView() const
{
    return m_pUi->treeView;
}

void CSelectCardComboBoxViewContainer::ClearFilterText()
{
    m_pUi->widget->ClearFilterText();
}

void CSelectCardComboBoxViewContainer::OnFilterChanged(const QString& text)
{
    m_pFilterModel->setFilterRegExp(QRegExp(text, Qt::CaseSensitive, QRegExp::RegExp));
    if (m_pFilterModel->rowCount() > 0)
    {
        const QModelIndex first = m_pFilterModel->index(0, 0);
        m_pUi->treeView->setCurrentIndex(first);
        emit SignalCurrentIndexChanged(first);
    }
}

void CSelectCardComboBoxViewContainer::OnSearchNext()
{
    const int shown = m_pFilterModel->rowCount();
    if (shown == 0)
    {
        return;
    }
    const QModelIndex current = m_pUi->treeView->currentIndex();
    int next = (current.isValid() ? current.row() : -1) + 1;
    if (next >= shown)
    {
        next = 0;
    }
    const QModelIndex index = m_pFilterModel->index(next, 0);
    m_pUi->treeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CSelectCardComboBoxViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (combo == nullptr)
    {
        QWidget::mousePressEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    const QPoint inCombo = combo->mapFromGlobal(event->globalPos());
    const QStyle::SubControl hit = combo->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, inCombo, combo);
    const bool onCombo = combo->rect().contains(inCombo);
    if ((combo->isEditable() && hit == QStyle::SC_ComboBoxArrow) ||
        (!combo->isEditable() && onCombo && hit != QStyle::SC_None))
    {
        // Keeps the press from reaching the combo box again and reopening the popup.
        setAttribute(Qt::WA_NoMouseReplay);
    }
    hide();
}

} // namespace ACC
