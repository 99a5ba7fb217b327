#include "ui/EventManagement/DownLoadLinkWidget.h"

#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui_DownLoadLinkWidget.h"

#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/StandardItemModel.h>

#include <QtWidgets/QPushButton>

namespace ACC
{

CDownLoadLinkWidget::CDownLoadLinkWidget(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_CDownLoadLinkWidget)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(300, 500);
    SetCloseBtnVisible(true);
    disconnect(GetConfirmBtn(), &QPushButton::clicked, nullptr, nullptr);
    connect(GetConfirmBtn(), &QPushButton::clicked, this, &CDownLoadLinkWidget::OnOkBtnClicked);
}

CDownLoadLinkWidget::~CDownLoadLinkWidget() = default;

void CDownLoadLinkWidget::SetModel(OxelGUIToolkit::CStandardItemModel* model)
{
    m_pModel = model;
    m_pUi->m_pDownLoadWidget->SetModel(model);
}

void CDownLoadLinkWidget::SetOperateName(const QString& name)
{
    m_pUi->m_pDownLoadWidget->SetTitle(name);
}

void CDownLoadLinkWidget::SetHeaderHide(bool hide)
{
    m_pUi->m_pDownLoadWidget->SetHeaderHide(hide);
}

void CDownLoadLinkWidget::SetIndentation(int indentation)
{
    m_pUi->m_pDownLoadWidget->SetIndentation(indentation);
}

void CDownLoadLinkWidget::SetSearchWidgetHide()
{
    m_pUi->m_pDownLoadWidget->SetSearchWidgetHide();
    m_bSearchShown = false;
}

void CDownLoadLinkWidget::InitSelectedDeviceList(QStandardItemModel* /*model*/)
{
    if (m_bSearchShown)
    {
        m_pUi->m_pDownLoadWidget->ClearLineEdit();
    }
}

void CDownLoadLinkWidget::ExpandAll()
{
    m_pUi->m_pDownLoadWidget->ExpandAll(QModelIndex());
}

void CDownLoadLinkWidget::GetSelectedDevice(QList<std::string>& result, int role)
{
    result.clear();
    m_pResult = &result;
    m_iRole = role;
}

void CDownLoadLinkWidget::OnOkBtnClicked()
{
    QList<std::string> chosen;
    for (int row = 0; m_pModel != nullptr && row < m_pModel->rowCount(); ++row)
    {
        QStandardItem* group = m_pModel->item(row, 0);
        if (group == nullptr)
        {
            return;
        }
        for (int child = 0; child < group->rowCount(); ++child)
        {
            QStandardItem* device = group->child(child, 0);
            if (device == nullptr || !device->index().isValid() ||
                device->data(Qt::CheckStateRole).toInt() != Qt::Checked)
            {
                continue;
            }
            const std::string value = device->data(m_iRole).toString().toUtf8().toStdString();
            if (!value.empty())
            {
                chosen.append(value);
            }
        }
    }
    if (m_pResult != nullptr)
    {
        *m_pResult += chosen;
    }
    if (chosen.isEmpty())
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("At least one device should be selected."), this, false, false, false);
        return;
    }
    accept();
}

} // namespace ACC
