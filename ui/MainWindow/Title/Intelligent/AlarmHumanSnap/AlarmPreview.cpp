#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmPreview.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayWindow.h"

#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <Pendra/PreviewICamera.h>

#include <QtCore/QTimer>

#include <algorithm>

namespace Tessel
{
tessel::ICamera* PreviewedCamera(const CStreamPlayWindow* window)
{
    const CLiveViewController* controller = window != nullptr ? window->m_pLiveViewController : nullptr;
    const Pendra::CPreviewICamera* preview = controller != nullptr ? controller->m_pPreview : nullptr;
    return preview != nullptr && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}

bool AnyPreviewing(const QVector<CStreamPlayWindow*>& windows)
{
    return std::any_of(windows.begin(), windows.end(),
                       [](const CStreamPlayWindow* window) { return PreviewedCamera(window) != nullptr; });
}

void StopPreviewing(const QVector<CStreamPlayWindow*>& windows)
{
    for (CStreamPlayWindow* window : windows)
    {
        if (PreviewedCamera(window) != nullptr)
        {
            window->StopLiveView();
        }
    }
}

void RunAlarmTimer(QTimer* timer, bool run)
{
    if (run)
    {
        timer->start();
    }
    else
    {
        timer->stop();
    }
}

OxelGUIToolkit::CSecondarySortFilterModel* NewCameraTreeProxy(QAbstractItemModel* source, QObject* parent)
{
    auto* proxy = new OxelGUIToolkit::CSecondarySortFilterModel(parent);
    proxy->setDynamicSortFilter(true);
    proxy->setFilterRole(670);
    proxy->setFilterRegExp(QStringLiteral("0"));
    proxy->SetSecondaryFilterRole(719);
    proxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    proxy->setSourceModel(source);
    return proxy;
}
} // namespace Tessel
