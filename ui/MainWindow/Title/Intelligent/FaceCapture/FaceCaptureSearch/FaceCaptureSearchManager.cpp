#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureSearchManager.h"

#include <Tamber/Log.h>
#include <zux/MutexGuard.h>

#include <QtWidgets/QWidget>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "FaceCapture";
} // namespace

CFaceCaptureSearchManager::CFaceCaptureSearchManager(QObject* parent) : QObject(parent)
{
    ZUX_MutexCreate(&m_resultsMutex);
}

CFaceCaptureSearchManager::~CFaceCaptureSearchManager()
{
    ZUX_MutexDestroy(&m_resultsMutex);
}

void CFaceCaptureSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget != nullptr)
    {
        m_pParentWidget = widget;
    }
}

QWidget* CFaceCaptureSearchManager::GetParentWidget() const
{
    return m_pParentWidget.data();
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(QVector<tessel::CameraStruct> cameras, long /*begin*/,
                                                      long /*end*/, int /*reportType*/, bool /*flag*/)
{
    {
        zux::CMutexGuard guard(&m_resultsMutex);
        m_vecResults.clear();
    }
    TLOG_WARN(kLogCategory, "The face capture statistics query is not built yet: %d camera(s) not searched.",
              cameras.size());
}

void CFaceCaptureSearchManager::GetFaceCaptureData(QVector<FaceCaptureResultStruct>& results)
{
    results.clear();
    zux::CMutexGuard guard(&m_resultsMutex);
    results = m_vecResults;
}

void CFaceCaptureSearchManager::OnCancelSearch() {}
} // namespace Tessel
