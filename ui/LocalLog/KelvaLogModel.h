#pragma once
// The nine columns of the recorder edition's log lists.

#include <OxelGUIToolkit/TreeViewModel.h>

class CKelvaLogModel : public OxelGUIToolkit::CTreeViewModel
{
    Q_OBJECT

public:
    explicit CKelvaLogModel(QObject* parent);

    void InitModel();
};
