/*
 * Builds a frame with no content of its own and returns it as operator view.
 */
#include "ui/ResourceManagement/ResourceMgr.h"

namespace Tessel
{
CResourceMgr::CResourceMgr(QWidget* parent) : QFrame(parent), CPlaceholderWidget("ResourceManagement") {}

CResourceMgr::~CResourceMgr() = default;

QWidget* CResourceMgr::GetOperatorView()
{
    return this;
}
} // namespace Tessel
