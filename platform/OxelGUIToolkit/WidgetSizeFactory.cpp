#include <OxelGUIToolkit/WidgetMaximizeManager.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
CWidgetSizeFactory::CWidgetSizeFactory() = default;

CWidgetSizeFactory::~CWidgetSizeFactory() = default;

const QWidget* CWidgetSizeFactory::Window() const
{
    return dynamic_cast<const QWidget*>(this);
}

bool CWidgetSizeFactory::IsFullScreen() const
{
    const QWidget* pWindow = Window();
    return pWindow != nullptr && pWindow->isFullScreen();
}

bool CWidgetSizeFactory::IsMaximized() const
{
    const QWidget* pWindow = Window();
    return pWindow != nullptr && pWindow->isMaximized();
}

void CWidgetSizeFactory::ShowNormal(QWidget* window, const QSize& size)
{
    if (window == nullptr)
    {
        return;
    }
    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window->resize(size.boundedTo(window->maximumSize()).expandedTo(window->minimumSize()));
    // A window its opener has not shown yet is only sized: the opener places and shows it when it is ready.
    if (!window->isVisible())
    {
        return;
    }
    QScreen* pScreen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (pScreen != nullptr)
    {
        QRect frame = window->frameGeometry();
        frame.moveCenter(pScreen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->showNormal();
}

void CWidgetSizeFactory::ShowMaximized(QWidget* window)
{
    if (window == nullptr)
    {
        return;
    }
    if (CUiSingleton<CWidgetMaximizeManager>::Instance()->GetWidgetMaximizeMode() == WidgetMaximizeFullScreen)
    {
        window->showFullScreen();
    }
    else
    {
        window->showMaximized();
    }
}
} // namespace OxelGUIToolkit
