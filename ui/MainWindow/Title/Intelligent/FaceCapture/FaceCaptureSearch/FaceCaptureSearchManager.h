#pragma once
// The face capture search manager, one per process. Until the face capture device query is part of the client a
// search only empties the results: it logs in to nothing, shows no wait and finds nothing.

#include "logical/Entity/CameraStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureResultStruct.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <zux/zux.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class QWidget;

namespace Tessel
{
class CFaceCaptureSearchManager : public QObject, public OxelGUIToolkit::CObjectSingleton<CFaceCaptureSearchManager>
{
    Q_OBJECT

public:
    explicit CFaceCaptureSearchManager(QObject* parent = nullptr);
    ~CFaceCaptureSearchManager() override;

    // A null widget keeps the previous one; a widget that has gone gives null.
    void SetParentWidget(QWidget* widget);
    QWidget* GetParentWidget() const;
    void SearchFaceCaptureData(QVector<tessel::CameraStruct> cameras, long begin, long end, int reportType, bool flag);
    void GetFaceCaptureData(QVector<FaceCaptureResultStruct>& results);

public slots:
    void OnCancelSearch();

private:
    QVector<FaceCaptureResultStruct> m_vecResults;
    ZUX_Mutex m_resultsMutex = nullptr;
    QPointer<QWidget> m_pParentWidget;
};
} // namespace Tessel
