#include "ui/MainWindow/Title/Intelligent/SmartPicture/ByNamePicture.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicDataModel.h>

#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kPerRow = 5;
constexpr int kRowHeight = 175;
} // namespace

CByNamePicture::CByNamePicture(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent)
{
    ui.setupUi(GetSetUpUiWidget());
    if (GetSetUpUiWidget()->layout() != nullptr)
    {
        GetSetUpUiWidget()->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()));
    connect(ui.m_pPictureFrame, &OxelGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CByNamePicture::OnSelectPictureChanged);
}

void CByNamePicture::SetPictureData(std::vector<Rekmo::FaceLibImageInfo> records)
{
    m_vecRecords = std::move(records);
}

void CByNamePicture::ShowUI(QList<QPixmap> pictures)
{
    const int count = pictures.size();
    OxelGUIToolkit::CPicLabelList* list = ui.m_pPictureFrame;
    list->DelAllPics();
    list->SetPictureSize(100, 170);
    // Five 100-pixel pictures to a 540-pixel row, one row per 175 pixels.
    list->SetSpacing(2);
    // The list keeps the model; the dialog owns it.
    auto* model = new OxelGUIToolkit::CPicDataModel;
    m_models.emplace_back(model);
    list->SetModel(model);
    ui.m_PicNumlabel->setText(tr("%1 target(s) found. Select a target to search.").arg(count));
    const int rows = count / kPerRow + (count % kPerRow != 0 ? 1 : 0);
    list->setFixedHeight(rows * kRowHeight);
    list->AddPics(pictures);
    list->ShowPage(1);
    list->SetCheckBoxVisible(true);
    const QList<OxelGUIToolkit::CPicBaseLabel*> labels = list->GetShownLabels();
    if (labels.size() < count || count <= 0)
    {
        return;
    }
    for (int i = 1; i <= count; ++i)
    {
        OxelGUIToolkit::CPicBaseLabel* label = labels.value(i - 1);
        if (label == nullptr || static_cast<std::size_t>(i - 1) >= m_vecRecords.size())
        {
            break;
        }
        label->SetCaption(QString::fromUtf8(m_vecRecords[static_cast<std::size_t>(i - 1)].strName.c_str()));
    }
}

void CByNamePicture::OnSelectPictureChanged()
{
    OxelGUIToolkit::CPicLabelList* list = ui.m_pPictureFrame;
    QList<unsigned int> ticked = list->GetCheckedPics(nullptr);
    if (list->GetCheckedPicCount() >= 2)
    {
        // Unticking emits again; by then one tick is left and that run takes it.
        list->SetPicChecked(static_cast<unsigned int>(m_nLastTickedKey), false);
        ticked = list->GetCheckedPics(nullptr);
        if (!ticked.isEmpty())
        {
            m_nLastTickedKey = static_cast<int>(ticked.first());
        }
    }
    else if (ticked.size() == 1)
    {
        m_nLastTickedKey = static_cast<int>(ticked.first());
    }
}

void CByNamePicture::OnApplyBtn()
{
    const QList<unsigned int> ticked = ui.m_pPictureFrame->GetCheckedPics(nullptr);
    if (ticked.size() != 1)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Place select one picture."), this);
        return;
    }
    m_nChosenKey = static_cast<int>(ticked.first());
    accept();
}

void CByNamePicture::OnCancelBtn()
{
    m_nChosenKey = -1;
    close();
}
