/*
 * Returns the version string compiled in through the DRV_VERSION macro.
 */
#include "core/version.h"

QString programVersion()
{
    return QStringLiteral(DRV_VERSION);
}
