#pragma once
// The set-up guide; kind 1 is the alarm-host guide. Run modally.

#include "ui/Public/PublicWidget/EmptyDialog.h"

namespace Tessel
{
class CGuideDialog : public CEmptyDialog
{
    Q_OBJECT

public:
    CGuideDialog(QWidget* parent, int kind);
    ~CGuideDialog() override;
};
} // namespace Tessel
