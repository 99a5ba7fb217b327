#pragma once
// Scoped override cursor of the application: pushed for the life of the object.

class QCursor;

namespace Tessel
{
class CInitAppCursor
{
public:
    explicit CInitAppCursor(const QCursor& cursor);
    ~CInitAppCursor();
    CInitAppCursor(const CInitAppCursor&) = delete;
    CInitAppCursor& operator=(const CInitAppCursor&) = delete;
};
} // namespace Tessel
