#pragma once
// The combination behind a group combo box: a fixed "Clear" row first, then the models the page adds.

#include <OxelGUIToolkit/Combination_Model.h>

class CCombinationModelWithClearItem : public OxelGUIToolkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CCombinationModelWithClearItem(QObject* parent = nullptr);
};
