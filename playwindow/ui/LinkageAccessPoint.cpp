#include "playwindow/ui/LinkageAccessPoint.h"

#include "ui_LinkageAccessPoint.h"

#include "ui/resources/CombinationModelWithClearItem.h"
#include "ui/resources/GroupComboBox.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <new>

namespace OxelPlayWindow
{
CLinkageAccessPoint::CLinkageAccessPoint(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_CLinkageAccessPointDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->label->setText(tr("Linkage Access Point") + QStringLiteral(":"));
    // The label keeps room for its whole text; what it needs beyond its designed width comes off the combo box's
    // least width, so that both stay inside the fixed dialog.
    const int designedLabel = m_pUi->label->minimumWidth();
    const int neededLabel = std::max(designedLabel, m_pUi->label->sizeHint().width());
    m_pUi->label->setMinimumWidth(neededLabel);
    m_pUi->m_pLinkageAccessPoint->setMinimumWidth(
        std::max(0, m_pUi->m_pLinkageAccessPoint->minimumWidth() - (neededLabel - designedLabel)));
    m_pUi->m_pLinkageAccessPoint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetTitle(tr("Linkage Access Point Configure"));
    setFixedSize(400, 200);
    SetCloseBtnVisible(true);

    m_pUi->m_pEnableCheckBox->setChecked(false);
    m_pUi->label->setEnabled(false);
    m_pUi->m_pLinkageAccessPoint->setEnabled(false);
    connect(m_pUi->m_pEnableCheckBox, &QCheckBox::stateChanged, this, &CLinkageAccessPoint::OnEnableLinkageAccessPoint);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));

    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    m_pDoorModel = facade != nullptr ? facade->GetDoorGroupMgrModel() : nullptr;
    if (m_pDoorModel == nullptr)
    {
        return;
    }
    auto* combination = new (std::nothrow) CCombinationModelWithClearItem(this);
    if (combination == nullptr)
    {
        return;
    }
    combination->AddModel(m_pDoorModel);
    CGroupComboBox* combo = m_pUi->m_pLinkageAccessPoint;
    combo->OxelGUIToolkit::CLocationComboBox::SetLocationModel(combination);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(combo, &CGroupComboBox::SignalPressed, this, &CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed);
}

CLinkageAccessPoint::~CLinkageAccessPoint()
{
    delete m_pUi;
}

QAbstractItemModel* CLinkageAccessPoint::LocationModel() const
{
    return m_pUi->m_pLinkageAccessPoint->GetTreeView()->model();
}

void CLinkageAccessPoint::SetAccessPoint(unsigned int doorId)
{
    m_uiDoorID = doorId;
    CGroupComboBox* combo = m_pUi->m_pLinkageAccessPoint;
    QAbstractItemModel* model = LocationModel();
    if (doorId == kNoDoor || model == nullptr)
    {
        combo->SetCurrentIndex(QModelIndex());
        return;
    }
    m_pUi->m_pEnableCheckBox->setChecked(true);
    const QModelIndexList found =
        model->match(model->index(0, 0), kDoorIDRole, QVariant(doorId), 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty())
    {
        combo->SetCurrentIndex(found.first());
    }
}

void CLinkageAccessPoint::OnEnableLinkageAccessPoint()
{
    const bool enabled = m_pUi->m_pEnableCheckBox->isChecked();
    m_pUi->label->setEnabled(enabled);
    m_pUi->m_pLinkageAccessPoint->setEnabled(enabled);
}

void CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed(const QModelIndex& index)
{
    if (!index.isValid() || index.model() == nullptr)
    {
        return;
    }
    if (index.data(kClearItemRole).toString() == QLatin1String("Clear"))
    {
        m_pUi->m_pLinkageAccessPoint->ClearCurrentIndex();
        m_pUi->m_pLinkageAccessPoint->HidePupup();
    }
}

void CLinkageAccessPoint::OnOKBtnClicked()
{
    const QModelIndex index = m_pUi->m_pLinkageAccessPoint->GetCurrentIndex();
    const QVariant door = index.model() != nullptr ? index.data(kDoorIDRole) : QVariant();
    const bool chosen = m_pUi->m_pEnableCheckBox->isChecked() && index.row() >= 0 && index.column() >= 0 &&
                        index.model() != nullptr && door.isValid();
    m_uiDoorID = chosen ? door.toUInt() : kNoDoor;
    accept();
}

void CLinkageAccessPoint::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        return;
    default:
        OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
    }
}
} // namespace OxelPlayWindow
