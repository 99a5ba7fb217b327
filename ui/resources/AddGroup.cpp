#include "ui/resources/AddGroup.h"

#include "ui_AddGroup.h"

#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace Tessel
{
CAddGroup::CAddGroup(QWidget* parent, bool renameMode)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CAddGroup>()), m_bRenameMode(renameMode)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));

    m_pUi->m_pEditName->setValidator(new OxelGUIToolkit::CRegExpValidator(kMaxNameLength, m_pUi->m_pEditName));
    // The field drops what is typed past the longest name: the operator is told so there.
    QLineEdit* name = m_pUi->m_pEditName;
    connect(name, &QLineEdit::inputRejected, this,
            [name]
            {
                if (name->text().size() >= kMaxNameLength)
                {
                    OxelGUIToolkit::CToolTip::ShowText(name->mapToGlobal(QPoint(0, 0)),
                                                       tr("Input cannot exceed 64 characters."), name);
                }
            });
    m_pUi->m_pEditName->setFocus();
    connect(m_pUi->m_pCheckbox, &QCheckBox::stateChanged, this, &CAddGroup::OnCheckStateChanged);

    m_pUi->m_pTableView->hide();
    m_pUi->m_pLocationViewWidget->hide();
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pTableView);

    if (m_bRenameMode)
    {
        m_pUi->m_pCheckbox->hide();
        setFixedSize(kWidth, kRenameHeight);
    }
    else
    {
        setFixedSize(kWidth, kHeight);
    }
}

CAddGroup::~CAddGroup() = default;

QString CAddGroup::GetName() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CAddGroup::SetName(const QString& name)
{
    m_pUi->m_pEditName->setText(name);
    m_strName = name;
}

void CAddGroup::SetTableListModel(QAbstractItemModel* model)
{
    m_pUi->m_pTableView->setModel(model);
    m_pUi->m_pTableView->setColumnWidth(0, kNameColumnWidth);
}

bool CAddGroup::IsCreateGroupByDevice() const
{
    return m_pUi->m_pCheckbox->checkState() == Qt::Checked;
}

void CAddGroup::LoadDeviceList() {}

void CAddGroup::OnOKBtnClicked()
{
    if (IsCreateGroupByDevice())
    {
        const QAbstractItemModel* model = m_pUi->m_pTableView->model();
        const QModelIndexList checked = model != nullptr && model->rowCount() > 0
                                            ? model->match(model->index(0, 0), Qt::CheckStateRole, Qt::Checked, 1,
                                                           Qt::MatchStartsWith | Qt::MatchWrap)
                                            : QModelIndexList();
        if (checked.isEmpty())
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                tr("Please slect at least one device."), this, false, false, false);
            return;
        }
        accept();
        OnAbouttoClose();
        return;
    }

    const QString name = GetName();
    if (name.isEmpty())
    {
        OxelGUIToolkit::CToolTip::ShowText(m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."));
        return;
    }
    if (name == m_strName.trimmed())
    {
        // Nothing to rename.
        reject();
        return;
    }
    accept();
    OnAbouttoClose();
}

void CAddGroup::OnAbouttoClose()
{
    m_pUi->m_pLocationViewWidget->ClearFilterText();
    const QObject* from = sender();
    if (from != nullptr && (from == GetCancelBtn() || from == GetCloseBtn()))
    {
        close();
    }
}

void CAddGroup::OnCheckStateChanged(int state)
{
    if (state == Qt::Checked)
    {
        m_pUi->m_pEditName->clear();
        m_pUi->m_pEditName->setEnabled(false);
        m_pUi->m_pTableView->show();
        m_pUi->m_pLocationViewWidget->show();
        setFixedSize(kDeviceListWidth, kDeviceListHeight);
        return;
    }
    m_pUi->m_pEditName->setEnabled(true);
    m_pUi->m_pTableView->hide();
    m_pUi->m_pLocationViewWidget->hide();
    setFixedSize(kWidth, kHeight);
}
} // namespace Tessel
