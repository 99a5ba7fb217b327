#include "ui/EventManagement/SelectCardComboBox.h"

#include "ui/EventManagement/SelectCardComboBoxViewContainer.h"

#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

namespace ACC
{
namespace
{
constexpr int kCardNoRole = 1356;
constexpr int kHolderNameRole = 1359;
// The popup's own minimum; its fixed size replaces it once shown.
constexpr int kPopupMinimumHeight = 250;
} // namespace

CSelectCardComboBox::CSelectCardComboBox(QWidget* parent, int kind)
    : OxelGUIToolkit::CComboBox(parent), m_pPopup(new CSelectCardComboBoxViewContainer(this)), m_iKind(kind)
{
    setEditable(true);
    connect(m_pPopup, &CSelectCardComboBoxViewContainer::SignalClicked, this, &CSelectCardComboBox::OnSetCurrentIndex);
    SetType(kind);
}

void CSelectCardComboBox::SetType(int kind)
{
    m_iKind = kind;
    auto* edit = new OxelGUIToolkit::CValidateLineEdit(this);
    if (kind == 0)
    {
        edit->SetRegExp(QRegExp(QStringLiteral("[^0-9xX]"), Qt::CaseSensitive, QRegExp::RegExp),
                        tr("Only numbers and X are accepted."));
        setToolTip(tr("Only numbers and X are accepted."));
    }
    else
    {
        edit->SetValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    }
    edit->setMaxLength(32);
    setLineEdit(edit);
}

void CSelectCardComboBox::SetViewSize(int width, int height)
{
    m_iPopupWidth = width;
    m_iPopupHeight = height;
}

void CSelectCardComboBox::showPopup()
{
    const QRect available = QApplication::desktop()->availableGeometry(this);
    const QPoint below = mapToGlobal(QPoint(0, height() - 2));
    QAbstractItemView* view = m_pPopup->GetView();
    QSortFilterProxyModel* rows = m_pPopup->GetModel();

    const int w = qMin(width(), available.width());
    int h = m_iPopupHeight;
    if (h == -1)
    {
        h = qMin(maxVisibleItems(), rows->rowCount()) * view->sizeHintForRow(0) + 6;
        if (view->horizontalScrollBar()->isVisible())
        {
            h += view->horizontalScrollBar()->sizeHint().height();
        }
    }
    h = qMax(h, kPopupMinimumHeight);

    int x = below.x();
    if (below.x() + w > available.right() + 1)
    {
        x = available.right() + 1 - w;
    }
    x = qMax(x, available.left());

    int y = below.y();
    const int roomBelow = available.bottom() - below.y();
    if (h > roomBelow)
    {
        const int top = mapToGlobal(QPoint(0, 0)).y();
        const int roomAbove = top - available.top();
        h = qMin(h, qMax(roomAbove, roomBelow));
        if (roomAbove > roomBelow)
        {
            y = top - h;
        }
    }

    view->setFixedWidth(w);
    m_pPopup->setGeometry(x, y, w, h);
    m_pPopup->setFixedSize(w, h);
    if (m_pPopup->layout() != nullptr)
    {
        m_pPopup->layout()->activate();
    }
    if (!m_pPopup->isVisible())
    {
        m_pPopup->show();
        m_pPopup->activateWindow();
        m_pPopup->update();
    }

    const QString current = currentText();
    for (int row = 0; row < rows->rowCount(); ++row)
    {
        const QModelIndex index = rows->index(row, 0);
        const QString value = m_iKind == 0 ? index.data(kCardNoRole).toString() : index.data().toString();
        if (value == current)
        {
            view->setCurrentIndex(index);
            break;
        }
    }
}

void CSelectCardComboBox::hidePopup()
{
    m_pPopup->ClearFilterText();
    m_pPopup->hide();
}

void CSelectCardComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    if (hit == QStyle::SC_ComboBoxArrow && m_pPopup->isVisible())
    {
        m_pPopup->hide();
        return;
    }
    OxelGUIToolkit::CComboBox::mousePressEvent(event);
}

void CSelectCardComboBox::OnSetCurrentIndex(const QModelIndex& index)
{
    const QString text = index.data(m_iKind == 0 ? kCardNoRole : kHolderNameRole).toString();
    if (lineEdit() != nullptr)
    {
        lineEdit()->setText(text);
    }
    m_pPopup->hide();
}

} // namespace ACC
