#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"

#include "ui_MultiFacePictureDlg.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/PicDataModel.h>
#include <OxelGUIToolkit/PicLabelList.h>

#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kPerRow = 5;
constexpr int kRowHeight = 175;
// The grid lays out only the tiles that fit between its gaps and has no page bar here: with a 100 x 170 tile,
// five to a row in at least 540 pixels and 175 pixels a row, the gap must stay below three pixels.
constexpr int kTileGap = 2;
} // namespace

CMultiFacePictureDlg::CMultiFacePictureDlg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CMultiFacePictureDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()));
    m_pUi->m_pPictureFrame->m_bShowPicInfo = false;
    connect(m_pUi->m_pPictureFrame, &OxelGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CMultiFacePictureDlg::OnSelectPictureChanged);
}

CMultiFacePictureDlg::~CMultiFacePictureDlg() = default;

OxelGUIToolkit::CPicLabelList* CMultiFacePictureDlg::GetPictureGrid() const
{
    return m_pUi->m_pPictureFrame;
}

QString CMultiFacePictureDlg::GetCountText() const
{
    return m_pUi->m_PicNumlabel->text();
}

void CMultiFacePictureDlg::ShowUI(QList<QPixmap> faces)
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPictureFrame;
    grid->DelAllPics();
    grid->SetPictureSize(100, 170);
    grid->SetSpacing(kTileGap);
    m_pModel = std::make_unique<OxelGUIToolkit::CPicDataModel>();
    grid->SetModel(m_pModel.get());
    m_pUi->m_PicNumlabel->setText(tr("%1 target(s) found. Select a target to Compare.").arg(faces.size()));
    const int rows = faces.size() / kPerRow + (faces.size() % kPerRow != 0 ? 1 : 0);
    grid->setFixedHeight(kRowHeight * rows);
    grid->AddPics(faces);
    grid->ShowPage(1);
    grid->SetCheckBoxVisible(true);
}

void CMultiFacePictureDlg::OnSelectPictureChanged()
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPictureFrame;
    const QList<unsigned int> checked = grid->GetCheckedPics();
    if (checked.size() > 1)
    {
        grid->SetPicChecked(static_cast<unsigned int>(m_nLastCheckedPic), false);
        const QList<unsigned int> still = grid->GetCheckedPics();
        m_nLastCheckedPic = still.isEmpty() ? -1 : static_cast<int>(still.first());
    }
    else if (checked.size() == 1)
    {
        m_nLastCheckedPic = static_cast<int>(checked.first());
    }
}

void CMultiFacePictureDlg::OnApplyBtn()
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPictureFrame;
    if (grid->GetCheckedPicCount() == 1)
    {
        m_nComparePic = static_cast<int>(grid->GetCheckedPics().first());
        accept();
        return;
    }
    OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Select one target to search."), this,
                                                                       false, false, false);
}

void CMultiFacePictureDlg::OnCancelBtn()
{
    m_nComparePic = -1;
    close();
}
