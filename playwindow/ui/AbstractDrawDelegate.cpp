#include "playwindow/ui/AbstractDrawDelegate.h"

#include <cstdint>

namespace OxelPlayWindow
{
CAbstractDrawDelegate::CAbstractDrawDelegate(QObject* parent) : QObject(parent) {}

CAbstractDrawDelegate::~CAbstractDrawDelegate() = default;

void CAbstractDrawDelegate::DrawCallback(int port, void* drawContext, void* user)
{
    if (user == nullptr)
    {
        return;
    }
    const auto low = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(user));
    static_cast<CAbstractDrawDelegate*>(user)->Draw(port, drawContext, static_cast<int>(low));
}
} // namespace OxelPlayWindow
