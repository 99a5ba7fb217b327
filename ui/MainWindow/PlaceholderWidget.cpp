#include "ui/MainWindow/PlaceholderWidget.h"

#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/AbstractWidget.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

#include <utility>

namespace Tessel
{
template <class Base> CPlaceholderWidget<Base>::CPlaceholderWidget(QString frameID) : m_strFrameID(std::move(frameID))
{
}

template <class Base> CPlaceholderWidget<Base>::~CPlaceholderWidget()
{
    delete m_pPage.data();
}

template <class Base> QString CPlaceholderWidget<Base>::GetFrameID() const
{
    return m_strFrameID;
}

template <class Base> QString CPlaceholderWidget<Base>::GetPanelName() const
{
    return m_strFrameID;
}

template <class Base> QString CPlaceholderWidget<Base>::GetPanelDescription() const
{
    return {};
}

template <class Base> QPixmap CPlaceholderWidget<Base>::GetPanelIcon() const
{
    return {};
}

template <class Base> QString CPlaceholderWidget<Base>::GetTabName() const
{
    return m_strFrameID;
}

template <class Base> QPixmap CPlaceholderWidget<Base>::GetTabIcon() const
{
    return {};
}

template <class Base> QString CPlaceholderWidget<Base>::GetMenuName() const
{
    return m_strFrameID;
}

template <class Base> QPixmap CPlaceholderWidget<Base>::GetMenuIcon() const
{
    return {};
}

template <class Base> QWidget* CPlaceholderWidget<Base>::GetOperatorView()
{
    if (m_pPage.isNull())
    {
        m_pPage = new QFrame();
    }
    return m_pPage.data();
}

template <class Base> void CPlaceholderWidget<Base>::InitUi() {}

template class CPlaceholderWidget<tessel::IAbstractWidget>;
template class CPlaceholderWidget<CAbstractDialog>;
} // namespace Tessel
