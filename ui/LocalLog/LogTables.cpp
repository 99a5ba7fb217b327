/*
 * Builds the models of the two log tables and links the filter dialogs with a list's filter bar.
 * The public functions are thin: the model makers pass their header table to NewModel, and both
 * overloads of a pair pass their dialog to one template, so client and device logs take the same
 * path. Settings flow two ways: RunMore writes the dialog's choice into the bar, while Filter
 * joins the dialog's conditions with the bar's two type boxes and hands the result to the list.
 */
#include "ui/LocalLog/LogTables.h"

#include "ui_ClientMoreWidgetUi.h"
#include "ui_ServerMoreWidgetUi.h"

#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include <OxelGUIToolkit/TreeViewModel.h>

#include <QtCore/QCoreApplication>

namespace Tessel
{
namespace LogTables
{
namespace
{
// An int rather than Qt's flag type, so that it converts to the QVariant setHeaderData takes.
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// count must not exceed the entries of headers: the array arrives as a bare pointer and both loops
// run to count.
OxelGUIToolkit::CTreeViewModel* NewModel(QObject* parent, const char* context, const char* const* headers, int count)
{
    auto* model = new OxelGUIToolkit::CTreeViewModel(parent);
    QStringList texts;
    for (int column = 0; column < count; ++column)
    {
        texts << QCoreApplication::translate(context, headers[column]);
    }
    model->setHorizontalHeaderLabels(texts);
    for (int column = 0; column < count; ++column)
    {
        model->setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    return model;
}

template <class Dialog> void Filter(CMutiPageWidgetEx* list, const Dialog* dialog, int position)
{
    // Without a dialog the bar's types are not applied either; the list is left untouched.
    if (dialog == nullptr)
    {
        return;
    }
    std::vector<QStringList> keywords = dialog->GetKeyWords();
    CFilterWidgetEx* panel = list->GetFilterWidget();
    // A position past the end appends. The inner insert places the sub types and returns an
    // iterator to them that is valid after the vector has grown; the outer one then puts the main
    // types right before them: {a, b, c} at position 1 becomes {a, main, sub, b, c}.
    const auto at = keywords.begin() + std::min<std::ptrdiff_t>(position, keywords.size());
    keywords.insert(keywords.insert(at, panel->GetSubTypeComboBox()->GetSelectedStringItems()),
                    panel->GetMainTypeComboBox()->GetSelectedStringItems());
    list->FilterWithKeyWords(keywords);
}

template <class Dialog> void RunMore(CMutiPageWidgetEx* list, Dialog* dialog)
{
    if (dialog == nullptr || dialog->exec() != QDialog::Accepted)
    {
        return;
    }
    CFilterWidgetEx* panel = list->GetFilterWidget();
    // Either the keyword or the types are handed over, never both; the other part of the bar is
    // not reset here.
    if (dialog->m_pUi->pKeywordBtn->isChecked())
    {
        panel->SetKeyWord(dialog->GetKeyWord());
    }
    else
    {
        panel->SetSelectedMainType(dialog->GetSelectedMainType());
        panel->SetSelectedSubType(dialog->GetSelectedSubType());
    }
}
} // namespace

OxelGUIToolkit::CTreeViewModel* NewClientModel(QObject* parent, const char* context)
{
    static const char* const kHeaders[] = {
        QT_TRANSLATE_NOOP("LogTables", "Operation time"), QT_TRANSLATE_NOOP("LogTables", "User Name"),
        QT_TRANSLATE_NOOP("LogTables", "Log Type"),       QT_TRANSLATE_NOOP("LogTables", "Log Description"),
        QT_TRANSLATE_NOOP("LogTables", "Server Name"),    QT_TRANSLATE_NOOP("LogTables", "Server Type"),
        QT_TRANSLATE_NOOP("LogTables", "Detail"),         QT_TRANSLATE_NOOP("LogTables", "Group Name"),
        QT_TRANSLATE_NOOP("LogTables", "Object Name"),    QT_TRANSLATE_NOOP("LogTables", "Object Type"),
        QT_TRANSLATE_NOOP("LogTables", "Operation"),      QT_TRANSLATE_NOOP("LogTables", "Comment")};
    // The 12 is the entry count of kHeaders and must change together with it.
    return NewModel(parent, context, kHeaders, 12);
}

OxelGUIToolkit::CTreeViewModel* NewDeviceModel(QObject* parent, const char* context)
{
    static const char* const kHeaders[] = {
        QT_TRANSLATE_NOOP("LogTables", "Operation time"), QT_TRANSLATE_NOOP("LogTables", "Major Type"),
        QT_TRANSLATE_NOOP("LogTables", "Minor Type"),     QT_TRANSLATE_NOOP("LogTables", "Remote Operator"),
        QT_TRANSLATE_NOOP("LogTables", "Local Operator"), QT_TRANSLATE_NOOP("LogTables", "Remote Host Address"),
        QT_TRANSLATE_NOOP("LogTables", "Channel Name"),   QT_TRANSLATE_NOOP("LogTables", "Description")};
    return NewModel(parent, context, kHeaders, 8);
}

void FilterWithKeyWords(CMutiPageWidgetEx* list, const CClientMoreWidget* dialog, int position)
{
    Filter(list, dialog, position);
}

void FilterWithKeyWords(CMutiPageWidgetEx* list, const CServerMoreWidget* dialog, int position)
{
    Filter(list, dialog, position);
}

void RunMoreDialog(CMutiPageWidgetEx* list, CClientMoreWidget* dialog)
{
    RunMore(list, dialog);
}

void RunMoreDialog(CMutiPageWidgetEx* list, CServerMoreWidget* dialog)
{
    RunMore(list, dialog);
}
} // namespace LogTables
} // namespace Tessel
