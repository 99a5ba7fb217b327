#pragma once
// The voice broadcast dialog; run modally.

#include "ui/Public/PublicWidget/EmptyDialog.h"

class CBroadcastDlg : public Tessel::CEmptyDialog
{
    Q_OBJECT

public:
    explicit CBroadcastDlg(QWidget* parent);
    ~CBroadcastDlg() override;

public slots:
    // Stops the dialog's periodic work when the client closes; it has none yet.
    void OnCloseApp();
};
