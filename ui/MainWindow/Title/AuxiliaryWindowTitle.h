#pragma once
// The title of an auxiliary window, one a module tab was dragged out into.

#include "ui/MainWindow/Title/WindowTitle.h"

namespace Tessel
{
class CAuxiliaryWindowTitle : public CWindowTitle
{
    Q_OBJECT

public:
    explicit CAuxiliaryWindowTitle(QWidget* parent = nullptr);
    ~CAuxiliaryWindowTitle() override;
};
} // namespace Tessel
