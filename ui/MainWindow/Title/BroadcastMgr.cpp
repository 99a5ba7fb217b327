#include "ui/MainWindow/Title/BroadcastMgr.h"

CBroadcastMgr::CBroadcastMgr() = default;

CBroadcastMgr::~CBroadcastMgr() = default;

void CBroadcastMgr::ReSetQueue() {}
