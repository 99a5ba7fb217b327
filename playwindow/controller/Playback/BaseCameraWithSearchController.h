#pragma once
// A camera playback controller that also knows the record search and the tag search that found its files.
// Neither search is owned: both are held through guarded pointers and skipped once gone.

#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"

#include <QtCore/QPointer>

namespace OxelPlayWindow
{
class CSearchCameraFileController;
class CSearchLabelFileController;

class CBaseCameraWithSearchController : public CBaseCameraPlaybackController
{
    Q_OBJECT

public:
    explicit CBaseCameraWithSearchController(QObject* parent);
    ~CBaseCameraWithSearchController() override;

    void SetSearchCameraFile(CSearchCameraFileController* search);
    CSearchCameraFileController* GetCameraSearchFile() const;
    void SetSearchLabelFile(CSearchLabelFileController* search);
    CSearchLabelFileController* GetSearchLabelFile() const;

    using CBaseCameraPlaybackController::Clear;
    // The playback controller's clear; with clearSearches also the tag search, then the record search.
    void Clear(bool clearSearches);

private:
    QPointer<CSearchCameraFileController> m_pSearchCameraFile;
    QPointer<CSearchLabelFileController> m_pSearchLabelFile;
};
} // namespace OxelPlayWindow
