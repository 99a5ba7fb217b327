#pragma once
// The "Client Log Filter" dialog of a log list: one keyword, or per column a choice among the values it holds, and the
// time range. It filters nothing itself; its owner reads the choices after it was accepted.

#include "ui/LocalLog/LogMoreWidget.h"

class Ui_ClientMoreWidgetUi;

namespace Tessel
{
class CClientMoreWidget : public CLogMoreWidget
{
    Q_OBJECT

public:
    explicit CClientMoreWidget(QWidget* parent = nullptr);
    ~CClientMoreWidget() override;

    // The form; the owner reads whether pKeywordBtn is chosen.
    Ui_ClientMoreWidgetUi* m_pUi;
};
} // namespace Tessel
