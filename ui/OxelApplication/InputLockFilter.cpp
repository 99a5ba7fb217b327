#include "ui/OxelApplication/InputLockFilter.h"

#include "ui/MainWindow/Lock/FullScreenLockWidget.h"
#include "ui/OxelApplication/OxelApplicationManager.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/FullScreenWidget.h>
#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QVariant>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kMainViewName[] = "_tarvik_MainView_Lock";
const char kScrollViewportName[] = "qt_scrollarea_viewport";
const char kLockBarName[] = "_tarvik_FullScreenLockWidget";
const char kLockDialogName[] = "_tarvik_lockwnd";
const char kLockBarStyleFolder[] = ":/Tessel/Qss/Qss/Tessel/";
const char kLockBarStyleFile[] = "Tessel.qss";
// The strip at the top of a screen that brings the bar down: 20 pixels.
const int kTopEdge = 19;
// The bar spans its screen and is 45 pixels high.
const int kBarBottomOffset = 44;

bool IsNamed(const QObject* object, const char* name)
{
    return object->objectName() == QLatin1String(name);
}

bool IsLockWidget(const QObject* object)
{
    return IsNamed(object, kLockBarName) || IsNamed(object, kLockDialogName);
}

SoftWare::LockState CurrentLockState()
{
    return OxelGUIToolkit::CUiSingleton<COxelApplicationManager>::Instance()->GetLockState();
}
} // namespace

CInputLockFilter::Environment CInputLockFilter::DesktopEnvironment()
{
    Environment environment;
    environment.hasDesktop = [] { return QApplication::desktop() != nullptr; };
    environment.isControlHeld = []
    { return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != Qt::NoModifier; };
    environment.screenAt = [](const QPoint& pos) { return ScreenNumber(QGuiApplication::screenAt(pos)); };
    environment.screenOf = [](const QWidget* widget) { return ScreenNumber(widget->screen()); };
    environment.screenGeometry = [](int screen)
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QScreen* pScreen = screens.value(screen, QGuiApplication::primaryScreen());
        return pScreen != nullptr ? pScreen->geometry() : QRect();
    };
    return environment;
}

int CInputLockFilter::ScreenNumber(const QScreen* screen)
{
    // Off every screen counts as the primary one, as the desktop's numbering has it.
    const int index = QGuiApplication::screens().indexOf(const_cast<QScreen*>(screen));
    return index >= 0 ? index : std::max(0, QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen()));
}

CInputLockFilter::CInputLockFilter() : CInputLockFilter(DesktopEnvironment()) {}

CInputLockFilter::CInputLockFilter(Environment environment) : m_environment(std::move(environment))
{
    m_mainViewBlockedEvents = {QEvent::MouseButtonDblClick, QEvent::ContextMenu, QEvent::Enter};
    m_scrollViewportBlockedEvents = m_mainViewBlockedEvents;
    m_scrollViewportBlockedEvents << QEvent::MouseMove << QEvent::UpdateRequest << QEvent::MouseButtonPress
                                  << QEvent::MouseButtonRelease;
}

CInputLockFilter::~CInputLockFilter()
{
    if (!m_pFullScreenLockWidget.isNull() && m_pFullScreenLockWidget->parent() == nullptr)
    {
        delete m_pFullScreenLockWidget.data();
    }
}

CFullScreenLockWidget* CInputLockFilter::GetFullScreenLockWidget() const
{
    return m_pFullScreenLockWidget.data();
}

bool CInputLockFilter::Notify(QObject* receiver, QEvent* event)
{
    if (event == nullptr)
    {
        return false;
    }
    if (Polish(receiver, event))
    {
        return true;
    }
    return HoldBackWhileLocked(receiver, event);
}

bool CInputLockFilter::Polish(QObject* receiver, QEvent* event) const
{
    switch (event->type())
    {
    case QEvent::FocusIn:
        if (receiver != nullptr && receiver->isWidgetType())
        {
            auto* pWidget = static_cast<QWidget*>(receiver);
            if (pWidget->testAttribute(Qt::WA_MacShowFocusRect))
            {
                pWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
            }
        }
        return false;
    case QEvent::Show:
        if (receiver != nullptr && receiver->isWidgetType())
        {
            for (QWidget* pWidget = static_cast<QWidget*>(receiver); pWidget != nullptr;
                 pWidget = pWidget->parentWidget())
            {
                if (!pWidget->testAttribute(Qt::WA_Mapped))
                {
                    pWidget->setAttribute(Qt::WA_Mapped);
                }
            }
        }
        return false;
    case QEvent::ToolTip:
    {
        // Widgets without a tool tip of their own show their text instead; a line edit's text is input.
        if (receiver == nullptr || !receiver->property("toolTip").isNull() || qobject_cast<QLineEdit*>(receiver))
        {
            return false;
        }
        const QPoint globalPos = static_cast<QHelpEvent*>(event)->globalPos();
        for (const char* property : {"text", "currentText"})
        {
            const QVariant text = receiver->property(property);
            if (!text.isNull())
            {
                QToolTip::showText(globalPos, text.toString());
                return true;
            }
        }
        return false;
    }
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
        return true;
    default:
        return false;
    }
}

bool CInputLockFilter::HoldBackWhileLocked(QObject* receiver, QEvent* event) const
{
    if (receiver == nullptr || CurrentLockState() != SoftWare::Locked)
    {
        return false;
    }
    bool bMainView = false;
    bool bScrollViewport = false;
    bool bLockWidget = false;
    for (const QObject* pObject = receiver; pObject != nullptr; pObject = pObject->parent())
    {
        bMainView = bMainView || IsNamed(pObject, kMainViewName);
        bScrollViewport = bScrollViewport || IsNamed(pObject, kScrollViewportName);
        bLockWidget = bLockWidget || IsLockWidget(pObject);
    }
    if (!bMainView && !bScrollViewport && !bLockWidget)
    {
        return false;
    }
    const int type = event->type();
    if (type == QEvent::Wheel || m_environment.isControlHeld())
    {
        return true;
    }
    return (bMainView && m_mainViewBlockedEvents.contains(type)) ||
           (bScrollViewport && m_scrollViewportBlockedEvents.contains(type));
}

bool CInputLockFilter::EventFilter(QObject* watched, QEvent* event)
{
    // Asking for the desktop may create it, and its creation sends events that come back here.
    if (m_pFullScreenLockWidget.isNull() || event == nullptr || m_bInEventFilter)
    {
        return false;
    }
    m_bInEventFilter = true;
    const bool bFiltered = FilterForLockBar(watched, event);
    m_bInEventFilter = false;
    return bFiltered;
}

bool CInputLockFilter::FilterForLockBar(QObject* watched, QEvent* event)
{
    // Only these bring the bar or are held back: every other event of the application passes here, and passes
    // without the look at each of its receiver's parents.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease)
    {
        return false;
    }
    if (!m_environment.hasDesktop())
    {
        return false;
    }
    const OxelGUIToolkit::CFullScreenWidget* pMainView = nullptr;
    for (const QObject* pObject = watched; pObject != nullptr; pObject = pObject->parent())
    {
        if (IsLockWidget(pObject))
        {
            return false;
        }
        if (IsNamed(pObject, kMainViewName))
        {
            pMainView = qobject_cast<const OxelGUIToolkit::CFullScreenWidget*>(pObject);
            if (pMainView == nullptr)
            {
                return false;
            }
            break;
        }
    }
    if (pMainView == nullptr || !pMainView->IsFullScreen())
    {
        return false;
    }

    const SoftWare::LockState state = CurrentLockState();
    if (state == SoftWare::UnLocked)
    {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        {
            m_pFullScreenLockWidget->hide();
        }
        else if (type == QEvent::MouseMove)
        {
            const int screen = TopEdgeScreen(static_cast<QMouseEvent*>(event)->screenPos().toPoint());
            if (screen >= 0)
            {
                ShowLockBar(screen);
            }
        }
        return false;
    }
    if (state != SoftWare::Locked)
    {
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress)
    {
        ShowLockBar(m_environment.screenOf(pMainView));
        return true;
    }
    if (type == QEvent::MouseMove)
    {
        const int screen = TopEdgeScreen(static_cast<QMouseEvent*>(event)->screenPos().toPoint());
        if (screen >= 0)
        {
            ShowLockBar(screen);
            return true;
        }
    }
    return false;
}

int CInputLockFilter::TopEdgeScreen(const QPoint& globalPos) const
{
    // Measured from the top of the screen under the cursor: a screen placed below another has its top
    // edge far from global 0.
    const int screen = m_environment.screenAt(globalPos);
    const QRect geometry = m_environment.screenGeometry(screen);
    const int below = globalPos.y() - geometry.top();
    return below >= 0 && below <= kTopEdge ? screen : -1;
}

void CInputLockFilter::ShowLockBar(int screen) const
{
    QRect geometry = m_environment.screenGeometry(screen);
    geometry.setBottom(geometry.top() + kBarBottomOffset);
    m_pFullScreenLockWidget->setGeometry(geometry);
    m_pFullScreenLockWidget->show();
    m_pFullScreenLockWidget->raise();
}

void CInputLockFilter::InitFullScreenLockWidget(QObject* application)
{
    if (m_pFullScreenLockWidget.isNull())
    {
        // The desktop is made now, before the filter starts asking for it.
        (void)m_environment.hasDesktop();
        m_pFullScreenLockWidget = new CFullScreenLockWidget(OxelGUIToolkit::GetParentWindow(application));
    }
    m_pFullScreenLockWidget->setStyleSheet(OxelGUIToolkit::CFile::ReadAll(
        QStringList(QString::fromLatin1(kLockBarStyleFile)), QString::fromLatin1(kLockBarStyleFolder)));
    m_pFullScreenLockWidget->hide();
}
} // namespace Tessel
