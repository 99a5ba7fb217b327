#pragma once
// The door access and video intercom set-up guide; run modally. exec() gives 1 once finished and leaves the
// operator's next step in the choice (1 the access-controller module, otherwise the access status monitor).

#include "ui/Public/PublicWidget/EmptyDialog.h"

namespace Tessel
{
class CDoorAccessGuide : public CEmptyDialog
{
    Q_OBJECT

public:
    CDoorAccessGuide(int& choice, QWidget* parent);
    ~CDoorAccessGuide() override;
};
} // namespace Tessel
