#pragma once

#include "env/AppEnvironment.h"

#include <QString>

// Where users reach the product's support: shown on the information sheet and named in the
// environment report.
namespace SupportContact {

inline QString webPage()
{
    return AppEnvironment::webSite() + QStringLiteral("support/");
}

inline QString mailAddress()
{
    return QStringLiteral("support@varolapro.example.jp");
}

} // namespace SupportContact
