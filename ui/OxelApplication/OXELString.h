#pragma once
// Mix-in giving the name the client shows for itself, which depends on the edition.

class QString;

namespace Tessel
{
class COXELString
{
public:
    QString GetWindowTitle() const;
    QString GetAppName() const;
};
} // namespace Tessel
