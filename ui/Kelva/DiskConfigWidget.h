#pragma once
// The recorder edition's "Disk Management" page, in least form: its title only, until the recorder edition builds it.

#include <QtWidgets/QFrame>

namespace Tessel
{
class CDiskConfigWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CDiskConfigWidget(QWidget* parent);
    ~CDiskConfigWidget() override;
};
} // namespace Tessel
