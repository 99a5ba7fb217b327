#pragma once
// The alarm-output linkage editor of the cross-device tab. Least form: an empty frame, no rows.

#include <QtWidgets/QWidget>

namespace ACC
{

class CAlarmOutLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAlarmOutLinkCfgWidget(QWidget* parent = nullptr);
};

} // namespace ACC
