#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/SelectCutNum.h>
#include <OxelGUIToolkit/ToolPushButton.h>
#include <OxelGUIToolkit/ToolTipText.h>
#include <OxelGUIToolkit/WidgetLayoutMgr.h>

#include <QtCore/QVariant>
#include <QtGui/QPixmap>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

namespace OxelGUIToolkit
{
namespace
{
const int kColumns = 4;
const QSize kIconSize(28, 20);

const struSplitTypeData::SplitType kBuiltIn[] = {
    struSplitTypeData::SPLIT_1,    struSplitTypeData::SPLIT_4,    struSplitTypeData::SPLIT_9,
    struSplitTypeData::SPLIT_16,   struSplitTypeData::SPLIT_25,   struSplitTypeData::SPLIT_36,
    struSplitTypeData::SPLIT_64,   struSplitTypeData::SPLIT_3_EX, struSplitTypeData::SPLIT_6_EX,
    struSplitTypeData::SPLIT_8_EX, struSplitTypeData::SPLIT_13_EX};
} // namespace

CSelectCutNum::CSelectCutNum(CWidgetLayoutMgr* layoutMgr, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_pLayoutMgr(layoutMgr), m_pBuiltInLayout(new QGridLayout()),
      m_pCustomLayout(new QGridLayout()), m_pEditCustomBtn(new CToolPushButton(this))
{
    setFrameShape(QFrame::StyledPanel);
    m_pEditCustomBtn->setObjectName(QStringLiteral("m_pEditCustomBtn"));
    m_pEditCustomBtn->setText(tr("Custom Window Division..."));
    connect(m_pEditCustomBtn, &QPushButton::clicked, this,
            [this]()
            {
                hide();
                emit SignalClickedEditCustomBtn();
            });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(8, 8, 8, 8);
    pLayout->addWidget(new CLabel(tr("Window Division"), this));
    pLayout->addLayout(m_pBuiltInLayout);
    m_pCustomTitle = new CLabel(tr("Custom Window Division"), this);
    pLayout->addWidget(m_pCustomTitle);
    pLayout->addLayout(m_pCustomLayout);
    pLayout->addWidget(m_pEditCustomBtn);

    int iIndex = 0;
    for (struSplitTypeData::SplitType type : kBuiltIn)
    {
        CToolPushButton* pButton = MakeButton(type, GetBuiltInLayout(type));
        m_buttons.insert(type, pButton);
        m_pBuiltInLayout->addWidget(pButton, iIndex / kColumns, iIndex % kColumns);
        ++iIndex;
    }
    UpdatetCustomLayoutBtns();
}

CToolPushButton* CSelectCutNum::MakeButton(int type, const struSplitTypeData::Layout& layout)
{
    auto* pButton = new CToolPushButton(this);
    pButton->setIcon(QIcon(GetLayoutPixmap(layout, kIconSize)));
    pButton->setIconSize(kIconSize);
    pButton->setProperty("splitType", type);
    connect(pButton, &QPushButton::clicked, this,
            [this, type]()
            {
                hide();
                emit SignalClickedBtn(type);
            });
    if (m_bTexts)
    {
        ApplyText(type, pButton);
    }
    return pButton;
}

QVector<struSplitTypeData::SplitType> CSelectCutNum::GetSupportSplitType() const
{
    QVector<struSplitTypeData::SplitType> types;
    for (struSplitTypeData::SplitType type : kBuiltIn)
    {
        types.append(type);
    }
    return types;
}

void CSelectCutNum::ApplyText(int type, CToolPushButton* button) const
{
    const struSplitTypeData::Layout layout =
        IsCustomSplitType(type) && m_pLayoutMgr != nullptr
            ? m_pLayoutMgr->GetLayout(static_cast<struSplitTypeData::SplitType>(type))
            : GetBuiltInLayout(type);
    const int iCount = layout.cells.size();
    button->setText(QString::number(iCount));
    const QString strTip = iCount == 1 ? tr("1 Window") : tr("%1 Windows").arg(iCount);
    button->setToolTip(ToPlainToolTip(layout.strName.isEmpty() ? strTip : layout.strName + " (" + strTip + ")"));
}

void CSelectCutNum::SetBtnText()
{
    m_bTexts = true;
    for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
    {
        ApplyText(it.key(), it.value());
    }
    for (auto it = m_customButtons.constBegin(); it != m_customButtons.constEnd(); ++it)
    {
        ApplyText(it.key(), it.value());
    }
}

void CSelectCutNum::SetMaxWndNum(int count, bool disableOnly)
{
    m_iMaxWndNum = count;
    m_bDisableOnly = disableOnly;
    ApplyLimit();
}

void CSelectCutNum::ApplyLimit()
{
    QMap<int, CToolPushButton*> all = m_buttons;
    for (auto it = m_customButtons.constBegin(); it != m_customButtons.constEnd(); ++it)
    {
        all.insert(it.key(), it.value());
    }
    for (auto it = all.constBegin(); it != all.constEnd(); ++it)
    {
        const int iCount = IsCustomSplitType(it.key()) && m_pLayoutMgr != nullptr
                               ? m_pLayoutMgr->GetWndCountByType(static_cast<struSplitTypeData::SplitType>(it.key()))
                               : GetBuiltInLayout(it.key()).cells.size();
        const bool bOffered = iCount <= m_iMaxWndNum;
        it.value()->setVisible(bOffered || m_bDisableOnly);
        it.value()->setEnabled(bOffered);
    }
}

void CSelectCutNum::UpdatetCustomLayoutBtns()
{
    qDeleteAll(m_customButtons);
    m_customButtons.clear();
    QVector<struSplitTypeData::SplitType> types;
    if (m_pLayoutMgr != nullptr)
    {
        m_pLayoutMgr->GetCustomLayoutType(types);
    }
    int iIndex = 0;
    for (struSplitTypeData::SplitType type : types)
    {
        CToolPushButton* pButton = MakeButton(type, m_pLayoutMgr->GetLayout(type));
        m_customButtons.insert(type, pButton);
        m_pCustomLayout->addWidget(pButton, iIndex / kColumns, iIndex % kColumns);
        ++iIndex;
    }
    m_pCustomTitle->setVisible(!types.isEmpty());
    ApplyLimit();
}

CToolPushButton* CSelectCutNum::GetButton(int type) const
{
    return m_buttons.value(type, m_customButtons.value(type, nullptr));
}

CToolPushButton* CSelectCutNum::GetEditCustomButton() const
{
    return m_pEditCustomBtn;
}
} // namespace OxelGUIToolkit
