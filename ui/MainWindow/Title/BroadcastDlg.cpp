#include "ui/MainWindow/Title/BroadcastDlg.h"

CBroadcastDlg::CBroadcastDlg(QWidget* parent) : Tessel::CEmptyDialog(parent, tr("Broadcast")) {}

CBroadcastDlg::~CBroadcastDlg() = default;

void CBroadcastDlg::OnCloseApp() {}
