#pragma once
// The log search module ("LocalLog"). Its pages come with their subsystem; until then its page is empty.

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/PlaceholderWidget.h"

namespace Tessel
{
class CLogSearchInterface : public CPlaceholderWidget<tessel::IAbstractWidget>
{
public:
    CLogSearchInterface();
};
} // namespace Tessel
