/*
 * Builds a scrolling column of numbered picture groups and keeps one picture selection across
 * them. Init must succeed before AddPicGroup makes a group; the group then takes its sizes from
 * the owner, creates its labels and makes the owner their event filter. A left click on a label
 * thus reaches eventFilter and goes on to OnPictureClicked, the path that SelectPic and
 * OnMoveToNext take too. The selected state lives in the labels, so the queries walk the groups
 * afresh. The group map is sorted by number, which is also the screen order, as new groups go to
 * the end.
 */
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicLabelList.h>
#include <OxelGUIToolkit/PictureGroup.h>
#include <OxelGUIToolkit/ToolButton.h>
#include <OxelGUIToolkit/ToolTipText.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace OxelGUIToolkit
{
// One group: the title bar, then the pictures laid out in rows by the group's width.
class CPictureGroup::CGroupWidget : public QWidget
{
public:
    // The title height is read from the owner once, here, whereas Relayout reads the picture size
    // and spacing each time it runs.
    CGroupWidget(unsigned number, CPictureGroup* owner)
        : QWidget(owner->m_pContent), m_uNumber(number), m_pOwner(owner), m_pTitleBar(new QWidget(this)),
          m_pFoldBtn(new CToolButton(m_pTitleBar)), m_pTitle(new CLabel(m_pTitleBar)),
          m_pPictures(new CPicLabelList(this))
    {
        m_pTitleBar->setObjectName(QStringLiteral("m_pPicGroupTitle"));
        m_pTitleBar->setFixedHeight(owner->m_iTitleHeight);
        // The title bar stands apart from the pictures below it.
        QPalette titlePalette = m_pTitleBar->palette();
        titlePalette.setColor(QPalette::Window, titlePalette.color(QPalette::Window).darker(112));
        m_pTitleBar->setPalette(titlePalette);
        m_pTitleBar->setAutoFillBackground(true);
        m_pFoldBtn->setArrowType(Qt::DownArrow);
        m_pTitleLayout = new QHBoxLayout(m_pTitleBar);
        m_pTitleLayout->setContentsMargins(4, 0, 4, 0);
        m_pTitleLayout->addWidget(m_pFoldBtn);
        m_pTitleLayout->addWidget(m_pTitle, 1);
        auto* pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        pLayout->addWidget(m_pTitleBar);
        pLayout->addWidget(m_pPictures);
        QObject::connect(m_pFoldBtn, &QToolButton::clicked, m_pFoldBtn, [this]() { SetFolded(!m_bFolded); });
    }

    void SetTitle(const QString& title)
    {
        m_strTitle = title;
        m_pTitle->setText(title);
    }
    QString Title() const { return m_strTitle; }

    // Labels are numbered from 1 in path order, so the numbers GetSelectedPics reports are the
    // ones SelectPic accepts. Label pointers handed out earlier are dead after this call.
    void SetPictures(const QList<QString>& paths)
    {
        QList<CPicBaseLabel*> labels;
        int iNumber = 1;
        for (const QString& path : paths)
        {
            auto* pLabel = new CPicBaseLabel(m_pPictures);
            pLabel->setFixedSize(m_pOwner->m_iPictureWidth, m_pOwner->m_iPictureHeight);
            pLabel->SetPicture(path, iNumber++);
            pLabel->installEventFilter(m_pOwner);
            // A child added to a parent that is already visible stays hidden until shown, which
            // matters when ModifyPicGroup refills a group on screen.
            pLabel->show();
            labels.append(pLabel);
        }
        m_pPictures->SetPicLabels(labels);
        // SetPicLabels has deleted the old labels, so the group's own copy must be replaced before
        // Relayout walks it.
        m_labels = labels;
        Relayout();
    }
    const QList<CPicBaseLabel*>& Labels() const { return m_labels; }
    CPicLabelList* PicList() const { return m_pPictures; }

    void AddTitleButton(const tagTitleBtnInfo& info)
    {
        auto* pButton = new CToolButton(m_pTitleBar);
        pButton->setObjectName(info.strObjectName);
        if (!info.strIcon.isEmpty())
        {
            pButton->setIcon(QIcon(info.strIcon));
        }
        if (pButton->icon().isNull())
        {
            pButton->setText(info.strCaption);
        }
        pButton->setToolTip(ToPlainToolTip(info.strCaption));
        pButton->setVisible(info.bVisible);
        const int iID = info.iBtnID;
        const unsigned uNumber = m_uNumber;
        CPictureGroup* pOwner = m_pOwner;
        QObject::connect(pButton, &QToolButton::clicked, pOwner,
                         [pOwner, iID, uNumber]() { emit pOwner->SignalTitleBtnClicked(iID, uNumber); });
        m_pTitleLayout->addWidget(pButton);
        m_buttons.insert(iID, pButton);
    }
    CToolButton* Button(int id) const { return m_buttons.value(id, nullptr); }

    void SetFolded(bool folded)
    {
        m_bFolded = folded;
        m_pFoldBtn->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
        m_pPictures->setVisible(!folded);
    }
    bool Folded() const { return m_bFolded; }
    unsigned Number() const { return m_uNumber; }

    // Places the labels by hand in as many columns as the width holds, at least one. With 95 by 75
    // pictures, spacing 5 and width 400, a cell is 100 by 80 and (400 - 5) / 100 gives 3 columns;
    // the label at index 4 goes to (105, 85).
    void Relayout()
    {
        const int iCellWidth = m_pOwner->m_iPictureWidth + m_pOwner->m_iSpacing;
        const int iCellHeight = m_pOwner->m_iPictureHeight + m_pOwner->m_iSpacing;
        const int iColumns = std::max(1, (std::max(1, width()) - m_pOwner->m_iSpacing) / std::max(1, iCellWidth));
        for (int i = 0; i < m_labels.size(); ++i)
        {
            m_labels.at(i)->move(m_pOwner->m_iSpacing + (i % iColumns) * iCellWidth,
                                 m_pOwner->m_iSpacing + (i / iColumns) * iCellHeight);
        }
        // Rounds up: 7 labels in 3 columns give (7 + 2) / 3 = 3 rows and a height of 5 + 3 * 80 =
        // 245. Without labels only the spacing is left.
        const int iRows = (int(m_labels.size()) + iColumns - 1) / iColumns;
        m_pPictures->setFixedHeight(m_pOwner->m_iSpacing + iRows * iCellHeight);
    }

protected:
    // SetPictures runs before a new group is in the column, so its first placing uses a
    // provisional width; this redoes it for the real one.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Relayout();
    }

private:
    unsigned m_uNumber;
    CPictureGroup* m_pOwner;
    QWidget* m_pTitleBar;
    QHBoxLayout* m_pTitleLayout = nullptr;
    CToolButton* m_pFoldBtn;
    CLabel* m_pTitle;
    CPicLabelList* m_pPictures;
    QString m_strTitle;
    QList<CPicBaseLabel*> m_labels;
    QMap<int, CToolButton*> m_buttons;
    bool m_bFolded = false;
};

// The content widget starts without a parent and belongs to the scroll area from setWidget on,
// which must come after its layout is set.
CPictureGroup::CPictureGroup(QWidget* parent) : QScrollArea(parent), m_pContent(new QWidget())
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    m_pContentLayout = new QVBoxLayout(m_pContent);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->setSpacing(2);
    // The stretch stays the last item and takes the spare height, so groups keep to the top.
    m_pContentLayout->addStretch(1);
    setWidget(m_pContent);
}

CPictureGroup::~CPictureGroup() = default;

bool CPictureGroup::Init(int titleHeight, int pictureWidth, int pictureHeight, int spacing)
{
    if (titleHeight < 1 || pictureWidth < 1 || pictureHeight < 1 || spacing < 0)
    {
        return false;
    }
    m_iTitleHeight = titleHeight;
    m_iPictureWidth = pictureWidth;
    m_iPictureHeight = pictureHeight;
    m_iSpacing = spacing;
    m_bInit = true;
    return true;
}

// The list is kept for groups made later, and the loop serves those already there. Every group
// thus has a button for each listed ID, which UpdateTitleBtn relies on.
void CPictureGroup::AddButtoninTitle(const QList<tagTitleBtnInfo>& buttons)
{
    m_titleButtons.append(buttons);
    for (CGroupWidget* pGroup : m_groups)
    {
        for (const tagTitleBtnInfo& info : buttons)
        {
            pGroup->AddTitleButton(info);
        }
    }
}

CPictureGroup::CGroupWidget* CPictureGroup::Find(unsigned group) const
{
    return m_groups.value(group, nullptr);
}

// Numbers only rise and are not reused after DelPicGroup. The counter stops at kNoGroup, so it
// never wraps to 0. What ShowCurGroup, FoldAllPicList or UpdateTitleBtn did earlier is not applied
// to a new group.
unsigned CPictureGroup::AddPicGroup(const QString& title, const QList<QString>& paths)
{
    if (!m_bInit || m_uNextGroup == kNoGroup)
    {
        return kNoGroup;
    }
    const unsigned uNumber = m_uNextGroup++;
    auto* pGroup = new CGroupWidget(uNumber, this);
    pGroup->SetTitle(title);
    for (const tagTitleBtnInfo& info : m_titleButtons)
    {
        pGroup->AddTitleButton(info);
    }
    pGroup->SetPictures(paths);
    // Goes in just before the stretch: with two groups present count() is 3 and the index 2.
    m_pContentLayout->insertWidget(m_pContentLayout->count() - 1, pGroup);
    m_groups.insert(uNumber, pGroup);
    return uNumber;
}

int CPictureGroup::DelPicGroup(unsigned group)
{
    CGroupWidget* pGroup = Find(group);
    if (pGroup == nullptr)
    {
        return -1;
    }
    // It leaves the map first, so that no walk over the groups can meet one being destroyed. Its
    // labels and title buttons die with it.
    m_groups.remove(group);
    delete pGroup;
    return 0;
}

int CPictureGroup::ModifyPicGroup(unsigned group, const QString& title, const QList<QString>& paths)
{
    CGroupWidget* pGroup = Find(group);
    if (pGroup == nullptr)
    {
        return -1;
    }
    pGroup->SetTitle(title);
    pGroup->SetPictures(paths);
    return 0;
}

// Only visibility changes: pictures in hidden groups stay selected, and GetSelectedPics still
// reports them.
int CPictureGroup::ShowCurGroup(unsigned group)
{
    const bool bKnown = group == kAllGroups || Find(group) != nullptr;
    for (CGroupWidget* pGroup : m_groups)
    {
        pGroup->setVisible(bKnown && (group == kAllGroups || pGroup->Number() == group));
    }
    return bKnown ? 0 : -1;
}

void CPictureGroup::FoldAllPicList()
{
    for (CGroupWidget* pGroup : m_groups)
    {
        pGroup->SetFolded(true);
    }
}

void CPictureGroup::ExpandAllPicList()
{
    for (CGroupWidget* pGroup : m_groups)
    {
        pGroup->SetFolded(false);
    }
}

int CPictureGroup::UpdateTitleBtn(int buttonID, bool enable, unsigned group)
{
    if (group != kAllGroups && Find(group) == nullptr)
    {
        return -1;
    }
    const bool bKnownButton = std::any_of(m_titleButtons.cbegin(), m_titleButtons.cend(),
                                          [buttonID](const tagTitleBtnInfo& info) { return info.iBtnID == buttonID; });
    if (!bKnownButton)
    {
        return -1;
    }
    for (CGroupWidget* pGroup : m_groups)
    {
        if (group == kAllGroups || pGroup->Number() == group)
        {
            // The button exists, because the ID was found in m_titleButtons and each group has one
            // for every entry there.
            pGroup->Button(buttonID)->setEnabled(enable);
        }
    }
    return 0;
}

bool CPictureGroup::GetSelectedPics(QMap<unsigned, QList<int>>& pictures) const
{
    pictures.clear();
    for (CGroupWidget* pGroup : m_groups)
    {
        for (CPicBaseLabel* pLabel : pGroup->Labels())
        {
            if (pLabel->IsSelected())
            {
                // The entry is created with the first selected picture, so groups without one are
                // absent from the map, not listed empty.
                pictures[pGroup->Number()].append(pLabel->GetPictureNo());
            }
        }
    }
    return !pictures.isEmpty();
}

QList<CPicBaseLabel*> CPictureGroup::GetSelectedPicLabels() const
{
    QList<CPicBaseLabel*> labels;
    for (CGroupWidget* pGroup : m_groups)
    {
        for (CPicBaseLabel* pLabel : pGroup->Labels())
        {
            if (pLabel->IsSelected())
            {
                labels.append(pLabel);
            }
        }
    }
    return labels;
}

QList<CPicBaseLabel*> CPictureGroup::GetPicLabels(unsigned group) const
{
    CGroupWidget* pGroup = Find(group);
    return pGroup != nullptr ? pGroup->Labels() : QList<CPicBaseLabel*>();
}

CPicLabelList* CPictureGroup::GetPicList(unsigned group) const
{
    CGroupWidget* pGroup = Find(group);
    return pGroup != nullptr ? pGroup->PicList() : nullptr;
}

QList<unsigned> CPictureGroup::GetGroups() const
{
    return m_groups.keys();
}

QString CPictureGroup::GetGroupTitle(unsigned group) const
{
    CGroupWidget* pGroup = Find(group);
    return pGroup != nullptr ? pGroup->Title() : QString();
}

bool CPictureGroup::IsGroupFolded(unsigned group) const
{
    CGroupWidget* pGroup = Find(group);
    return pGroup != nullptr && pGroup->Folded();
}

bool CPictureGroup::IsGroupShown(unsigned group) const
{
    CGroupWidget* pGroup = Find(group);
    // isHidden tells the group's own state; isVisible would also be false while the whole view is
    // off screen.
    return pGroup != nullptr && !pGroup->isHidden();
}

int CPictureGroup::SelectPic(unsigned group, int picture)
{
    CGroupWidget* pGroup = Find(group);
    if (pGroup == nullptr || picture < 1 || picture > pGroup->Labels().size())
    {
        return -1;
    }
    // Picture numbers count from 1 and the list from 0, so picture 3 is at index 2.
    OnPictureClicked(pGroup, pGroup->Labels().at(picture - 1), false);
    return 0;
}

void CPictureGroup::ClearSelection()
{
    for (CGroupWidget* pGroup : m_groups)
    {
        for (CPicBaseLabel* pLabel : pGroup->Labels())
        {
            pLabel->SetSelected(false);
        }
    }
}

// With add set, the label is toggled and all others stay as they are. Otherwise clearing comes
// first, since the label may itself be selected already and must end up so.
void CPictureGroup::OnPictureClicked(CGroupWidget*, CPicBaseLabel* label, bool add)
{
    if (add)
    {
        label->SetSelected(!label->IsSelected());
        return;
    }
    ClearSelection();
    label->SetSelected(true);
    ensureWidgetVisible(label);
}

void CPictureGroup::OnMoveToNext()
{
    // The picture after the last selected one, over shown groups in number order.
    QList<QPair<CGroupWidget*, CPicBaseLabel*>> order;
    int iLastSelected = -1;
    for (CGroupWidget* pGroup : m_groups)
    {
        if (pGroup->isHidden())
        {
            continue;
        }
        for (CPicBaseLabel* pLabel : pGroup->Labels())
        {
            if (pLabel->IsSelected())
            {
                // The label is appended just below, so the present size is the index it will get.
                // With groups of 3 and 2 pictures and the third one selected, this is 2, and the
                // move goes to index 3, the first picture of the second group.
                iLastSelected = order.size();
            }
            order.append(qMakePair(pGroup, pLabel));
        }
    }
    // Nothing happens without a selection in the shown groups or at the very last picture. Folded
    // groups are not skipped.
    if (iLastSelected >= 0 && iLastSelected + 1 < order.size())
    {
        OnPictureClicked(order.at(iLastSelected + 1).first, order.at(iLastSelected + 1).second, false);
    }
}

bool CPictureGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* pLabel = qobject_cast<CPicBaseLabel*>(watched);
    if (pLabel != nullptr &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
    {
        auto* pMouse = static_cast<QMouseEvent*>(event);
        for (CGroupWidget* pGroup : m_groups)
        {
            if (!pGroup->Labels().contains(pLabel) || pMouse->button() != Qt::LeftButton)
            {
                continue;
            }
            if (event->type() == QEvent::MouseButtonPress)
            {
                OnPictureClicked(pGroup, pLabel, pMouse->modifiers().testFlag(Qt::ControlModifier));
            }
            else
            {
                // Qt sends a press before the double click, and with Ctrl held that press may have
                // toggled the label off; selecting it alone settles the selection before the
                // signal goes out.
                OnPictureClicked(pGroup, pLabel, false);
                emit SignalPicDbClicked(pGroup->Number());
            }
            return true;
        }
    }
    // Other events must go on to the scroll area, which uses this same function to follow its
    // content widget.
    return QScrollArea::eventFilter(watched, event);
}
} // namespace OxelGUIToolkit
