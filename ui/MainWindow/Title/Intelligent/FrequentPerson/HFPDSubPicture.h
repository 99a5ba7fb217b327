#pragma once
// The detail view of a frequently appeared person, in its least form until the frequent-person pages come: it
// keeps what it is given and, when it holds records, lists their number and the result's camera.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <Rekmo/SearchHFPDImageFile.h>

#include <vector>

class QLabel;

namespace tessel
{
class ICamera;
}

class CHFPDSubPicture : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CHFPDSubPicture(QWidget* parent = nullptr);

    void SetPictureData(std::vector<Rekmo::SearchTaskHFPDDeatilData> records, std::vector<tessel::ICamera*> cameras,
                        tessel::ICamera* camera);
    // True when there is something to show.
    bool ShowUI();

    std::size_t RecordCount() const { return m_vecRecords.size(); }
    std::size_t CameraCount() const { return m_vecCameras.size(); }
    tessel::ICamera* Camera() const { return m_pCamera; }
    QString SummaryText() const;

private:
    std::vector<Rekmo::SearchTaskHFPDDeatilData> m_vecRecords;
    std::vector<tessel::ICamera*> m_vecCameras;
    tessel::ICamera* m_pCamera = nullptr;
    QLabel* m_pSummary = nullptr;
};
