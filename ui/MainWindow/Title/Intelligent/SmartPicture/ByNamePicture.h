#pragma once
// "Select Targets": the face library pictures found for a person name, five to a row and captioned with the
// person's name; at most one stays ticked, and confirming gives that picture's key (record key - 1).

#include "ui_ByNamePicture.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/PicDataModel.h>
#include <Rekmo/SearchFaceLibFile.h>

#include <QtCore/QList>
#include <QtGui/QPixmap>

#include <memory>
#include <vector>

class CByNamePicture : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CByNamePicture(QWidget* parent = nullptr);

    void SetPictureData(std::vector<Rekmo::FaceLibImageInfo> records);
    // After SetPictureData, the pictures in record order.
    void ShowUI(QList<QPixmap> pictures);
    // The confirmed key; -1 for none.
    int GetByNameSearchPic() const { return m_nChosenKey; }

    Ui_CByNamePicture ui;

public slots:
    void OnApplyBtn();
    void OnCancelBtn();
    void OnSelectPictureChanged();

private:
    int m_nChosenKey = -1;
    int m_nLastTickedKey = -1;
    std::vector<Rekmo::FaceLibImageInfo> m_vecRecords;
    std::vector<std::unique_ptr<OxelGUIToolkit::CPicDataModel>> m_models;
};
