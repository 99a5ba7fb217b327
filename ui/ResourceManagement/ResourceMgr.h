#pragma once
// The resource management module ("ResourceManagement"), a frame that is its own page. Its pages come with
// resource management; until then the frame is empty.

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/PlaceholderWidget.h"

#include <QtWidgets/QFrame>

namespace Tessel
{
class CResourceMgr : public QFrame, public CPlaceholderWidget<tessel::IAbstractWidget>
{
    Q_OBJECT

public:
    explicit CResourceMgr(QWidget* parent);
    ~CResourceMgr() override;

    QWidget* GetOperatorView() override;
};
} // namespace Tessel
