/*
 * Widens the check table to two columns and sets the first one's width.
 */
#include "ui/EventManagement/CheckTableWidgetEx.h"

namespace
{
constexpr int kFirstColumnWidth = 120;
}

CCheckTableWidgetEx::CCheckTableWidgetEx(QWidget* parent) : CCheckTableWidget(parent)
{
    SetColumnCount(2);
    SetHeaderLabel(1, QString());
    setColumnWidth(0, kFirstColumnWidth);
}
