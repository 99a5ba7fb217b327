#pragma once
// A tree model in which checking one top-level row unchecks every other.

#include <OxelGUIToolkit/TreeViewModel.h>

namespace ACC
{

class CSingleSelectModel : public OxelGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    explicit CSingleSelectModel(QObject* parent = nullptr);

public slots:
    void OnDataChanged(const QModelIndex& topLeft);
};

} // namespace ACC
