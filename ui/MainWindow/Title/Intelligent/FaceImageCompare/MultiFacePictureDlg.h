#pragma once
// The face picker: when the device finds several faces in a picture, the operator ticks exactly one of them.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QList>
#include <QtGui/QPixmap>

#include <memory>

namespace Ui
{
class CMultiFacePictureDlg;
}

namespace OxelGUIToolkit
{
class CPicDataModel;
class CPicLabelList;
}

class CMultiFacePictureDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CMultiFacePictureDlg(QWidget* parent = nullptr);
    ~CMultiFacePictureDlg() override;

    void ShowUI(QList<QPixmap> faces);
    // The chosen face's number from 1, -1 when cancelled or closed.
    int GetComparePic() const { return m_nComparePic; }
    OxelGUIToolkit::CPicLabelList* GetPictureGrid() const;
    QString GetCountText() const;

public slots:
    void OnApplyBtn();
    void OnCancelBtn();
    void OnSelectPictureChanged();

private:
    std::unique_ptr<Ui::CMultiFacePictureDlg> m_pUi;
    int m_nComparePic = -1;
    int m_nLastCheckedPic = -1;
    std::unique_ptr<OxelGUIToolkit::CPicDataModel> m_pModel;
};
