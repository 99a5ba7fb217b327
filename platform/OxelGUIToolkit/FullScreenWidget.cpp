/*
 * Takes the widget out of its parent as a frameless top-level window, and later puts it back at
 * the remembered layout place or geometry. EnterFullScreen fills the remembered fields and
 * ExitFullScreen reads them; m_bFullScreen makes a repeated call of either do nothing.
 */
#include <OxelGUIToolkit/FullScreenWidget.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

namespace OxelGUIToolkit
{
CFullScreenWidget::CFullScreenWidget(QWidget* parent) : QWidget(parent) {}

void CFullScreenWidget::EnterFullScreen()
{
    if (m_bFullScreen)
    {
        return;
    }
    m_pOldParent = parentWidget();
    m_oldGeometry = geometry();
    m_place = Place();
    // The place must be read before setParent below, since leaving the parent also takes the
    // widget out of its layout.
    QLayout* pLayout = m_pOldParent != nullptr ? m_pOldParent->layout() : nullptr;
    if (pLayout != nullptr)
    {
        m_place.iIndex = pLayout->indexOf(this);
        if (auto* pGrid = qobject_cast<QGridLayout*>(pLayout); pGrid != nullptr && m_place.iIndex >= 0)
        {
            pGrid->getItemPosition(m_place.iIndex, &m_place.iRow, &m_place.iColumn, &m_place.iRowSpan,
                                   &m_place.iColumnSpan);
        }
        else if (auto* pBox = qobject_cast<QBoxLayout*>(pLayout); pBox != nullptr && m_place.iIndex >= 0)
        {
            m_place.iStretch = pBox->stretch(m_place.iIndex);
        }
    }
    m_bFullScreen = true;
    if (m_pOldParent != nullptr)
    {
        setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    }
    showFullScreen();
}

void CFullScreenWidget::ExitFullScreen()
{
    if (!m_bFullScreen)
    {
        return;
    }
    m_bFullScreen = false;
    // Null when the widget had no parent to begin with, or when the parent was destroyed in the
    // meantime; the widget then stays a window of its own.
    if (m_pOldParent == nullptr)
    {
        showNormal();
        return;
    }
    setParent(m_pOldParent, Qt::Widget);
    QLayout* pLayout = m_pOldParent->layout();
    // No layout place was recorded, or the layout is gone, so the old geometry is all there is to
    // restore.
    if (m_place.iIndex < 0 || pLayout == nullptr)
    {
        setGeometry(m_oldGeometry);
    }
    else if (auto* pGrid = qobject_cast<QGridLayout*>(pLayout))
    {
        pGrid->addWidget(this, m_place.iRow, m_place.iColumn, m_place.iRowSpan, m_place.iColumnSpan);
    }
    else if (auto* pBox = qobject_cast<QBoxLayout*>(pLayout))
    {
        pBox->insertWidget(m_place.iIndex, this, m_place.iStretch);
    }
    else
    {
        pLayout->addWidget(this);
    }
    // Changing the parent hides the widget, so it has to be shown again.
    show();
}

bool CFullScreenWidget::IsFullScreen() const
{
    return m_bFullScreen;
}
} // namespace OxelGUIToolkit
