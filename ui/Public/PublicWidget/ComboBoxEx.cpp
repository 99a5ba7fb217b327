/*
 * Keeps the edit text and the check boxes in step over two models: m_pModel holds all rows with
 * their ticks, and m_pFilterModel shows those whose key matches the current pattern. SetModel has
 * to come before UpdateData, which fills m_pModel from a column of that source. Opening the pop-up
 * carries the text to the ticks, closing it carries the ticks to the text, and a text change also
 * runs UpdateSelection. That slot must not write the edit text itself, or the two directions would
 * trigger each other.
 */
#include "ui/Public/PublicWidget/ComboBoxEx.h"

#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/LogType.h"
#include "ui/Public/PublicWidget/ComboBoxModel.h"

#include <OxelGUIToolkit/FilterViewContainer.h>
#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/SortFilterModel.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/TreeViewModel.h>

#include <QtCore/QEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace Tessel
{
namespace
{
constexpr int kLocalLogKindRole = 1357;
constexpr int kDeviceLogMajorRole = 1358;
// UpdateData puts this between a value and its filter key, and CComboBoxModel::ConstructModel
// splits there. The constant of that file must have the same text.
const QString kSeparator = QStringLiteral("*=*");

// A blank value of a log type column belongs to every kind of its family.
QString AllLocalLogKinds()
{
    // The names are simply strung together; that is enough because the filter looks for its
    // pattern anywhere in the key.
    QString key;
    for (LogType::Type type : {LogType::ALARM_LOG, LogType::OPERATION_LOG, LogType::SYSTEM_LOG})
    {
        QString text;
        LogType::LogTypeToQString(text, type);
        key += text;
    }
    return key;
}

QString AllDeviceLogMajorTypes()
{
    QString key;
    for (int major = 1; major <= 4; ++major)
    {
        key += com::GetLogMajorType(major);
    }
    return key;
}
} // namespace

// The container is built around m_pView, so the view must stay declared before it in the class:
// members are initialised in the order of declaration.
CComboBoxEx::CComboBoxEx(QWidget* parent)
    : CLocationComboBox(parent, false), m_pView(new OxelGUIToolkit::CTableView(this)),
      m_pContainer(new OxelGUIToolkit::CFilterViewContainer(m_pView, false, this, Qt::Popup)),
      m_pModel(new CComboBoxModel(this)), m_pFilterModel(new OxelGUIToolkit::CSortFilterModel(this)),
      m_regExp(QString(), Qt::CaseSensitive, QRegExp::RegExp)
{
    // The header carries the "All" check box.
    m_pView->setHeader(new OxelGUIToolkit::CHeaderView(m_pView));
    m_pView->header()->show();
    m_pFilterModel->SetFilterMode(OxelGUIToolkit::CSortFilterModel::KeepMatching);
    m_pFilterModel->setFilterKeyColumn(0);
    m_pFilterModel->setFilterRole(CComboBoxModel::kFilterKeyRole);
    // Has to come before setCompleter, which needs the line edit that this call creates.
    setEditable(true);
    // The typed text is a selection, not a new entry, and nothing may complete it from earlier texts.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    SetViewContainer(m_pContainer);
    SetViewSize(-1, 150);
    // The pop-up's show and hide events are the moments at which text and ticks are exchanged.
    m_pContainer->installEventFilter(this);
    connect(this, &QComboBox::editTextChanged, this, &CComboBoxEx::OnEditTextChanged);
}

// Only stores the pointer. The list keeps its rows until the next UpdateData.
void CComboBoxEx::SetModel(OxelGUIToolkit::CTreeViewModel* model)
{
    m_pSourceModel = model;
}

// Rebuilds the list from one column of the source, with all rows ticked and visible. Without a
// source model, or with an empty one, the list and the edit text end up empty.
void CComboBoxEx::UpdateData(int column, bool firstAndLastOnly, bool sortAndMerge)
{
    std::vector<QString> items;
    const int iRows = m_pSourceModel != nullptr ? m_pSourceModel->rowCount() : 0;
    items.reserve(static_cast<size_t>(iRows));
    for (int r = 0; r < iRows; ++r)
    {
        const QModelIndex cell = m_pSourceModel->index(r, column);
        const QString text = cell.data(Qt::DisplayRole).toString();
        const QVariant localKind = cell.data(kLocalLogKindRole);
        const QVariant deviceMajor = cell.data(kDeviceLogMajorRole);
        // The local kind is asked first, so a cell that answers both roles is listed under it.
        if (localKind.isValid())
        {
            // A text "Login" of kind "Operation" becomes "Login*=*Operation". A blank text gets
            // the names of all kinds as its key, so it stays visible whichever kind is filtered
            // for.
            items.push_back(text + kSeparator + (text.isEmpty() ? AllLocalLogKinds() : localKind.toString()));
        }
        else if (deviceMajor.isValid())
        {
            items.push_back(text + kSeparator + (text.isEmpty() ? AllDeviceLogMajorTypes() : deviceMajor.toString()));
        }
        else
        {
            items.push_back(text);
        }
    }
    if (sortAndMerge)
    {
        // unique drops only equal neighbours, hence the sort. The key is part of the compared
        // text, so one value under two kinds stays as two rows.
        std::sort(items.begin(), items.end());
        items.erase(std::unique(items.begin(), items.end()), items.end());
    }
    m_pModel->ConstructModel(items, firstAndLastOnly);
    m_pFilterModel->setSourceModel(m_pModel);
    setEditText(items.empty() ? QString() : CComboBoxModel::AllText());
    // Drops the pattern left by an earlier main type; an empty pattern lets every row through.
    SetFilterPattern(QString());
    SetLocationModel(m_pFilterModel);
}

// Changes the pattern alone; case sensitivity and syntax stay as the constructor set them. The
// filter model is given the expression again each time for the change to take effect.
void CComboBoxEx::SetFilterPattern(const QString& pattern)
{
    m_regExp.setPattern(pattern);
    m_pFilterModel->setFilterRegExp(m_regExp);
}

void CComboBoxEx::ClearAllItems()
{
    // The pattern hides the rows because their keys do not contain this text; it has no special
    // meaning to the filter.
    SetFilterPattern(QStringLiteral("NULL"));
    clearEditText();
}

QStringList CComboBoxEx::GetSelectedStringItems()
{
    QStringList items;
    const int iRows = m_pFilterModel->rowCount();
    for (int r = 0; r < iRows; ++r)
    {
        const QModelIndex row = m_pFilterModel->index(r, 0);
        if (row.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            const QString text = row.data(Qt::DisplayRole).toString();
            items << (text == CComboBoxModel::BlankText() ? QString() : text);
        }
    }
    return items;
}

// The numbers are rows of the filtered list, not of m_pModel, so they hold only until the pattern
// changes.
std::vector<int> CComboBoxEx::GetSelectedItemsIndex()
{
    std::vector<int> rows;
    const int iRows = m_pFilterModel->rowCount();
    for (int r = 0; r < iRows; ++r)
    {
        if (m_pFilterModel->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            rows.push_back(r);
        }
    }
    return rows;
}

// Ticks exactly the visible rows named in items, where an empty string stands for the blank row,
// and then writes the matching edit text. Names without a visible row tick nothing.
void CComboBoxEx::SetSelectedStringItems(const QStringList& items)
{
    bool bAnyUnticked = false;
    const int iRows = m_pFilterModel->rowCount();
    for (int r = 0; r < iRows; ++r)
    {
        const QModelIndex row = m_pFilterModel->index(r, 0);
        QString value = row.data(Qt::DisplayRole).toString();
        if (value == CComboBoxModel::BlankText())
        {
            value.clear();
        }
        const bool bTick = items.contains(value, Qt::CaseSensitive);
        m_pFilterModel->setData(row, bTick ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        bAnyUnticked = bAnyUnticked || !bTick;
    }
    // With every visible row ticked the text becomes "All". Setting it runs UpdateSelection, which
    // then ticks the hidden rows as well.
    if (!bAnyUnticked)
    {
        m_pFilterModel->setHeaderData(0, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
        setEditText(items.isEmpty() ? QString() : CComboBoxModel::AllText());
    }
    else
    {
        setEditText(items.join(QLatin1Char(';')));
    }
}

void CComboBoxEx::CheckOutSelectedItems()
{
    // The header tick stands for the whole list, so the single values are not gathered.
    if (m_pModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Checked)
    {
        setEditText(CComboBoxModel::AllText());
        return;
    }
    const QStringList items = GetSelectedStringItems();
    if (items.isEmpty())
    {
        clearEditText();
        return;
    }
    // The blank value is named once in front; its own piece stays empty.
    const QString blank = items.contains(QString()) ? CComboBoxModel::BlankText() : QString();
    // The blank value comes back as an empty string: for the items "" and "a" the join gives ";a",
    // and with the name in front the text is "(Blank);a". UpdateSelection splits this into the two
    // row texts again.
    setEditText(blank + items.join(QLatin1Char(';')));
}

// "All" ticks every row, and another text ticks the rows named between the semicolons: "a;b" ticks
// a and b and unticks the rest. This goes to m_pModel, so rows hidden by the filter change too.
void CComboBoxEx::UpdateSelection()
{
    const QString text = currentText();
    if (text == CComboBoxModel::AllText())
    {
        m_pModel->SetAllCheckState(true);
        return;
    }
    m_pModel->MatchItem(text.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive));
}

void CComboBoxEx::OnFilterByMainType(const QString& strMainType)
{
    // The ticks made under the former main type no longer apply, so a new one starts with
    // everything ticked.
    m_pModel->SetAllCheckState(true);
    if (strMainType.isEmpty())
    {
        SetFilterPattern(QStringLiteral("NULL"));
        clearEditText();
    }
    else if (strMainType == CComboBoxModel::AllText())
    {
        // An empty alternative matches every row.
        SetFilterPattern(strMainType + QLatin1Char('|'));
        setEditText(CComboBoxModel::AllText());
    }
    else
    {
        // The main-type texts are used as expressions, as they are.
        SetFilterPattern(strMainType.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char('|')));
        // The header was ticked above, so this normally writes "All" for the narrowed list. The
        // pattern for "Alarm;Operation" is "Alarm|Operation", which lets through a key that
        // contains either.
        CheckOutSelectedItems();
    }
}

void CComboBoxEx::OnEditTextChanged(const QString& /*strText*/)
{
    UpdateSelection();
}

void CComboBoxEx::FitPopupWidth()
{
    // The pop-up opens as wide as the combo box; a longer value widens it, within the screen, so that no value is
    // cut to a few letters.
    QMargins margins = m_pContainer->contentsMargins();
    if (const QLayout* layout = m_pContainer->layout())
    {
        margins += layout->contentsMargins();
    }
    // Through the base: the tree view keeps its own form of the row measure protected.
    const QAbstractItemView* view = m_pView;
    // The wider of the longest value and the header, plus all that takes width beside the column:
    // the frame on both sides, a scroll bar and the margins.
    const int iNeed =
        std::max(view->sizeHintForColumn(0), m_pView->header()->sectionSizeHint(0)) + 2 * m_pView->frameWidth() +
        m_pView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pView) + margins.left() + margins.right();
    QRect geometry = m_pContainer->geometry();
    // The pop-up is only ever widened here, never made narrower.
    if (iNeed <= geometry.width())
    {
        return;
    }
    geometry.setWidth(iNeed);
    if (const QScreen* screen = this->screen())
    {
        const QRect available = screen->availableGeometry();
        geometry.setWidth(std::min(geometry.width(), available.width()));
        // Moves the pop-up left and keeps its width: with the screen ending at 1919, one from 1800
        // and 300 wide would reach 2099 and now starts at 1620.
        if (geometry.right() > available.right())
        {
            geometry.moveRight(available.right());
        }
    }
    m_pContainer->setGeometry(geometry);
}

bool CComboBoxEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pContainer)
    {
        if (event->type() == QEvent::Show)
        {
            // The text may have been set while the pop-up was closed, so the ticks are brought up
            // to date before it is used.
            UpdateSelection();
            FitPopupWidth();
            return true;
        }
        if (event->type() == QEvent::Hide)
        {
            CheckOutSelectedItems();
            return true;
        }
    }
    // The combo box's own filter keeps the edit field's keys working.
    return CLocationComboBox::eventFilter(watched, event);
}
} // namespace Tessel
