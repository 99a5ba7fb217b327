/*
 * Asks which settings of one event source to copy and onto which targets. The event type selects
 * an arrangement of six shared check boxes, which the constructor applies once to the form. The
 * caller then supplies the target tree through SetCopyTreeModel or SetModel, and reads the choices
 * from GetCopyItems after the dialog is accepted. Some types relabel a box for another setting, so
 * one box can be reported under two names.
 */
#include "ui/EventManagement/EventParamCopy.h"

#include "ui_EventParamCopy.h"

#include <OxelGUIToolkit/SortFilterModel.h>

#include <QtWidgets/QPushButton>

#include <vector>

namespace
{
// The boxes in form order.
enum Box
{
    // The values index the `boxes` array in ArrangeCheckBoxes, so both lists must keep the same
    // order. BoxCount must stay last because it sizes that array.
    Enable,
    ArmSchedule,
    ArmRegions,
    Sensitivity,
    LocalLinkage,
    LinkCamera,
    BoxCount
};

// A new grid cell for a box, used to close the gaps that hidden boxes leave.
struct Move
{
    Box box;
    int row;
    int column;
};

struct Relabel
{
    Box box;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation tools;
    // tr() looks it up when the box is relabelled.
    const char* text;
};

// The changes one event type makes to the form; a box named in no list stays as the form defines
// it. GetCopyItems reads hidden boxes too, so a box both checked and hidden would be copied
// without the operator seeing it. No case below lists a box in both ways.
struct Arrangement
{
    std::vector<Box> checked;
    std::vector<Box> hidden;
    // Hidden and out of the layout.
    std::vector<Box> takenOut;
    std::vector<Move> moves;
    std::vector<Relabel> texts;
};

// Only the PIR case looks at `option`. The lists in each return follow the member order of
// Arrangement: checked, hidden, taken out, moves, texts.
Arrangement ArrangementOf(int type, bool option)
{
    switch (type)
    {
    case CEventParamCopy::Event_Motion:
        return {{Enable, ArmSchedule, LocalLinkage}, {LinkCamera}, {}, {}, {}};
    case CEventParamCopy::Event_Tamper:
        return {{Enable, ArmSchedule, LocalLinkage}, {}, {}, {}, {}};
    case CEventParamCopy::Event_VideoLoss:
        // The linked camera box stays visible but is not checked by this list, so copying the
        // camera is left to the operator.
        return {{Enable, ArmSchedule, LocalLinkage},
                {ArmRegions, Sensitivity},
                {},
                {{LocalLinkage, 0, 2}, {LinkCamera, 1, 0}},
                {}};
    case CEventParamCopy::Event_DeviceException:
        return {
            {Enable, LocalLinkage}, {ArmSchedule, ArmRegions, Sensitivity, LinkCamera}, {}, {{LocalLinkage, 0, 1}}, {}};
    case CEventParamCopy::Event_PIR:
        // With the option the arm schedule box is offered and the client actions sit behind it in
        // column 2. Without it the schedule is hidden and the client actions move up to column 1.
        if (option)
        {
            return {{Enable, ArmSchedule, LocalLinkage},
                    {ArmRegions, Sensitivity, LinkCamera},
                    {},
                    {{LocalLinkage, 0, 2}},
                    {}};
        }
        return {
            {Enable, LocalLinkage}, {ArmSchedule, ArmRegions, Sensitivity, LinkCamera}, {}, {{LocalLinkage, 0, 1}}, {}};
    case CEventParamCopy::Event_AudioException:
        // Sensitivity is visible but not checked here, unlike for the face and scene change types
        // below.
        return {{Enable, ArmSchedule, LocalLinkage},
                {ArmRegions, LinkCamera},
                {},
                {{Sensitivity, 0, 2}, {LocalLinkage, 1, 0}},
                {}};
    case CEventParamCopy::Event_Defocus:
        return {{Enable, LocalLinkage}, {ArmSchedule, ArmRegions}, {}, {{LocalLinkage, 0, 1}, {LinkCamera, 0, 2}}, {}};
    case CEventParamCopy::Event_Face:
    case CEventParamCopy::Event_SceneChange:
        return {{Enable, ArmSchedule, Sensitivity, LocalLinkage},
                {ArmRegions, LinkCamera},
                {},
                {{Sensitivity, 0, 2}, {LocalLinkage, 1, 0}},
                {}};
    case CEventParamCopy::Event_LineCrossing:
    case CEventParamCopy::Event_Intrusion:
        return {
            {Enable, ArmSchedule, ArmRegions, LocalLinkage}, {Sensitivity, LinkCamera}, {}, {{LocalLinkage, 1, 0}}, {}};
    case CEventParamCopy::Event_VCADetection:
        return {
            {Enable, ArmSchedule, LocalLinkage}, {ArmRegions, Sensitivity, LinkCamera}, {}, {{LocalLinkage, 0, 2}}, {}};
    case CEventParamCopy::Event_SemaphoreAlarm:
        // The arm regions box serves as "Alarm Status" here, so its choice comes back as
        // bArmRegions.
        return {{Enable, ArmSchedule, ArmRegions, LocalLinkage},
                {Sensitivity},
                {LinkCamera},
                {{LocalLinkage, 1, 0}},
                {{ArmRegions, QT_TRANSLATE_NOOP("CEventParamCopy", "Alarm Status")}}};
    case CEventParamCopy::Event_WirelessAlarm:
    case CEventParamCopy::Event_HelpAlarm:
        return {{Enable, LocalLinkage}, {ArmSchedule, ArmRegions, Sensitivity, LinkCamera}, {}, {{Enable, 1, 0}}, {}};
    case CEventParamCopy::Event_ArmingRegion:
        // Three boxes change meaning here: enable becomes the region type, arm schedule the linked
        // trigger and arm regions the linked siren. GetCopyItems has matching fields for them.
        return {{Enable, ArmSchedule, ArmRegions, LocalLinkage, LinkCamera},
                {Sensitivity},
                {},
                {{LocalLinkage, 1, 0}, {LinkCamera, 1, 1}},
                {{Enable, QT_TRANSLATE_NOOP("CEventParamCopy", "Arming Region Type")},
                 {ArmSchedule, QT_TRANSLATE_NOOP("CEventParamCopy", "Linked Trigger")},
                 {ArmRegions, QT_TRANSLATE_NOOP("CEventParamCopy", "LinkedSiren")}}};
    case CEventParamCopy::Event_ACS:
        return {{Enable, LocalLinkage, LinkCamera},
                {Sensitivity, ArmRegions},
                {ArmSchedule},
                {{LocalLinkage, 0, 1}, {LinkCamera, 1, 0}},
                {{Enable, QT_TRANSLATE_NOOP("CEventParamCopy", "Event Type")}}};
    case CEventParamCopy::Event_Calvor:
        // Only two boxes remain, so they take the first two cells of row 0.
        return {{LocalLinkage, LinkCamera},
                {Sensitivity, ArmRegions},
                {Enable, ArmSchedule},
                {{LocalLinkage, 0, 0}, {LinkCamera, 0, 1}},
                {}};
    default:
        // An unlisted type changes nothing and shows the form as designed.
        return {};
    }
}
} // namespace

CEventParamCopy::CEventParamCopy(Event_Type type, const QString& name, QWidget* parent, bool option)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CEventParamCopy), m_nEventType(type),
      m_bOption(option)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Copy Settings to"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    // A source's name is shown as it is, never as markup.
    m_pUi->m_pLabelTitle->setTextFormat(Qt::PlainText);
    m_pUi->m_pLabelTitle->setText(tr("This operation will copy settings of %1 to others.").arg(name));
    // Must follow setupUi, which creates the boxes and the grid this works on.
    ArrangeCheckBoxes();
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCopyTree);
    setFixedSize(650, 480);
}

// Builds no form, which is why the model setters and GetCopyItems test m_pUi before they use a
// widget.
CEventParamCopy::CEventParamCopy(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent) {}

CEventParamCopy::~CEventParamCopy()
{
    delete m_pUi;
}

void CEventParamCopy::ArrangeCheckBoxes()
{
    QCheckBox* const boxes[BoxCount] = {m_pUi->m_pCheckBoxEnable,       m_pUi->m_pCheckBoxArmSchedule,
                                        m_pUi->m_pCheckBoxArmRegions,   m_pUi->m_pCheckBoxSensitivity,
                                        m_pUi->m_pCheckBoxLocalLinkage, m_pUi->m_pCheckBoxLinkCamera};
    const Arrangement arrangement = ArrangementOf(m_nEventType, m_bOption);
    for (Box box : arrangement.checked)
    {
        boxes[box]->setChecked(true);
    }
    for (Box box : arrangement.hidden)
    {
        boxes[box]->setVisible(false);
    }
    for (Box box : arrangement.takenOut)
    {
        // Leaving the layout does not hide a widget: it stays a child of the form and would be
        // drawn at its old place, so it is hidden as well.
        m_pUi->m_pGridLayout->removeWidget(boxes[box]);
        boxes[box]->setVisible(false);
    }
    for (const Move& move : arrangement.moves)
    {
        // The box leaves its old cell first, so the grid holds it only once. The new cell may
        // still contain a hidden box, which takes up no space in a Qt layout.
        m_pUi->m_pGridLayout->removeWidget(boxes[move.box]);
        m_pUi->m_pGridLayout->addWidget(boxes[move.box], move.row, move.column);
    }
    for (const Relabel& relabel : arrangement.texts)
    {
        boxes[relabel.box]->setText(tr(relabel.text));
    }
}

void CEventParamCopy::SetCopyTreeModel(QAbstractItemModel* model, int role, const QRegExp& filter)
{
    if (m_pUi == nullptr || model == nullptr)
    {
        return;
    }
    // Role -1 means no filter: the tree shows the model directly.
    if (role == -1)
    {
        m_pUi->m_pCopyTree->setModel(model);
        return;
    }
    // One proxy is made and reused by later calls. After SetModel this is the caller's proxy,
    // which keeps its own mode and key column.
    if (m_pProxy == nullptr)
    {
        m_pProxy = new OxelGUIToolkit::CSortFilterModel(this);
        m_pProxy->setDynamicSortFilter(true);
        m_pProxy->setFilterKeyColumn(0);
        // Mode 1 drops the rows that match the pattern, so `filter` names what must not be offered
        // as a target.
        m_pProxy->SetFilterMode(1);
    }
    // Role and pattern are set before the model, so a new proxy already filters correctly when the
    // rows arrive.
    m_pProxy->setFilterRole(role);
    m_pProxy->setFilterRegExp(filter);
    m_pProxy->setSourceModel(model);
    m_pUi->m_pCopyTree->setModel(m_pProxy);
}

void CEventParamCopy::SetModel(OxelGUIToolkit::CSortFilterModel* proxy)
{
    if (m_pUi == nullptr || proxy == nullptr)
    {
        return;
    }
    // Ownership is not taken: the proxy must live as long as the dialog uses it.
    m_pProxy = proxy;
    m_pUi->m_pCopyTree->setModel(proxy);
}

CEventParamCopy::CopyItemStruct CEventParamCopy::GetCopyItems() const
{
    CopyItemStruct items;
    if (m_pUi == nullptr)
    {
        // Without a form there are no boxes to read, so the struct's initial values are returned.
        return items;
    }
    items.bEnable = m_pUi->m_pCheckBoxEnable->isChecked();
    items.bArmSchedule = m_pUi->m_pCheckBoxArmSchedule->isChecked();
    items.bArmRegions = m_pUi->m_pCheckBoxArmRegions->isChecked();
    items.bSensitivity = m_pUi->m_pCheckBoxSensitivity->isChecked();
    items.bLocalLinkage = m_pUi->m_pCheckBoxLocalLinkage->isChecked();
    items.bLinkCamera = m_pUi->m_pCheckBoxLinkCamera->isChecked();
    // The same three boxes under their arming region names. If only "Linked Trigger" is checked,
    // both bArmSchedule and bLinkTrigger are true; the caller uses the name that fits its event
    // type.
    items.bRegionType = items.bEnable;
    items.bLinkTrigger = items.bArmSchedule;
    items.bLinkSiren = items.bArmRegions;
    return items;
}

void CEventParamCopy::OnClickedConfirmBtn()
{
    // Accepts whatever is checked, even nothing; judging the choices is left to the caller.
    accept();
}
