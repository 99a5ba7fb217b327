#pragma once
// The "Email" page: SMTP server, port, encryption, authentication, sender and three receivers.

#include "ui/SystemOption/BaseSysOpt.h"

#include <QtCore/QStringList>

namespace Tessel
{
class CSysOptEmailSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptEmailSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    // Pieces 1 to 3 of a stored receiver text; missing pieces are empty.
    static QStringList SplitReceivers(const QString& text);

public slots:
    void OnServerAuth(int state);
};
} // namespace Tessel
