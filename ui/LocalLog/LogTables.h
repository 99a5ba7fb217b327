#pragma once
// What the log search page and the log file viewer share about their two log tables: the models with their
// headers, and the answers to their filter bars.

class QObject;

namespace OxelGUIToolkit
{
class CTreeViewModel;
}

namespace Tessel
{
class CClientMoreWidget;
class CMutiPageWidgetEx;
class CServerMoreWidget;

namespace LogTables
{
// The twelve-column client log model and the eight-column device log model; the headers are translated in the
// context of the class that shows them.
OxelGUIToolkit::CTreeViewModel* NewClientModel(QObject* parent, const char* context);
OxelGUIToolkit::CTreeViewModel* NewDeviceModel(QObject* parent, const char* context);

// Hands the list the filter dialog's per-column conditions with the filter bar's main and sub types put in at
// `position` (main types at position, sub types behind them).
void FilterWithKeyWords(CMutiPageWidgetEx* list, const CClientMoreWidget* dialog, int position);
void FilterWithKeyWords(CMutiPageWidgetEx* list, const CServerMoreWidget* dialog, int position);
// Runs the filter dialog; when accepted, its keyword or its conditions go to the list's filter bar. A cancelled
// dialog changes nothing.
void RunMoreDialog(CMutiPageWidgetEx* list, CClientMoreWidget* dialog);
void RunMoreDialog(CMutiPageWidgetEx* list, CServerMoreWidget* dialog);
} // namespace LogTables
} // namespace Tessel
