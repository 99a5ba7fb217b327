#pragma once
// The common least form of the event pages whose subsystems are not built yet: it drives no widget of the
// form, loads and saves nothing and never holds edits. Loading and saving answer false, so nothing is
// reported as done.

#include "ui/EventManagement/BaseEventConfig.h"

class CEventConfigPlaceholder : public CBaseEventConfig
{
    Q_OBJECT

public:
    CEventConfigPlaceholder(Ui::CEventManagement& form, QWidget* frame);
    ~CEventConfigPlaceholder() override;

    using CBaseEventConfig::Load;
    bool Load(unsigned int resourceID) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

public:
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;
};
