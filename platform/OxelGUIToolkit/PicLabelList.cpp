#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicDataModel.h>
#include <OxelGUIToolkit/PicLabelList.h>

#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace OxelGUIToolkit
{
namespace
{
constexpr unsigned int kNoKey = static_cast<unsigned int>(-1);
constexpr int kSpacing = 8;
const char kCheckBoxName[] = "m_pPicCheckBox";
const char kButtonName[] = "m_pPicButton";
const char kDetailButtonName[] = "m_pHFPDDetailButton";
const char kAddButtonName[] = "m_pHFPDAddFDLibButton";
} // namespace

CPicLabelList::CPicLabelList(QWidget* parent) : QWidget(parent) {}

CPicLabelList::CPicLabelList(const QSize& pictureSize, QWidget* parent)
    : QWidget(parent), m_pictureSize(pictureSize), m_pGrid(new QGridLayout(this))
{
    m_pGrid->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    m_pGrid->setSpacing(kSpacing);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CPicLabelList::SetPicLabels(const QList<CPicBaseLabel*>& labels)
{
    qDeleteAll(m_labels);
    m_labels = labels;
    for (CPicBaseLabel* label : m_labels)
    {
        label->setParent(this);
    }
}

void CPicLabelList::SetModel(CPicDataModel* model)
{
    m_pModel = model;
}

QList<unsigned int> CPicLabelList::AddPics(const QStringList& paths)
{
    QList<Entry> entries;
    for (const QString& path : paths)
    {
        Entry entry;
        entry.path = path;
        entries.append(entry);
    }
    return Append(entries);
}

QList<unsigned int> CPicLabelList::AddPics(const QList<QPixmap>& pictures)
{
    QList<Entry> entries;
    for (const QPixmap& picture : pictures)
    {
        Entry entry;
        entry.pixmap = picture;
        entry.inMemory = true;
        entries.append(entry);
    }
    return Append(entries);
}

QList<unsigned int> CPicLabelList::Append(QList<Entry> entries)
{
    QList<unsigned int> keys;
    m_lastAdded.clear();
    for (Entry& entry : entries)
    {
        entry.key = m_uiNextKey++;
        if (m_uiNextKey == kNoKey)
        {
            m_uiNextKey = 1;
        }
        m_lastAdded.append(m_entries.size());
        m_entries.append(entry);
        keys.append(entry.key);
    }
    Relayout(true);
    return keys;
}

void CPicLabelList::DelAllPics()
{
    if (m_pModel != nullptr)
    {
        for (const Entry& entry : m_entries)
        {
            m_pModel->RemoveItem(entry.key);
        }
    }
    m_entries.clear();
    m_lastAdded.clear();
    // Keys count from 1 again once the list is empty.
    m_uiNextKey = 1;
    m_uiPage = 1;
    Relayout(true);
}

void CPicLabelList::EnsureGrid()
{
    if (m_pGrid != nullptr)
    {
        return;
    }
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    m_pGrid->setSpacing(kSpacing);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CPicLabelList::SetPictureSize(unsigned int width, unsigned int height)
{
    m_pictureSize = QSize(static_cast<int>(width), static_cast<int>(height));
    EnsureGrid();
    for (CPicBaseLabel* label : m_shown)
    {
        label->setFixedSize(m_pictureSize);
    }
    Relayout(true);
}

void CPicLabelList::SetSpacing(int spacing)
{
    m_iSpacing = std::max(0, spacing);
    EnsureGrid();
    m_pGrid->setContentsMargins(m_iSpacing, m_iSpacing, m_iSpacing, m_iSpacing);
    m_pGrid->setSpacing(m_iSpacing);
    Relayout(true);
}

void CPicLabelList::SetPictureShowType(bool captions)
{
    m_bCaptions = captions;
    Relayout(false);
}

void CPicLabelList::SetSupportMultiSel(bool multiple)
{
    m_bMultiSel = multiple;
}

void CPicLabelList::SetPictureButtonShow(bool show)
{
    m_bButtonShow = show;
    Relayout(false);
}

void CPicLabelList::SetHFPDPictureBtnShow(bool show)
{
    m_bHFPDButtons = show;
    Relayout(false);
}

void CPicLabelList::SetHFPDOrDetail(bool hfpd)
{
    m_bHFPDLook = hfpd;
    Relayout(false);
}

void CPicLabelList::SetCheckBoxVisible(bool visible)
{
    m_bCheckBoxVisible = visible;
    Relayout(false);
}

int CPicLabelList::GetCheckedPicCount() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.checked; }));
}

QList<unsigned int> CPicLabelList::GetCheckedPics(CPicDataModel* checked) const
{
    QList<unsigned int> keys;
    if (checked != nullptr)
    {
        checked->Clear();
    }
    for (const Entry& entry : m_entries)
    {
        if (entry.checked)
        {
            keys.append(entry.key);
            if (checked != nullptr && m_pModel != nullptr)
            {
                checked->AddItem(entry.key, m_pModel->GetItem(entry.key));
            }
        }
    }
    return keys;
}

void CPicLabelList::SetPicChecked(unsigned int key, bool checked)
{
    const int index = IndexOf(key);
    if (index < 0 || m_entries.at(index).checked == checked)
    {
        return;
    }
    m_entries[index].checked = checked;
    Relayout(false);
    emit SignalPicCheckStateChanged();
}

bool CPicLabelList::IsPicChecked(unsigned int key) const
{
    const int index = IndexOf(key);
    return index >= 0 && m_entries.at(index).checked;
}

bool CPicLabelList::IsAllChecked() const
{
    return !m_entries.isEmpty() && GetCheckedPicCount() == m_entries.size();
}

void CPicLabelList::SetAllCheckBoxState(bool checked)
{
    for (Entry& entry : m_entries)
    {
        entry.checked = checked;
    }
    Relayout(false);
    emit SignalPicCheckStateChanged();
}

QString CPicLabelList::GetLabelTip(unsigned int key) const
{
    const int index = IndexOf(key);
    return index >= 0 ? m_entries.at(index).tip : QString();
}

void CPicLabelList::SetLabelTips(const QList<QString>& tips)
{
    for (int i = 0; i < tips.size() && i < m_lastAdded.size(); ++i)
    {
        if (m_lastAdded.at(i) < m_entries.size())
        {
            m_entries[m_lastAdded.at(i)].tip = tips.at(i);
        }
    }
    Relayout(false);
}

void CPicLabelList::DelPics(const QList<unsigned int>& keys)
{
    for (unsigned int key : keys)
    {
        const int index = IndexOf(key);
        if (index >= 0)
        {
            m_entries.removeAt(index);
        }
        if (m_pModel != nullptr)
        {
            m_pModel->RemoveItem(key);
        }
    }
    m_lastAdded.clear();
    Relayout(true);
}

QList<unsigned int> CPicLabelList::GetSelectedPics(CPicDataModel* selection) const
{
    QList<unsigned int> keys;
    if (selection != nullptr)
    {
        selection->Clear();
    }
    for (const Entry& entry : m_entries)
    {
        if (entry.selected)
        {
            keys.append(entry.key);
            if (selection != nullptr && m_pModel != nullptr)
            {
                selection->AddItem(entry.key, m_pModel->GetItem(entry.key));
            }
        }
    }
    return keys;
}

unsigned int CPicLabelList::GetNextPicLsh(unsigned int key) const
{
    const int index = IndexOf(key);
    return index >= 0 && index + 1 < m_entries.size() ? m_entries.at(index + 1).key : kNoKey;
}

unsigned int CPicLabelList::GetFirstPicLsh() const
{
    return m_entries.isEmpty() ? kNoKey : m_entries.first().key;
}

void CPicLabelList::SetPicSelected(unsigned int key, bool selected)
{
    const int index = IndexOf(key);
    if (index < 0)
    {
        return;
    }
    m_entries[index].selected = selected;
    Relayout(false);
}

void CPicLabelList::SetNoSelectedPic()
{
    for (Entry& entry : m_entries)
    {
        entry.selected = false;
    }
    for (CPicBaseLabel* label : m_shown)
    {
        label->SetSelected(false);
    }
}

unsigned int CPicLabelList::GetPageCount() const
{
    const int per = PerPage();
    return static_cast<unsigned int>((m_entries.size() + per - 1) / per);
}

void CPicLabelList::OnShowPage(unsigned int page)
{
    const unsigned int pages = GetPageCount();
    m_uiPage = pages == 0 ? 1 : std::clamp(page, 1u, pages);
    Relayout(false);
}

bool CPicLabelList::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<CPicBaseLabel*>(watched);
    const int shownIndex = label != nullptr ? m_shown.indexOf(label) : -1;
    if (shownIndex < 0)
    {
        return QWidget::eventFilter(watched, event);
    }
    const int index = static_cast<int>((m_uiPage - 1) * PerPage()) + shownIndex;
    if (index >= m_entries.size())
    {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    {
        // The owner clears the selection here unless Ctrl is held; the click then selects or toggles.
        const bool control = m_bMultiSel && static_cast<QMouseEvent*>(event)->modifiers() == Qt::ControlModifier;
        const unsigned int key = m_entries.at(index).key;
        emit SignalLabelClicked();
        const int now = IndexOf(key);
        if (now >= 0)
        {
            if (!m_bMultiSel)
            {
                for (Entry& entry : m_entries)
                {
                    entry.selected = false;
                }
            }
            m_entries[now].selected = control ? !m_entries.at(now).selected : true;
            m_iButClickedPic = now;
            Relayout(false);
            emit SignalPicLabelClickedWithLsh(key);
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    {
        emit SignalLabelDbClicked(m_entries.at(index).key);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CPicLabelList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pGrid != nullptr)
    {
        Relayout(true);
    }
}

int CPicLabelList::PerPage() const
{
    if (m_pictureSize.isEmpty())
    {
        return std::max(1, m_entries.size());
    }
    const int columns = std::max(1, (width() - m_iSpacing) / (m_pictureSize.width() + m_iSpacing));
    const int rows = std::max(1, (height() - m_iSpacing) / (m_pictureSize.height() + m_iSpacing));
    return columns * rows;
}

int CPicLabelList::IndexOf(unsigned int key) const
{
    for (int i = 0; i < m_entries.size(); ++i)
    {
        if (m_entries.at(i).key == key)
        {
            return i;
        }
    }
    return -1;
}

void CPicLabelList::Relayout(bool tellPages)
{
    // Showing labels can resize the list, whose resize lays out again: the outer pass finishes the work.
    if (m_pGrid == nullptr || m_bLayingOut)
    {
        return;
    }
    m_bLayingOut = true;
    const int per = PerPage();
    const unsigned int pages = GetPageCount();
    m_uiPage = pages == 0 ? 1 : std::clamp(m_uiPage, 1u, pages);
    const int columns = std::max(1, (width() - m_iSpacing) / (m_pictureSize.width() + m_iSpacing));
    const int first = static_cast<int>((m_uiPage - 1) * per);
    const int count = std::max(0, std::min(per, m_entries.size() - first));
    while (m_shown.size() > count)
    {
        delete m_shown.takeLast();
    }
    while (m_shown.size() < count)
    {
        auto* label = new CPicBaseLabel(this);
        label->setObjectName(QStringLiteral("m_pPicLabel"));
        label->setFixedSize(m_pictureSize);
        label->installEventFilter(this);
        m_shown.append(label);
    }
    for (int i = 0; i < count; ++i)
    {
        const Entry& entry = m_entries.at(first + i);
        CPicBaseLabel* label = m_shown.at(i);
        if (entry.inMemory)
        {
            label->SetPixmap(entry.pixmap, static_cast<int>(entry.key));
        }
        else if (label->GetPicturePath() != entry.path || label->GetPictureNo() != static_cast<int>(entry.key))
        {
            label->SetPicture(entry.path, static_cast<int>(entry.key));
        }
        label->setToolTip(m_bShowPicInfo ? entry.tip : QString());
        label->SetSelected(entry.selected);
        DecorateLabel(label, entry);
        m_pGrid->removeWidget(label);
        m_pGrid->addWidget(label, i / columns, i % columns);
        label->show();
    }
    m_bLayingOut = false;
    if (tellPages)
    {
        emit SignalSetPageInfo(pages, m_uiPage);
    }
}

void CPicLabelList::DecorateLabel(CPicBaseLabel* label, const Entry& entry)
{
    if (m_bCaptions)
    {
        label->SetCaption(entry.tip);
    }
    auto* box = label->findChild<QCheckBox*>(QLatin1String(kCheckBoxName), Qt::FindDirectChildrenOnly);
    if (box == nullptr && m_bCheckBoxVisible)
    {
        box = new QCheckBox(label);
        box->setObjectName(QLatin1String(kCheckBoxName));
        box->move(4, 4);
        connect(box, &QCheckBox::clicked, this,
                [this, label](bool checked)
                {
                    const int shownIndex = m_shown.indexOf(label);
                    const int index = static_cast<int>((m_uiPage - 1) * PerPage()) + shownIndex;
                    if (shownIndex >= 0 && index < m_entries.size())
                    {
                        SetPicChecked(m_entries.at(index).key, checked);
                    }
                });
    }
    if (box != nullptr)
    {
        box->setChecked(entry.checked);
        box->setVisible(m_bCheckBoxVisible);
    }
    DecorateHFPD(label);
    auto* button = label->findChild<QToolButton*>(QLatin1String(kButtonName), Qt::FindDirectChildrenOnly);
    if (button == nullptr && m_bButtonShow)
    {
        button = new QToolButton(label);
        button->setObjectName(QLatin1String(kButtonName));
        button->setText(QStringLiteral("+"));
        button->setFixedSize(18, 18);
        connect(button, &QToolButton::clicked, this,
                [this, label]()
                {
                    const int shownIndex = m_shown.indexOf(label);
                    const int index = static_cast<int>((m_uiPage - 1) * PerPage()) + shownIndex;
                    if (shownIndex < 0 || index >= m_entries.size())
                    {
                        return;
                    }
                    for (Entry& other : m_entries)
                    {
                        other.selected = false;
                    }
                    m_entries[index].selected = true;
                    m_iButClickedPic = index;
                    Relayout(false);
                    emit SignalPicButtonPushed();
                });
    }
    if (button != nullptr)
    {
        button->move(label->width() - button->width() - 4, 4);
        button->setVisible(m_bButtonShow);
    }
}

bool CPicLabelList::PushFromLabel(CPicBaseLabel* label)
{
    const int shownIndex = m_shown.indexOf(label);
    const int index = static_cast<int>((m_uiPage - 1) * PerPage()) + shownIndex;
    if (shownIndex < 0 || index >= m_entries.size())
    {
        return false;
    }
    for (Entry& other : m_entries)
    {
        other.selected = false;
    }
    m_entries[index].selected = true;
    m_iButClickedPic = index;
    Relayout(false);
    return true;
}

void CPicLabelList::DecorateHFPD(CPicBaseLabel* label)
{
    // Each button shows its picture where the page carries it (its letter otherwise) and says what it does.
    struct Kind
    {
        const char* name;
        const char* text;
        QString toolTip;
        const char* picture;
        void (CPicLabelList::*signal)();
        int slot; // from the right edge
        bool shown;
    };
    const Kind kinds[] = {
        {kDetailButtonName, "+", tr("Details"), ":/OxelGUIToolkit/PicLabel/Images/PicLabel/Details.png",
         &CPicLabelList::SignalHFPDDetailClicked, 1, m_bHFPDButtons && m_bHFPDLook},
        {kAddButtonName, "F", tr("Add to Face Picture Library"),
         ":/OxelGUIToolkit/PicLabel/Images/PicLabel/AddToFaceLibrary.png", &CPicLabelList::SignalHFPDAddFDLibClicked,
         m_bHFPDLook ? 2 : 1, m_bHFPDButtons},
    };
    for (const Kind& kind : kinds)
    {
        auto* button = label->findChild<QToolButton*>(QLatin1String(kind.name), Qt::FindDirectChildrenOnly);
        if (button == nullptr && kind.shown)
        {
            button = new QToolButton(label);
            button->setObjectName(QLatin1String(kind.name));
            const QIcon picture(QLatin1String(kind.picture));
            if (!picture.availableSizes().isEmpty())
            {
                button->setIcon(picture);
                button->setIconSize(QSize(16, 16));
            }
            else
            {
                button->setText(QLatin1String(kind.text));
            }
            button->setToolTip(kind.toolTip);
            button->setFixedSize(18, 18);
            auto signal = kind.signal;
            connect(button, &QToolButton::clicked, this,
                    [this, label, signal]()
                    {
                        if (PushFromLabel(label))
                        {
                            (this->*signal)();
                        }
                    });
        }
        if (button != nullptr)
        {
            button->move(label->width() - kind.slot * (button->width() + 4), 4);
            button->setVisible(kind.shown);
        }
    }
}
} // namespace OxelGUIToolkit
