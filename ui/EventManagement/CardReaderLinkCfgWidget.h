#pragma once
// The card-reader linkage editor of the card link tab. Least form: an empty frame, no rows.

#include <QtWidgets/QWidget>

namespace ACC
{

class CCardReaderLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCardReaderLinkCfgWidget(QWidget* parent = nullptr);
};

} // namespace ACC
