#pragma once
// The "Server Log Filter" dialog of a log list: one keyword, or per column a choice among the values it holds, and the
// time range. It filters nothing itself; its owner reads the choices after it was accepted.

#include "ui/LocalLog/LogMoreWidget.h"

class Ui_ServerMoreWidgetUi;

namespace Tessel
{
class CServerMoreWidget : public CLogMoreWidget
{
    Q_OBJECT

public:
    explicit CServerMoreWidget(QWidget* parent = nullptr);
    ~CServerMoreWidget() override;

    // The form; the owner reads whether pKeywordBtn is chosen.
    Ui_ServerMoreWidgetUi* m_pUi;
};
} // namespace Tessel
